/*
 * Builds the bear and the caged cub of a rescue level and writes the clips that move them.
 * addFigures lays out the pictures and returns their handles, the clip functions turn those into
 * tracks, and addClips joins the clips in one Animator steered by FoxAnimss::clipParameter. A
 * second Animator, on the cage, runs the calls for help at the same time. The two share objects
 * but not properties: one turns the bars, the other lifts and fades them, and new tracks have to
 * keep to that. addRescue assembles everything and gives the game manager its handles.
 */
#include <array>

#include "board/GameManager.h"
#include "platform/animation/Animator.h"
#include "scenes/game/Characters.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/Keyframes.h"
#include "services/ArrowPanelAnimation.h"
#include "services/FoxAnimss.h"
#include "services/RescueObject.h"

namespace {

using Keys::hold, Keys::hops, Keys::swing;

// The figures are laid out in the pixels of their drawings, from the floor up, and shown at this scale.
constexpr float figureScale = 0.47f;
// A face is as wide as the head it lies on, so a sprite swapped onto a face has to be made at the
// same width.
constexpr float bearHeadWidth = 340, cubHeadWidth = 196;

// addFigures fills this by position. All members are of one type, so a changed order here still
// compiles there and mixes up the figures.
struct Figures {
    Ui whole, bear, head, face, paws, puddle, stars;
    Ui cage, bars, cub, cubHead, cubFace, gladFace, tail, cry;
};

// The mood completes the picture's name: "hit" gives "rescue/bear_hit".
Sprite bearFace(const Figures& figures, const std::string& mood) {
    return figures.whole.sprite("rescue/bear_" + mood, bearHeadWidth);
}

Figures addFigures(const Ui& animal) {
    const Ui whole = animal.group("Figures");
    // At 0.47 the bear's 340-pixel head is shown about 160 design pixels wide.
    whole->localScale = {figureScale, figureScale, 1};

    const Ui puddle = whole.picture("rescue/puddle", {0, 36}, 400);
    const Ui bear = whole.group("Bear");
    bear.picture("rescue/bear_body", {0, 164}, 400);
    const Ui head = bear.picture("rescue/bear_head", {0, 372}, bearHeadWidth);
    const Ui face = head.picture("rescue/bear_grumpy", {}, bearHeadWidth);

    const Ui cage = whole.group("Cage");
    const Ui cub = cage.group("Cub");
    const Ui tail = cub.picture("rescue/fox_tail", {30, 40}, 190);
    cub.picture("rescue/fox_body", {0, 64}, 130);
    const Ui cubHead = cub.picture("rescue/fox_head", {0, 152}, cubHeadWidth);
    const Ui cubFace = cubHead.picture("rescue/fox_sad", {}, cubHeadWidth);
    const Ui gladFace = cubHead.picture("rescue/fox_glad", {}, cubHeadWidth);
    const Ui bars = cage.picture("rescue/cage", {0, 140}, 260);

    // The paws are not children of the bear, so his breathing and melting do not deform them. The
    // price is that clips must move and fade them separately. A negative x scale mirrors the left
    // one.
    const Ui paws = whole.group("Paws");
    for (const float side : {-1.f, 1.f}) paws.picture("rescue/bear_paw", {side * 144, 190}, 110)->localScale.x = side;
    const Ui stars = whole.group("Stars", {0, 440});
    for (const Vec2& at : {Vec2{-140, 10}, Vec2{0, 60}, Vec2{140, 10}}) stars.picture("ui/star_on", at, 84);

    // Under the cub's chin, so that nobody takes it for the bear's.
    const Ui cry = animal.group("Cry", {0, 28});
    cry.picture(Sprite::sliced("ui/bubble", cry.units({124, 52}), cry.units(0.45f)), {0, -29});
    cry.picture("ui/bubble_tail", {0, 1}, 24).turned(180);
    cry.heading("Help!", {0, -27}, 34, Palette::berry);

    // These are transparent rather than hidden, because the clips bring them in through opacity:
    // the stars in the hit clip, the puddle and the glad face in the rescue.
    for (const Ui& unseen : {puddle, gladFace, stars}) unseen->opacity = 0;
    return {whole, bear, head, face, paws, puddle, stars, cage, bars, cub, cubHead, cubFace, gladFace, tail, cry};
}

/// The cub rattles its cage and calls, rests, and calls again, whatever the bear is doing.
void addCallsForHelp(const Figures& figures) {
    // One round lasts 3.6 seconds, with the call from 1.6 to the end. The bubble's scale rests at
    // 0, grows to 1 by 1.85, starts to shrink at 3.35 and is gone at 3.6, so the loop restarts
    // without a jump.
    constexpr float length = 3.6f;
    constexpr Keys::Span call{1.6f, length};
    const auto face = [&](const char* picture) { return figures.whole.sprite(picture, cubHeadWidth); };

    figures.cage->add<RescueObject>();
    figures.cage->add<Animator>().addState(
        "Call", AnimationClip::looping(length)
                    .turn(figures.cubHead.object(), swing(call, 7, -7, 3))
                    .turn(figures.bars.object(), swing(call, 2.5f, -2.5f, 7))
                    .scale(figures.cry.object(), hold(call, 1))
                    .sprites(figures.cubFace.renderer(), {{0, face("rescue/fox_hopeful")},
                                                          {call.begin, face("rescue/fox_calling")},
                                                          {length - 0.3f, face("rescue/fox_sad")}})
                    .event(length, "RescueEnd"));
}

/// The bear glowers, looks about, gloats, or gives the cage a shake.
std::array<AnimationClip, FoxAnimss::idleClips> idleClips(const Figures& figures) {
    // Each clip lasts five seconds and confines its act to 0.3 to 2.3, which leaves a calm stretch
    // before it repeats.
    constexpr Keys::Span all{0, 5}, act{0.3f, 2.3f};
    const auto px = [&](float pixels) { return figures.whole.units(pixels); };
    // Every idle clip starts from this slow breathing and adds its own tracks. The last argument
    // is the resting value, 1 for a scale, where the default of 0 would flatten the bear.
    const auto breathing = [&] {
        return AnimationClip::looping(all.end).scaleY(figures.bear.object(), swing(all, 1.02f, 0.98f, 3, 1));
    };
    // The smug face has to be followed by the grumpy one at the end of the act, or the grin would
    // last for the rest of the clip.
    const std::vector<AnimationClip::Cel> grin{{act.begin, bearFace(figures, "smug")},
                                               {act.end, bearFace(figures, "grumpy")}};
    // The position in this array is the number that selects the clip. In the last one the cage and
    // the paws follow identical keys, so the paws keep their grip while it shakes.
    return {breathing().y(figures.head.object(), hold(act, px(-16))),
            breathing().turn(figures.head.object(), swing(all, 9, -9, 1)),
            breathing().y(figures.head.object(), hops(act, px(14), 7)).sprites(figures.face.renderer(), grin),
            breathing()
                .x(figures.cage.object(), swing(act, px(12), px(-12), 4))
                .x(figures.paws.object(), swing(act, px(12), px(-12), 4))
                .sprites(figures.face.renderer(), grin)};
}

/// It wobbles like the jelly it is, until the board settles and an idle clip is picked.
AnimationClip hitClip(const Figures& figures) {
    // Width and height swing in opposite senses: with two swings in 0.6 seconds a beat is 0.12,
    // and at the first one the bear is 1.07 wide and 0.92 high.
    constexpr Keys::Span all{0, 0.6f};
    return AnimationClip::looping(all.end)
        .scaleX(figures.bear.object(), swing(all, 1.07f, 0.95f, 2, 1))
        .scaleY(figures.bear.object(), swing(all, 0.92f, 1.03f, 2, 1))
        .turn(figures.head.object(), swing(all, -11, 8, 1))
        .opacity(figures.stars.object(), {{0, 1}})
        .turn(figures.stars.object(), swing(all, 14, -14, 1))
        .sprites(figures.face.renderer(), {{0, bearFace(figures, "hit")}});
}

/// The bear melts, the cage flies off and the cub jumps for joy. With `isOver` only the jumping is left.
AnimationClip rescuedClip(const Figures& figures, const Ui& notice, bool isOver) {
    // The same tracks serve both clips. While the rescue runs, `change` moves a value across its
    // span; once it is over, a single key at 0 holds the final value, so the looping clip keeps
    // the pose that the first one ended in.
    constexpr float freeAt = 1.1f, length = 2.3f;
    const auto change = [=](float from, float to, Keys::Span span) {
        return isOver ? Keys::List{{0, to}} : Keys::List{{span.begin, from}, {span.end, to}};
    };
    // The spans overlap on purpose: the bear melts from 0.3 to 0.9, the bars rise from 0.6, and
    // the cub jumps only from 1.1, when they are gone.
    constexpr Keys::Span melt{0.3f, 0.9f}, lift{0.6f, freeAt}, atOnce{0, 0.05f};
    const Keys::Span joy{isOver ? 0 : freeAt, length};
    // Two jumps in the remaining 1.2 seconds take 0.6 each and four in the 2.3-second loop take
    // 0.575, so the pace hardly changes between the clips.
    const int jumps = isOver ? 4 : 2;

    // The cub's glad face is a second picture that is faded in, since the sprite of cubFace is
    // driven by the cage's Animator.
    return (isOver ? AnimationClip::looping(length) : AnimationClip::once(length))
        .sprites(figures.face.renderer(), {{0, bearFace(figures, "hit")}})
        .scaleY(figures.bear.object(), change(1, 0.1f, melt))
        .opacity(figures.bear.object(), change(1, 0, {0.75f, melt.end}))
        .opacity(figures.paws.object(), change(1, 0, {melt.begin, 0.5f}))
        .opacity(figures.puddle.object(), change(0, 1, melt))
        .y(figures.bars.object(), change(0, figures.whole.units(420), lift))
        .opacity(figures.bars.object(), change(1, 0, {0.9f, lift.end}))
        .opacity(figures.cry.object(), change(1, 0, atOnce))
        .opacity(figures.cubFace.object(), change(1, 0, atOnce))
        .opacity(figures.gladFace.object(), change(0, 1, atOnce))
        .opacity(notice.object(), change(1, 0, {freeAt, length}))
        .scale(figures.cub.object(), change(1, 1.5f, lift))
        .y(figures.cub.object(), hops(joy, figures.whole.units(90), jumps))
        .turn(figures.tail.object(), swing(joy, 18, -14, 2 * jumps));
}

// Idle clips are numbered from 0 and chosen by that number, while "Hit" and "Rescued" have values
// of their own. "Rescued" runs on into "Free" without a change of the parameter.
void addClips(Animator& animator, const Figures& figures, const Ui& notice) {
    std::vector<std::pair<std::string, int>> captive{{"Hit", FoxAnimss::hitClip}};
    int number = 0;
    for (AnimationClip& clip : idleClips(figures)) {
        captive.emplace_back("Idle" + std::to_string(number), number);
        animator.addState(captive.back().first, std::move(clip));
        ++number;
    }
    animator.addState("Hit", hitClip(figures))
        .addState("Rescued", rescuedClip(figures, notice, /*isOver=*/false))
        .addState("Free", rescuedClip(figures, notice, /*isOver=*/true))
        .addTransitionAtEnd("Rescued", "Free");

    // The transitions from any state also apply after the rescue, so the parameter has to stay at
    // rescuedClip, or the bear would be back in an idle or hit clip.
    for (const auto& [state, value] : captive) {
        animator.addTransition(Animator::anyState, state, FoxAnimss::clipParameter, value);
        // Not from any state, or the rescue would start over as soon as the cub is free.
        animator.addTransition(state, "Rescued", FoxAnimss::clipParameter, FoxAnimss::rescuedClip);
    }
}

// The fill is 12 smaller than the track each way, which leaves a rim of 6: a track of 272 by 40
// holds a fill of 260 by 28. With its pivot at the left end, the fill shortens from the right when
// its x scale drops.
Label& addHealthBar(const Ui& notice, Vec2 at, Vec2 size) {
    const Vec2 fill = size - Vec2{12};
    notice.picture(Sprite("rescue/health_track", notice.units(size)), at);
    // The board finds the bar by this name and shortens it.
    const Sprite stripes = Sprite("rescue/health", notice.units(fill)).withPivot({0, 0.5f});
    notice.picture(stripes, at - Vec2{fill.x / 2, 0}).named("fh")->add<ArrowPanelAnimation>().AnimationSpeed = 0.1f;
    const Ui head = notice.picture("rescue/bear_head", at - Vec2{size.x / 2 + 12, -2}, 70);
    head.picture("rescue/bear_grumpy", {}, 70);
    return notice.title("100%", at + Vec2{8, 1}, 32).label();
}

/// The bear's health, on a pill beside him. The goal card says how to bring it down.
Ui addNotice(const Ui& corner, GameManager& gm) {
    const Ui notice = corner.group("Notice", {160, -603});
    notice.strip("ui/pill", {0, 0}, {360, 64});
    gm.Fox_txt_health = addHealthBar(notice, {26, 2}, {272, 40});
    return notice;
}

}  // namespace

// A still picture, since no Animator is added: the puddle, stars and glad face stay transparent,
// and the bubble stays open. The two scales multiply to 1.9 × 0.47, about 0.89 of the drawings'
// size.
void addRescuePortrait(const Ui& parent, Vec2 feet) {
    constexpr float enlarged = 1.9f;
    const Ui portrait = parent.group("RescuePortrait", feet);
    portrait->localScale = {enlarged, enlarged, 1};
    addFigures(portrait);
}

// The corner starts hidden, and the game manager gets the handle to show it. The notice lies
// beside the animal, not under it, so it is passed to addClips for the rescue to fade it too.
void addRescue(GameScene& scene) {
    const Ui corner = Ui::inGame(scene.root).group("FoxThings", {}, characterDepth).hidden();
    const Ui notice = addNotice(corner, scene.gm);
    // The treats are thrown 180 design pixels above this, which is the bear's nose.
    const Ui animal = corner.group("Fox", characterCorner);
    const Figures figures = addFigures(animal);

    addClips(animal->add<Animator>(), figures, notice);
    animal->add<FoxAnimss>();
    addCallsForHelp(figures);
    scene.gm.FoxThings = corner;
    scene.gm.Fox = animal;
}
