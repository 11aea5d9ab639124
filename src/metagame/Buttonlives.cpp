/*
 * Finds the refill page when the scene starts, hides it, and opens it on a press or when another
 * class calls ShowLifepage.
 */
#include "metagame/Buttonlives.h"

#include "goals/WinningConditions.h"
#include "metagame/GetMoreLifeAnim.h"
#include "metagame/LController.h"
#include "metagame/TargetBoard.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"
#include "services/RPlayer.h"

void Buttonlives::start() {
    obj = this;
    getmorelivesobj = Scenes::find("GetMoreLifes");
    if (!getmorelivesobj) return;
    getmorelivesobj->setActive(false);
    // Flat in x and y, so the first ShowLifepage grows the page from nothing.
    getmorelivesobj->localScale = {0, 0, 1};
}

void Buttonlives::onPointerDown() {
    // The marker is about to fly to a new level, and the target board to open after it.
    if (WinningConditions::Maxlevelplayed) return;
    RPlayer::obj->PlayClip(GeneralClip::Button);
    Tween::punchPosition(object(), {0, -1, 0}, {.space = Space::Local});
    ShowLifepage();
}

void Buttonlives::ShowLifepage() {
    getmorelivesobj->setActive(true);
    Tween::scaleTo(*getmorelivesobj, Vec3{1}, {.time = 0.6f, .ease = Ease::OutBack});
    GetMoreLifeAnim::obj->ShowLifePage();
    TargetBoard::obj->HideChallengeMode();
    TargetBoard::obj->ShowBlackImage();
    // Closeit::close sets this again when the page is dismissed.
    LController::isEnabled = false;
}
