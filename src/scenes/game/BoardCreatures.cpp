// The board sizes and moves its looks itself, so the creatures in them act only by changing their picture.

#include "platform/animation/Animator.h"
#include "platform/scene/Template.h"
#include "scenes/game/Characters.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/Keyframes.h"
#include "services/RotateRound.h"
#include "services/ScaleOnEnable.h"

namespace {

/// A little different each time, so that neighbours do not act in step. Leaves the game's random source alone.
float nextPeriod() {
    // Giggling and shivering creatures share this one counter. Periods run from 2.6 s to 4.82 s
    // (2.6 + 0.37 * 6), and the eighth creature gets 2.6 s again.
    constexpr int variants = 7;
    static int made = 0;
    return 2.6f + 0.37f * static_cast<float>(made++ % variants);
}

// Keeps the size of the base sprite, so that a swapped picture fills the same space.
Sprite variant(const Sprite& sprite, const char* suffix) {
    return {sprite.name() + suffix, sprite.size};
}

}  // namespace

// The climber must already have its SpriteRenderer, since the sprite it shows now becomes the
// awake look. With a period of 2.6 s it giggles from 2.0 to 2.15 s and again from 2.3 s to the
// end, where the loop's cel at 0 brings the awake look back.
void addGiggle(SceneObject& climber) {
    auto& picture = *climber.get<SpriteRenderer>();
    const Sprite awake = picture.sprite, giggling = variant(awake, "_blink");
    const float period = nextPeriod();
    climber.add<Animator>().addState(
        "Giggle",
        AnimationClip::looping(period).sprites(
            picture, {{0, awake}, {period - 0.6f, giggling}, {period - 0.45f, awake}, {period - 0.3f, giggling}}));
}

void addShiver(SceneObject& bearInIce) {
    constexpr int shakes = 10;
    constexpr float shakeTime = 0.07f;
    auto& picture = *bearInIce.get<SpriteRenderer>();
    const float period = nextPeriod();

    std::vector<AnimationClip::Cel> cels{{0, picture.sprite}};
    // Counting down keeps the cels in order of time. With a period of 2.6 s, the first is "_left"
    // at 1.9 s and the last "_right" at 2.53 s, after which the loop returns to the still picture.
    for (int left = shakes; left > 0; --left)
        cels.push_back({period - shakeTime * static_cast<float>(left),
                        variant(picture.sprite, left % 2 == 0 ? "_left" : "_right")});
    bearInIce.add<Animator>().addState("Shiver", AnimationClip::looping(period).sprites(picture, std::move(cels)));
}

Template freedBear() {
    return {"FreedBear", [](SceneObject& effect) {
                constexpr float length = 1.5f, leaveAt = 0.9f;
                const Ui place = Ui::inGame(effect).group("Leap", {}, GameDepth::flights - 1);
                place.picture("fx/flash", {}, 260)->add<ScaleOnEnable>();
                place.picture("ui/rays", {}, 200).tinted(Palette::gold)->add<rotateitt>();
                const Ui cub = place.picture("panels/bear_cheering", {}, 112);

                // Two hops fill the time until 0.9 s, then the group climbs until 1.5 s, fading
                // from 1.2 s on. Only the cub swings, so the flash and the rays do not sway with
                // it.
                auto leap = AnimationClip::once(length)
                                .scale(place.object(), {{0, 1}, {0.3f, 1.45f, Ease::OutBack}})
                                .y(place.object(), Keys::chain({Keys::hops({0, leaveAt}, place.units(56), 2),
                                                                {{length, place.units(260), Ease::OutQuad}}}))
                                .turn(cub.object(), Keys::swing({0, length}, 12, -12, 3))
                                .opacity(place.object(), {{length - 0.3f, 1}, {length, 0}});
                playOnceAndGo(effect, std::move(leap));
            }};
}
