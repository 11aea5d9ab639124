/*
 * One panel carries several pages, and opening any of them goes through `slideIn`, which stops the
 * map, dims it and hides the page shown before. `AfterAnim` undoes this for all pages.
 * `LController::isEnabled` is the shared switch that keeps the map still, so each way of opening
 * must be matched by one that turns it on again. The help book has a camera of its own and does
 * not use the panel.
 */
#include "metagame/SettingPageAnim.h"

#include "metagame/LController.h"
#include "metagame/TargetBoard.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "services/UIResolutionSet.h"
#include "tutorials/HelpManager.h"

namespace {
constexpr float slideTime = 0.5f;
constexpr float backdropFadeTime = 1;
constexpr std::string_view helpBookPages = "1#2#7#3#8#11#4#9#5#9#6#10#14#15#16";
}  // namespace

void SettingPageAnim::wake() {
    // The board may be missing at this point; the methods that open and close pages rely on it
    // being there.
    if (TargetBoard::obj) {
        TargetBoard::obj->setSounds();
        TargetBoard::obj->SetHintAndNotification();
    }
    obj = this;
    HideAll();
}

void SettingPageAnim::start() {
    slideTo(hiddenPlace.x);
}

void SettingPageAnim::ShowSettingPage() {
    // `slideIn` hides every page, so the wanted one is activated after it.
    slideIn();
    SettingPage->setActive(true);
}

void SettingPageAnim::ShowAboutPage() {
    slideIn();
    AboutPage->setActive(true);
}

void SettingPageAnim::ShowMgPage() {
    slideIn();
    // The page and its camera appear only when the panel has arrived, as the wait equals the slide
    // time.
    callAfter(slideTime, &SettingPageAnim::showmg);
}

void SettingPageAnim::showmg() {
    MoreGamePage->setActive(true);
    MgCamera->setActive(true);
}

void SettingPageAnim::AfterAnim() {
    TargetBoard::obj->HideBlackImage();
    LController::isEnabled = true;
    slideTo(hiddenPlace.x);
    HideAll();
}

void SettingPageAnim::HideAll() {
    for (const auto& part : {AboutPage, SettingPage, MoreGamePage, MgCamera, HelpCam}) part->setActive(false);
}

void SettingPageAnim::ShowHelp() {
    // A second press finds the page closed, and must not queue the book twice.
    if (HelpCam->isActive()) return;
    // This must come first: it hides `HelpCam` and turns the map back on, and the lines below set
    // both the other way.
    AfterAnim();
    LController::isEnabled = false;  // or a drag across the book would scroll the map behind it
    HelpCam->setActive(true);
    if (HelpManager* book = HelpManager::Instance()) book->StartHelp(helpBookPages, /*needHelpBG=*/true);
}

void SettingPageAnim::HideHelp() {
    HideAll();
    LController::isEnabled = true;
}

void SettingPageAnim::slideIn() {
    LController::isEnabled = false;
    TargetBoard::obj->showBackdropBehindPanel(backdropFadeTime);
    HideAll();
    slideTo(0);
}

void SettingPageAnim::slideTo(float x) {
    // y is the same open or hidden, so the panel moves only sideways.
    Tween::moveTo(object(), Axes::onlyXY(UIResolutionSet::newPosX(x), hiddenPlace.y),
                  {.time = slideTime, .space = Space::Local});
}
