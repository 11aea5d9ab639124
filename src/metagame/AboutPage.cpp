/*
 * Shows and hides the about page, keeping `LController` disabled and the black image up for as
 * long as the page is open.
 */
#include "metagame/AboutPage.h"

#include "metagame/LController.h"
#include "metagame/MetaGame.h"
#include "metagame/TargetBoard.h"
#include "platform/scene/SceneObject.h"

void AboutPage::start() {
    // By now `wake` has set `obj`, through which the page can be reached while hidden.
    object().setActive(false);
}

void AboutPage::ShowAboutPage() {
    LController::isEnabled = false;
    TargetBoard::obj->ShowBlackImage();
    object().setActive(true);
    MetaGame::playClick();
}

void AboutPage::HideAboutPage() {
    LController::isEnabled = true;
    object().setActive(false);
    TargetBoard::obj->HideBlackImage();
}
