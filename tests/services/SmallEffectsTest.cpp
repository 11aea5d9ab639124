/*
 * Tries small visual effects one at a time on the same kind of picture and compares one measured
 * value with the expected one after a given time. `stage` loads a fresh scene, lets a callback
 * dress the picture with components and returns it. The table in the first test pairs such a
 * callback with a function that reads a value, and the later tests add keys, pointer or taps where
 * an effect answers to input.
 */
#include "metagame/BosterPannelMove.h"
#include "platform/input/InputFeed.h"
#include "platform/render/SpriteRenderer.h"
#include "playtest/Player.h"
#include "scenes/kit/Stage.h"
#include "scenes/kit/Ui.h"
#include "services/ArrowAnim.h"
#include "services/ArrowPanelAnimation.h"
#include "services/AsyncLevelLoadingAnim.h"
#include "services/ButtonAnims.h"
#include "services/HoverEffect.h"
#include "services/LightEffect.h"
#include "services/MOveObj.h"
#include "services/MainCharacter.h"
#include "services/Plimsy.h"
#include "services/RotateRound.h"
#include "services/ScaleOnEnable.h"
#include "support/PlatformTest.h"

namespace {

class SmallEffects : public PlatformTest {
public:
    /// A scene with a camera and one pressable picture, which `dress` adds to.
    static SceneObject& stage(const std::function<void(SceneObject&)>& dress) {
        // Filled in while the scene is built, so that the picture can be handed out afterwards.
        Ref<SceneObject> subject;
        loadScene([&](SceneObject& root) {
            Stage::addCamera(root, Ui::gamePixelsPerUnit);
            // The fly-in finds its goal here: its cases in the table expect x to be 3 on the way
            // and 6 on landing.
            root.addChild("Hero", {6, 0, 0}).tag = "Player";
            subject = Ui::inGame(root).picture("ui/star_off", {}, 200).named("Subject").pressable({200, 200});
            dress(*subject);
        });
        return *subject;
    }
};

// Makes a plain function out of a component type, so that the table can hold its address.
template <class T>
void add(SceneObject& object) {
    object.add<T>();
}

void addLoadingWheel(SceneObject& object) {
    auto& loader = object.addChild("Loader").add<AsyncLevelLoadingAnim>();
    // The wheel is the subject itself, so the opacity measured later is the one that the loader
    // changes.
    loader.wheel = object;
    loader.showme();
}

// Its parts are found and started before its own first frame.
void addHoppingFigure(SceneObject& object) {
    auto& hop = object.add<ButtonAnims>();
    hop.TargetAnim = AnimType::UPDOWN;
    // The time covers the way up and back, so the figure is at its full height of 2 after one
    // second.
    hop.Amount = hop.TargetTime = 2;
    auto& figure = object.add<CharacterLevelComplete>();
    // Put off until the parts on this object have been found, as the figure starts them and not
    // itself.
    figure.callAfter(0, &CharacterLevelComplete::StartAnimation);
}

float x(const SceneObject& object) {
    return object.localPosition.x;
}
float y(const SceneObject& object) {
    return object.localPosition.y;
}
float angle(const SceneObject& object) {
    return object.localRotation.z;
}
float scale(const SceneObject& object) {
    return object.localScale.x;
}
float opacity(const SceneObject& object) {
    return object.opacity;
}
// Needs a SpriteRenderer on the object, which the stage's picture has.
float scroll(const SceneObject& object) {
    return object.get<SpriteRenderer>()->textureOffset.x;
}

TEST_F(SmallEffects, EachMovesAtItsOwnPace) {
    struct Case {
        const char* name;
        void (*dress)(SceneObject&);
        float (*measure)(const SceneObject&);
        // A tolerance of 0 asks for the exact value, which suits effects that have come to rest.
        // The turning cases allow one frame: 240 degrees in half a second are 480 a second, or 8
        // in a sixtieth.
        float seconds, expected, tolerance;
    };
    const Case cases[]{
        {"fly-in, halfway", add<MOveObj>, x, 0.25f, 3, 0.5f},
        {"fly-in, landed", add<MOveObj>, x, 1, 6, 0},
        {"quick spin", add<RotateRound>, angle, 0.5f, 240, 8},
        {"slow turn", add<rotateitt>, angle, 0.5f, -60, 2},
        {"flash, growing", add<ScaleOnEnable>, scale, 0.125f, 0.5f, 0.1f},
        {"flash, gone", add<ScaleOnEnable>, opacity, 0.5f, 0, 0},
        {"arrow, out", add<ArrowAnim>, y, 1.5f, 0.08f, 0.005f},
        {"arrow, back", add<ArrowAnim>, opacity, 3, 1, 0.05f},
        {"glow, out", add<LightEffect>, opacity, 1.8f, 0, 0},
        {"glow, on again", add<LightEffect>, opacity, 3.3f, 1, 0},
        {"scroller, at its lower stop", add<Plimsy>, y, 0.1f, 7, 0},
        {"figure", addHoppingFigure, y, 1, 2, 0.1f},
        {"loading wheel", addLoadingWheel, opacity, 0.5f, 0.5f, 0.05f},
    };
    for (const Case& effect : cases) {
        // Loading a scene for each case keeps the effects from acting on one another.
        const SceneObject& subject = stage(effect.dress);
        wait(effect.seconds);
        EXPECT_NEAR(effect.measure(subject), effect.expected, effect.tolerance) << effect.name;
    }
}

TEST_F(SmallEffects, ABeltScrollsAndAFlyInRemovesItself) {
    // Held as a Ref because the object is destroyed during the test, and a Ref then reads as
    // empty.
    const Ref<SceneObject> subject = stage([](SceneObject& object) {
        object.add<ArrowPanelAnimation>().ToLeft = true;
        object.add<MOveObj>();
    });
    step();
    // The belt may have moved in its first frame already, so only the difference over the next
    // second counts.
    const float before = scroll(*subject);
    wait(1);
    EXPECT_NEAR(scroll(*subject) - before, -1, 0.02f);
    wait(1.1f);
    EXPECT_FALSE(subject);
}

TEST_F(SmallEffects, AScrollerFollowsTheKeysUpToItsStop) {
    const SceneObject& subject = stage(add<Plimsy>);
    InputFeed::keyDown("W");
    // Long enough to run from the lower stop at 7 into the upper one at 11. The second after the
    // release shows that it stays there.
    wait(2);
    InputFeed::keyUp("W");
    wait(1);
    EXPECT_EQ(y(subject), 11);
}

TEST_F(SmallEffects, APictureChangesUnderThePointer) {
    const SceneObject& subject = stage([](SceneObject& object) {
        auto& hover = object.add<HoverEffect>();
        hover.NormalTexxture = Sprite("ui/star_off", 1);
        hover.HoverTexture = Sprite("ui/star_on", 1);
    });
    const auto& hover = *subject.get<HoverEffect>();
    // A reference to the renderer's own sprite, so it shows each change without being fetched
    // again.
    const Sprite& shown = subject.get<SpriteRenderer>()->sprite;
    InputFeed::pointerMoved(Player::until("Subject"));
    step();
    EXPECT_EQ(shown.picture, hover.HoverTexture.picture);
    InputFeed::pointerLeft();
    step();
    EXPECT_EQ(shown.picture, hover.NormalTexxture.picture);
}

TEST_F(SmallEffects, AnArrowSlidesAStripToItsEnd) {
    for (const auto& [arrow, end] : {std::pair{"Right_Arrow", -17.4f}, {"Left_Arrow", 5.7f}}) {
        SceneObject& subject = stage(
            [](SceneObject& object) { object.add<BosterPannelMove>().AllBoosterPannel = object.addChild("Strip"); });
        // The component is the same in both rounds and only the name tells it which way to slide,
        // so the name must be set before the tap.
        subject.name = arrow;
        tap(arrow);
        wait(0.6f);
        EXPECT_FLOAT_EQ(x(*subject.child("Strip")), end);
    }
}

}  // namespace
