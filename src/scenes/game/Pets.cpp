/*
 * Gives the level two visitors, a bird and a kitten, each built from a few pictures and one
 * looping clip. Both clips last `turnLength` and end with the "AnimDone" event, which lets the
 * visits be taken in turn. The animators are handed to the `PetAnimation` component, which must
 * already be somewhere under the scene's root. Key values are offsets from where each part was
 * placed, so moving a group shifts its whole visit.
 */
#include "platform/animation/Animator.h"
#include "scenes/game/Characters.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/Keyframes.h"
#include "services/PetAnimation.h"

namespace {

using Keys::chain, Keys::hold, Keys::hops, Keys::swing;

// The top edge of the goal card, on either side of its target tag.
constexpr float ledgeY = 866;
// Both are design pixels from the middle of the screen, so the bird lands on the right and the
// kitten peeks out left of the middle.
constexpr float birdX = 432, kittenX = -128;
// Between the awning and the card.
constexpr float behindTheCard = -0.25f;

// A pet is out of sight for the last part of its turn, so that the visits and their sound stay a treat.
constexpr float turnLength = 22;

// Adds the parts both pets share. The event sits at the very end of the clip, so the quiet seconds
// after a visit count as part of the turn.
Animator& takeTurns(const Ui& pet, AnimationClip visit) {
    pet->add<AfterAnimation>();
    return pet->add<Animator>().addState("Visit", std::move(visit.event(turnLength, "AnimDone")));
}

/// Flies in from the right, hops, sings, and leaves along the awning.
Animator& addBird(const Ui& screen) {
    constexpr float width = 100, approach = 200, departure = -1080;
    // The spans are in seconds and do not overlap. The x keys, the wing beats and the body's hops
    // all use them, so changing a span here keeps the parts in step.
    constexpr Keys::Span arrive{0, 1.4f}, hop{2.4f, 3.3f}, song{5, 8}, leave{10, 13};

    // The group rests `approach` to the right of its perch, at 432 + 200 = 632. The x keys take it
    // 200 left to 432, hold it there until second 10, then move it to 632 - 1280 = -648 by second
    // 13. It stays there for the rest of the turn.
    const Ui bird = screen.group("Bird", {birdX + approach, ledgeY + 42}, behindTheCard);
    const Ui body = bird.picture("pets/bird", {}, width);
    // The wing hangs on the body, so it follows the hops and the nodding. The note hangs on the
    // bird itself and does not.
    const Ui wing = body.picture("pets/bird_wing", {6, -6}, 0.6f * width);
    const Ui note = bird.picture("pets/note", {-54, -8}, 36).tinted(Palette::gold);
    const auto px = [&](float pixels) { return screen.units(pixels); };

    // The group's height and the body's height are separate tracks, so the bobbing in flight adds
    // to the climb instead of replacing it. `chain` joins movements of one part into a single
    // track, and they must be given in order of time. The note's opacity and height share a span
    // and a count, so it fades as it rises.
    return takeTurns(bird, AnimationClip::looping(turnLength)
                               .x(bird.object(), {{0, 0},
                                                  {arrive.end, px(-approach), Ease::OutSine},
                                                  {leave.begin, px(-approach)},
                                                  {leave.end, px(departure - approach), Ease::InSine}})
                               .y(bird.object(), {{0, px(30)}, {arrive.end, 0}, {leave.begin, 0}, {11, px(16)}})
                               .y(body.object(), chain({hops(hop, px(12), 3), swing(leave, px(8), px(-8), 5)}))
                               .turn(body.object(), swing(song, -10, 6, 4))
                               .turn(wing.object(), chain({swing(arrive, 70, -20, 6), swing(leave, 70, -20, 14)}))
                               .opacity(note.object(), swing(song, 1, 0, 3))
                               .y(note.object(), swing(song, px(14), px(44), 3))
                               .sprites(body.renderer(), {{0, screen.sprite("pets/bird", width)},
                                                          {song.begin, screen.sprite("pets/bird_singing", width)},
                                                          {song.end, screen.sprite("pets/bird", width)}}));
}

/// Peeks over the card, mews, follows the game for a while and ducks again.
Animator& addKitten(const Ui& screen) {
    constexpr float width = 116, rise = 96;
    constexpr Keys::Span visit{0, 11}, watch{2.5f, 9.5f};

    const Ui kitten = screen.group("Kitten", {kittenX, ledgeY}, behindTheCard);
    // The body starts at 36 - 96 = -60, below the card's edge, and the clip raises it by 96 to 36.
    const Ui body = kitten.group("Body", {0, 36 - rise});
    const Ui tail = body.picture("pets/kitten_tail", {48, -43}, 92);
    const Ui head = body.picture("pets/kitten_head", {}, width);
    const Ui face = head.picture("pets/kitten_awake", {}, width);
    // The offset cancels the depth of the kitten's group, so the paws end up at `characterDepth`
    // and lie over the card's edge while the body stays behind it.
    const Ui paws = kitten.group("Paws", {}, characterDepth - behindTheCard);
    for (const float side : {-1.f, 1.f}) paws.picture("pets/kitten_paw", {side * 37, -4}, 38);
    // The clip shows the kitten only during `visit`, the first 11 of 22 seconds. The body is down
    // again at 10.7, so it has ducked before it vanishes.
    kitten->opacity = 0;

    const auto mood = [&](const std::string& name) { return screen.sprite("pets/kitten_" + name, width); };
    const float up = screen.units(rise);
    return takeTurns(
        kitten, AnimationClip::looping(turnLength)
                    .opacity(kitten.object(), hold(visit, 1))
                    .y(body.object(), {{0.1f, 0}, {0.6f, up, Ease::OutBack}, {10.2f, up}, {10.7f, 0, Ease::InBack}})
                    .turn(head.object(), swing(watch, 9, -9, 2))
                    .x(face.object(), swing(watch, screen.units(-4), screen.units(4), 2))
                    .turn(tail.object(), swing(visit, -24, 4, 7))
                    .sprites(face.renderer(), {{0, mood("mew")},
                                               {1.6f, mood("awake")},
                                               {4, mood("blink")},
                                               {4.2f, mood("awake")},
                                               {7.5f, mood("blink")},
                                               {7.7f, mood("awake")}}));
}

}  // namespace

// Both pets share one group at the middle of the screen, and each animator goes to its own place
// in the turn.
void addPets(GameScene& scene) {
    const Ui pets = Ui::inGame(scene.root).group("Pets");
    auto& turns = *scene.root.getInChildren<PetAnimation>();
    turns.Pet_One = addBird(pets);
    turns.Pet_Two = addKitten(pets);
}
