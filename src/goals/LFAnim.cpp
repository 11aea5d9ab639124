/*
 * Parks the page's parts out of sight and then tweens them in. wake parks them once, and
 * startPageAnimation parks them again before moving anything, so the entry can be replayed from
 * any state.
 */
#include "goals/LFAnim.h"

#include "goals/PageMotion.h"

namespace {

constexpr float offScreenX = -30;
constexpr float tuckedY = 1.6f, hangingY = -10.4f;

}  // namespace

void LFAnim::wake() {
    obj = this;
    HidePageAnimation();
}

void LFAnim::start() {
    FreeCoinsImage->setActive(true);
}

void LFAnim::HidePageAnimation() {
    Board1->localPosition.x = Board2->localPosition.x = offScreenX;
    for (SceneObject* part : {Cake, RetryBtn, FbButton}) PageMotion::shrinkAway(*part);
}

void LFAnim::startPageAnimation() {
    HidePageAnimation();
    PageMotion::slide(*Board1, Axes::onlyX(0));
    PageMotion::slide(*Board2, Axes::onlyXY(0, tuckedY));
    // Waits out the 0.5 s of the slide above, so Board2 first reaches tuckedY and then drops to
    // hangingY.
    PageMotion::slide(*Board2, Axes::onlyXY(0, hangingY), 0.5f);
    PageMotion::popUp(*RetryBtn, retryScale, 0.6f);
    PageMotion::popUp(*FbButton, shareScale, 0.7f);
    Tween::scaleTo(*Cake, Axes::onlyXY(cakeScale, cakeScale), {.time = 0, .delay = 0.8f});
}
