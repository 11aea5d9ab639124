// The challenge page and the map's small pop-ups.
#include "board/DruskLevelParserXML.h"
#include "metagame/LController.h"
#include "metagame/MetaGame.h"
#include "metagame/TargetBoard.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float popTime = 0.5f;
constexpr float freeGamesDelay = 0.2f;
constexpr float inviteDelay = 1;
constexpr float aboveTheScreen = 9.5f;

// Grows from whatever scale the page has now, which is 0 after popAway. Pages handled this way are
// hidden by scale alone and are not deactivated here.
void popUp(SceneObject& page, float delay = 0) {
    Tween::scaleTo(page, Axes::onlyXY(1, 1), {.time = popTime, .delay = delay, .ease = Ease::OutBack});
}

void popAway(SceneObject& page, Callback then = {}) {
    Tween::scaleTo(page, Axes::onlyXY(0, 0), {.time = popTime, .ease = Ease::InBack, .onComplete = std::move(then)});
}
}  // namespace

void TargetBoard::ShowChallengeMode() {
    LController::isEnabled = false;
    ShowBlackImage();
    popUp(*ChallengeMode);
}

// A chosen challenge opens its board only after the page has shrunk. The level is captured by
// value at closing time, so a change of currentLevel during that 0.5 s does not matter. With a
// board to follow, isEnabled stays true until StopMoving clears it, about 0.7 s later.
void TargetBoard::HideChallengeMode() {
    LController::isEnabled = true;
    HideBlackImage();
    if (LController::ChallengeMode && MetaGame::hasLives())
        popAway(*ChallengeMode, {this, [this, level = DruskLevelParserXML::currentLevel] { ShowElements(level); }});
    else
        popAway(*ChallengeMode);
}

void TargetBoard::ShowLifespage() {
    LController::isEnabled = false;
    BlackImage->setActive(true);
}

void TargetBoard::HideLifespage() {
    LController::isEnabled = true;
    HideBlackImage();
}

void TargetBoard::HideFreeLivesPage() {
    LController::isEnabled = true;
    FreeLivesPopup->setActive(false);
    HideBlackImage();
}

void TargetBoard::ShowFBpopup() {
    FBpopup->setActive(true);
    LController::isEnabled = false;
}

// Input returns at once, while the follow-up call comes 1 s later.
void TargetBoard::HideFbPopup() {
    LController::isEnabled = true;
    FBpopup->setActive(false);
    callAfter(inviteDelay, &TargetBoard::ShowInvitePOpup);
}

void TargetBoard::ShowFreeDownloadGames() {
    ShowBlackImage();
    popUp(*FreeDownloadGames, freeGamesDelay);
}

void TargetBoard::HideFreeDownloadGames() {
    HideBlackImage();
    popAway(*FreeDownloadGames);
}

void TargetBoard::HideSpinWheel() {
    LController::isEnabled = true;
    HideSettingPage();
}

// Slides whichever pop-up was stored last; with none stored there is nothing to do.
void TargetBoard::HideSettingPage() {
    if (PopupName) HideTween(*PopupName, aboveTheScreen);
}

// HideTarget cancels a pending StopMoving, which would otherwise undo the isEnabled = true set by
// the calls after it.
void TargetBoard::HideAll() {
    HideTarget();
    HideSpinWheel();
    HideLifespage();
    HideChallengeMode();
}

void TargetBoard::ShowTween(SceneObject& popup, float y) {
    Tween::moveTo(popup, Axes::onlyY(y), {.time = 0.6f, .delay = 0.3f, .ease = Ease::OutBack, .space = Space::Local});
}

// The completion step works on PopupName, not on the popup passed in, so a caller should pass the
// object that PopupName refers to, as HideSettingPage does. From call to AfterAnim takes 0.15 +
// 0.3 = 0.45 s.
void TargetBoard::HideTween(SceneObject& popup, float y) {
    Tween::moveTo(popup, Axes::onlyY(y),
                  {.time = 0.3f,
                   .delay = 0.15f,
                   .ease = Ease::InBack,
                   .space = Space::Local,
                   .onComplete = {this, &TargetBoard::AfterAnim}});
}

// PopupName is looked up when the slide ends, so replacing it during the slide changes which
// object is switched off.
void TargetBoard::AfterAnim() {
    if (!PopupName) return;
    PopupName->setActive(false);
    LController::isEnabled = true;
    HideBlackImage();
}
