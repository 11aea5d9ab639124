/*
 * Plays the stars of the score bar in a chain: `showStar` pops one up, its tween ends in
 * `landStar`, which flies it to its mark, and `YellowCir` then flashes there.
 */
#include "goals/bar.h"

#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"
#include "services/RPlayer.h"

namespace {

constexpr Vec3 BeforeScaleval{5}, StarScaleval{0.3f};
constexpr float popTime = 0.3f, flightTime = 1, flashDelay = 1.1f;
constexpr Vec3 flashScale{3};
constexpr float flashTime = 0.5f;

}  // namespace

void bar::start() {
    obj = this;
    bars = Scenes::find("Barscale");
    // An x scale of zero is an empty bar.
    bars->localScale = {0, thickness, 0};
    YellowCircle->localScale = Vec3{0};
}

void bar::showStar(int star) {
    if (RPlayer::obj) RPlayer::obj->PlayClip(GeneralClip::BarStar);
    StarCount = star + 1;
    // A completion callback takes no star number, so each star has its own method that passes it
    // on.
    constexpr std::array landings{&bar::OneStar, &bar::TwoStar, &bar::ThreeStar};
    Tween::scaleTo(*Stars[star], BeforeScaleval, {.time = popTime, .onComplete = {this, landings[star]}});
}

void bar::landStar(int star) {
    Tween::moveTo(*Stars[star], starposi[star]->position(), {.time = flightTime, .space = Space::Local});
    Tween::scaleTo(*Stars[star], StarScaleval, {.time = flightTime});
    if (litMarks[star]) Tween::scaleTo(*litMarks[star], Vec3{1}, {.time = 0.3f, .delay = 0.2f, .ease = Ease::OutBack});
    index = star;
    // The flight takes 1 second, so at 1.1 the flash finds the star on its mark.
    callAfter(flashDelay, &bar::YellowCir);
}

void bar::YellowCir() {
    YellowCircle->setPosition(Stars[index]->position());
    Tween::scaleTo(*YellowCircle, flashScale, {.time = flashTime});
    Tween::scaleTo(*YellowCircle, Vec3{0}, {.time = flashTime, .delay = flashTime});
}
