/*
 * Moves the parts of a page between a hidden state and their places on screen. Showing starts
 * every tween at once and staggers them by delay, while hiding stops them and sets the hidden
 * state directly. Both go through the list from popIns, so a part added there is covered by each.
 */
#include "metagame/TargetPage.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float stepTime = 0.5f;
constexpr float secondPushDelay = 0.3f;
constexpr float cakeScale = 0.8f;
// Board1 takes only the x and keeps its own y; Board2 takes both.
constexpr Vec2 parked{-10, 3.2f};

struct PopIn {
    SceneObject& part;
    float scale, delay;
};

// Built anew on each call, so it uses the current scalval. The last parts start at 1.3 s and are
// done at 1.8 s.
std::vector<PopIn> popIns(const TargetPage& page) {
    return {{*page.ColorBomb, page.scalval, 0.5f},
            {*page.Hpower, page.scalval, 0.7f},
            {*page.Vpower, page.scalval, 0.9f},
            {*page.PlayBtn, 1, 1.1f},
            {*page.FbBtn, 1, 1.3f},
            {*page.InviteBtn, 1, 1.3f},
            {*page.TrClose, 1, 1.3f},
            {*page.Cake, cakeScale, 1.3f}};
}

}  // namespace

void TargetPage::wake() {
    obj = this;
    HidePageAnimation();
}

void TargetPage::startPageAnimation() {
    // Resets first, so a second start in mid-flight begins from the hidden state.
    HidePageAnimation();
    Board1->setActive(true);
    Tween::moveTo(*Board1, Axes::onlyX(0), {.time = stepTime, .space = Space::Local});
    // The second move starts at 0.3 s, before the first ends at 0.5 s, and runs until 0.8 s.
    for (const float delay : {0.f, secondPushDelay})
        Tween::moveTo(*Board2, Axes::onlyXY(0, 0), {.time = stepTime, .delay = delay, .space = Space::Local});
    for (const auto& [part, scale, delay] : popIns(*this))
        Tween::scaleTo(part, Axes::onlyXY(scale, scale), {.time = stepTime, .delay = delay});
}

void TargetPage::HidePageAnimation() {
    // Tweens still under way would bring their parts back onto the screen.
    for (const PopIn& pop : popIns(*this)) {
        Tween::stop(pop.part);
        pop.part.localScale = {0, 0, pop.part.localScale.z};
    }
    Tween::stop(*Board1);
    Tween::stop(*Board2);
    Board1->localPosition.x = parked.x;
    Board2->localPosition = {parked, Board2->localPosition.z};
}
