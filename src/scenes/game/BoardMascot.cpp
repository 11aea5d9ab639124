/*
 * Puts the mascot and its floor beside the board and gives the mascot a state machine of keyed
 * clips. Choreography turns the mascot's parts into clips, and addClips joins them up. A rest ends
 * in an event that calls for the next clip; a chosen clip is entered when the clip parameter takes
 * its number and left when the parameter returns to Idle. Two of the chosen clips lead on through
 * another rest to a dance or a jump. The mascot must be posed before its clips are built, since
 * they read its pixel scale and the size of its face.
 */
#include "board/DruskLevelParserXML.h"
#include "platform/animation/Animator.h"
#include "scenes/game/Characters.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/Keyframes.h"
#include "scenes/kit/Mascot.h"
#include "services/FloorBreak.h"
#include "services/MainCharacter.h"
#include "services/MessageButton.h"
#include "services/ZuppocharAnim.h"

namespace {

using Keys::chain, Keys::hold, Keys::hops, Keys::swing;

constexpr float mascotWidth = 138;
// The moonwalk ends by putting the mascot's object here, in design pixels, so the figure hangs off to its side.
constexpr float homeX = 5 * Ui::gamePixelsPerUnit;

/// The mascot's clips. Distances are in the pixels of its drawing, in which the bun is 400 wide.
class Choreography final {
public:
    // Keeps references to the mascot and its parts, so the mascot must outlive this object.
    // `whole_` is the bun's parent: moving or squashing it takes the entire figure along.
    explicit Choreography(const Mascot& mascot)
        : mascot_(mascot),
          whole_(*mascot.bun->parent()),
          bun_(mascot.bun.object()),
          face_(mascot.face.object()),
          left_(mascot.leftArm.object()),
          right_(mascot.rightArm.object()) {}

    AnimationClip idle(float length) const {
        // Rounds down to whole breaths, so that the swing finishes with the clip: 4.5 s gives 2
        // and 6.5 s gives 4. The face blinks for 0.15 s near each end; the length must stay above
        // 2.85 s, or the two blinks would run into each other.
        const int breaths = static_cast<int>(length / 1.6f);
        return AnimationClip::once(length)
            .scaleY(bun_, swing({0, length}, 1.03f, 0.98f, breaths, 1))
            .turn(left_, swing({0, length}, 6, -6, breaths))
            .turn(right_, swing({0, length}, 6, -6, breaths))
            .sprites(mascot_.face.renderer(), {{1.5f, face("blink")},
                                               {1.65f, face("happy")},
                                               {length - 1.2f, face("blink")},
                                               {length - 1.05f, face("happy")}});
    }

    AnimationClip clap() const {
        constexpr float length = 2;
        // Five hops for five claps, though the hops start 0.2 s later and end 0.2 s sooner. The
        // event's name is plain text that the compiler cannot check, as in the other clips, so a
        // changed spelling would go unnoticed.
        return clapping(beaming(length), {0, length}, 5)
            .y(bun_, hops({0.2f, length - 0.2f}, px(14), 5))
            .event(length, "ClapEnded");
    }

    /// Shades its eyes and looks the board over.
    AnimationClip watch() const {
        // The face slides from side to side twice while the body leans and the right arm stays
        // raised at the eyes.
        constexpr Keys::Span all{0, 3.2f};
        return AnimationClip::once(all.end)
            .turn(bun_, hold(all, -7))
            .y(face_, hold(all, px(26)))
            .x(face_, swing(all, px(-44), px(4), 2))
            .turn(right_, hold(all, 205))
            .y(right_, hold(all, px(112)))
            .event(all.end, "WatchEnded");
    }

    AnimationClip hello() const {
        constexpr Keys::Span all{0, 2.2f};
        return beaming(all.end)
            .turn(bun_, hold(all, -8))
            .turn(left_, swing(all, 115, 65, 4))
            .y(left_, hold(all, px(50)))
            .event(all.end, "HelloEnded");
    }

    /// Points at the board, and again.
    AnimationClip hint() const {
        // The left arm holds its angle and only bobs up and down, which makes the pointing repeat.
        // The hat hops once, early on, to catch the eye.
        constexpr Keys::Span all{0, 2.4f};
        return AnimationClip::once(all.end)
            .turn(bun_, hold(all, 6))
            .x(face_, hold(all, px(-34)))
            .y(face_, hold(all, px(24)))
            .turn(left_, hold(all, 88))
            .y(left_, swing(all, px(110), px(60), 4))
            .y(mascot_.hat.object(), hops({0.1f, 0.6f}, px(60), 1))
            .event(all.end, "HintAnimEnded");
    }

    AnimationClip jumpAndClap() const {
        constexpr float length = 2;
        // The two helpers can be laid over each other because they key different things: jumping
        // moves the bun, feet, hat and whole figure, clapping only the arms.
        return clapping(jumping(length, 3), {0, length}, 3).event(length, "JumpAndClapEnded");
    }

    AnimationClip happyJump() const {
        constexpr float length = 1.5f;
        const Keys::List armsUp = swing({0, length}, 100, 40, 2);
        return jumping(length, 2).turn(left_, armsUp).turn(right_, armsUp).event(length, "HappyJumpEnd");
    }

    /// Arms in the air, from one foot to the other.
    AnimationClip dance() const {
        constexpr Keys::Span all{0, 3.3f};
        // The arms and the feet swing in opposite phase, one side up while the other is down. The
        // bun makes 2 * 5 + 1 = 11 hops in 3.3 s, or one every 0.3 s.
        constexpr int steps = 5;
        return beaming(all.end)
            .turn(bun_, swing(all, 10, -10, steps))
            .y(bun_, hops(all, px(26), 2 * steps + 1))
            .turn(left_, swing(all, 70, 120, steps))
            .turn(right_, swing(all, 120, 70, steps))
            .y(mascot_.leftFoot.object(), swing(all, 0, px(44), steps))
            .y(mascot_.rightFoot.object(), swing(all, px(44), 0, steps))
            .event(all.end, "BalleBalleEnd");
    }

    /// Glides backward off the screen, turns round and glides back.
    AnimationClip moonwalk() const {
        // The figure slides out until 2.2 s and is back at its starting place by 4.2 s. The face
        // and the lean change sign at the turn, so the mascot looks away from where it is going
        // both ways. The feet slide in opposite phase, each turned up in step with its slide.
        constexpr float length = 4.4f, turnTime = length / 2;
        constexpr int steps = 7;
        constexpr Keys::Span all{0, length}, out{0, turnTime}, back{turnTime, length};
        return AnimationClip::once(length)
            .x(whole_, {{0.2f, 0}, {turnTime, px(190)}, {length - 0.2f, 0}})
            .x(face_, chain({hold(out, px(-46)), hold(back, px(46))}))
            .turn(bun_, chain({hold(out, 9), hold(back, -9)}))
            .y(mascot_.hat.object(), hold(all, px(-26)))
            .turn(left_, swing(all, 45, -15, steps))
            .turn(right_, swing(all, -15, 45, steps))
            .x(mascot_.leftFoot.object(), swing(all, px(-34), px(56), steps))
            .x(mascot_.rightFoot.object(), swing(all, px(34), px(-56), steps))
            .turn(mascot_.leftFoot.object(), swing(all, 35, 0, steps))
            .turn(mascot_.rightFoot.object(), swing(all, 0, 35, steps))
            .sprites(mascot_.face.renderer(), {{0, face("blink")}})
            .event(length, "MoonWalkEnded");
    }

private:
    // Turns pixels of the drawing into the units of the scene, so the clips keep their proportions
    // whatever width the mascot is posed at.
    float px(float pixels) const { return mascot_.figure.units(pixels); }

    // Takes the size from the face shown now, so that a change of mood does not resize it.
    Sprite face(const std::string& mood) const { return {"mascot/face_" + mood, mascot_.face.renderer().sprite.size}; }

    AnimationClip beaming(float length) const {
        return AnimationClip::once(length).sprites(mascot_.face.renderer(), {{0, face("cheer")}});
    }

    // Crouches for 0.2 s at either end and shares the time between among the jumps: 2 s with 3
    // jumps leaves 1.6 s, about 0.53 s each. The length must be more than 0.4 s.
    AnimationClip jumping(float length, int jumps) const {
        constexpr Keys::Span crouch{0, 0.2f};
        const Keys::Span aloft{crouch.end, length - crouch.end};
        AnimationClip clip = beaming(length);
        // The bun and the feet are keyed one by one with the same hops, so that they leave the
        // ground together. The hat gets a smaller hop of its own in the same time.
        for (const Ui& part : {mascot_.bun, mascot_.leftFoot, mascot_.rightFoot})
            clip.y(part.object(), hops(aloft, px(100), jumps));
        return clip.y(mascot_.hat.object(), hops(aloft, px(24), jumps))
            .scaleY(whole_, chain({hold(crouch, 0.88f, 1), hold({aloft.end, length}, 0.88f, 1)}));
    }

    /// The arms fold in under the chin, where the hands can meet.
    AnimationClip clapping(AnimationClip clip, Keys::Span span, int claps) const {
        // Both arms get the same keys. The clip comes in by value and is handed back, so claps can
        // be added to a clip that already has other motion.
        for (SceneObject* arm : {&left_, &right_})
            clip.turn(*arm, swing(span, 190, 140, claps)).x(*arm, hold(span, px(-44))).y(*arm, hold(span, px(-110)));
        return clip;
    }

    const Mascot& mascot_;
    SceneObject &whole_, &bun_, &face_, &left_, &right_;
};

// Each clip is followed by a rest, and it is the end of that rest which picks the next clip.
void addClips(Animator& animator, const Choreography& clips) {
    constexpr float firstRest = 4.5f, rest = 6.5f;
    // The three rests look alike and differ in length and in the event at their end: the first
    // leads to the greeting, Idle to a random clip, and Thinking, which follows Watch, to the
    // hint.
    animator.addState("Arriving", clips.idle(firstRest).event(firstRest, "HelloClip"))
        .addState("Idle", clips.idle(rest).event(rest, "RandomAnim"))
        .addState("Thinking", clips.idle(rest).event(rest, "HintClip"));

    // A chosen clip can break in on any state, and does not leave just because it has played out:
    // the parameter must first go back to Idle. `next` is only a name here, and may be a state
    // that is added further down, such as "Humming".
    const auto addChosen = [&](const char* state, ZuppocharAnim::Clip number, AnimationClip clip, const char* next) {
        animator.addState(state, std::move(clip))
            .addTransition(Animator::anyState, state, ZuppocharAnim::clipParameter, number)
            .addTransition(state, next, ZuppocharAnim::clipParameter, ZuppocharAnim::Idle);
    };
    addChosen("Hello", ZuppocharAnim::Hello, clips.hello(), "Idle");
    addChosen("Clap", ZuppocharAnim::Clap, clips.clap(), "Humming");
    addChosen("Watch", ZuppocharAnim::Watch, clips.watch(), "Thinking");
    addChosen("Hint", ZuppocharAnim::Hint, clips.hint(), "Eager");
    addChosen("JumpAndClap", ZuppocharAnim::JumpClap, clips.jumpAndClap(), "Idle");
    addChosen("Moonwalk", ZuppocharAnim::Moonwalk, clips.moonwalk(), "Idle");

    // Unlike the chosen clips, these two states move on by themselves when they end. Clap, for
    // example, leads to Humming for 6.5 s, then Dance for 3.3 s, then Idle. This rest carries no
    // event, so it does not ask for another clip.
    const auto addDance = [&](const char* restBefore, const char* state, AnimationClip clip) {
        animator.addState(restBefore, clips.idle(rest))
            .addState(state, std::move(clip))
            .addTransitionAtEnd(restBefore, state)
            .addTransitionAtEnd(state, "Idle");
    };
    addDance("Humming", "Dance", clips.dance());
    addDance("Eager", "HappyJump", clips.happyJump());
}

void addFloor(const Ui& screen) {
    // Both pictures share one place and width, so one can stand in for the other. The level's
    // rescue flag is read here, so it must be set before the mascot is added.
    constexpr float width = 196;
    const Ui place = screen.group("Floor", characterCorner - Vec2{0, 8}, characterDepth);
    auto& floor = place->add<FloorBreak>();
    floor.FullFloor = place.picture("rescue/floor", {}, width);
    floor.BreckFloor = place.picture("rescue/floor_broken", {}, width);
    // The gummy bear is too heavy for a biscuit.
    floor.isBreak = DruskLevelParserXML::isanimalRescueGame;
}

}  // namespace

void addBoardMascot(GameScene& scene) {
    const Ui screen = Ui::inGame(scene.root);
    addFloor(screen);

    // The group stands at `homeX` and the figure is offset by the difference, so the two cancel
    // out and the figure still lands on the corner's x. Change one and the other must follow.
    const Ui home = screen.group("BoardMascot", {homeX, characterCorner.y}, characterDepth);
    const Mascot mascot =
        Mascot::posed(home, {characterCorner.x - homeX, mascotWidth / 2}, mascotWidth, Mascot::Mood::Happy);
    // Brings the arms just in front of the body, so that they are not hidden when they fold in to
    // clap.
    for (const Ui& arm : {mascot.leftArm, mascot.rightArm}) arm->localPosition.z = -0.01f;
    // The hat's idle motion is a turn, while the clips move the hat only up and down, so the two
    // do not fight over it.
    addIdle(mascot.hat, AnimType::ROTATE, -7, 1.2f, 1);

    addClips(home->add<Animator>(), Choreography(mascot));
    home->add<ZuppocharAnim>();
    home->add<MainCharacter>();

    // The area is 138 wide and about 179 high, taller than the bun is wide. The messages go to
    // `home`, because that is where the animator and the character's components sit, not on the
    // figure that is pressed.
    auto& tickle = mascot.figure.pressable({mascotWidth, 1.3f * mascotWidth})->add<MessageButton>();
    tickle.target = home;
    tickle.messages = {"JumpAndClap", "MoonWalk"};
}
