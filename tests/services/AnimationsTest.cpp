/*
 * Puts single animation components on bare objects and checks the range, the rhythm and the end of
 * their movement. `place` sets a component's fields before it wakes, which matters because several
 * of them start by themselves. `rangeOf` then steps the frames and gathers the extremes of one
 * live value, which shows both that a movement reaches its full extent and that it does not drift.
 * Some tests also set static fields, and they do so before the component is made.
 */
#include <set>

#include "platform/animation/Animator.h"
#include "services/ButtonAnims.h"
#include "services/EffectInstance.h"
#include "services/FoxAnimss.h"
#include "services/MainCharacter.h"
#include "services/PetAnimation.h"
#include "services/RopeJarAnimScript.h"
#include "services/Tweens.h"
#include "services/rotateInARect.h"
#include "support/PlatformTest.h"

namespace {

class Animations : public PlatformTest {
public:
    /// A component on an object of its own, set up before it wakes.
    template <class T>
    static T& place(const std::function<void(T&)>& setUp) {
        // The set-up runs while the template is being filled in, so the returned component has
        // already woken with these values.
        return *Template("Subject", [&](SceneObject& object) { setUp(object.add<T>()); })
                    .instantiate()
                    .template get<T>();
    }

    /// The lowest and the highest that a value gets over so many seconds.
    static Vec2 rangeOf(const float& value, float duration) {
        // The value is held by reference and read again after each step, so the object must
        // outlive the call. The value before the first step counts too, which lets a caller check
        // that something is at rest from the start. A duration of 2 takes 120 frames.
        Vec2 range{value};
        for (int frame = 0; frame < static_cast<int>(duration * 60); ++frame) {
            step();
            range = {std::min(range.x, value), std::max(range.y, value)};
        }
        return range;
    }

    // The two ends share one tolerance, as the distance takes both errors together.
    static bool isAbout(Vec2 actual, Vec2 expected) { return glm::distance(actual, expected) < 1e-3f; }
};

TEST_F(Animations, APulseSquashesAgainAndAgainWithoutDrifting) {
    // While x widens to 1 + 0.1, y shrinks to 1 - 0.1. Five seconds hold several rounds, so an
    // error that adds up from round to round would push the range past 1.1.
    const Tweens& pulse = place<Tweens>([](Tweens& tweens) {
        tweens.TotalTime = 0.2f;
        tweens.ChangeAmount = 0.1f;
        tweens.WaitAtLoop = 0.6f;
        tweens.LoopOn = tweens.IsDefault = true;
    });
    EXPECT_TRUE(isAbout(rangeOf(pulse.object().localScale.x, 5), {1, 1.1f}));
    EXPECT_TRUE(isAbout(rangeOf(pulse.object().localScale.y, 1), {0.9f, 1}));
}

TEST_F(Animations, EveryIdleMovementGoesThereAndBack) {
    struct Case {
        AnimType movement;
        // The member pointer and the axis (0 for x, 1 for y, 2 for z) let one loop read a
        // different value for each movement. Zooming goes down from 1 to 0.75, the others up from
        // 0 to 0.25.
        Vec3 SceneObject::*property;
        int axis;
        Vec2 range;
    };
    for (const Case& idle : {Case{AnimType::ZOOMINOUT, &SceneObject::localScale, 0, {0.75f, 1}},
                             Case{AnimType::UPDOWN, &SceneObject::localPosition, 1, {0, 0.25f}},
                             Case{AnimType::LEFTRIGHT, &SceneObject::localPosition, 0, {0, 0.25f}},
                             Case{AnimType::ROTATE, &SceneObject::localRotation, 2, {0, 0.25f}}}) {
        const ButtonAnims& anims = place<ButtonAnims>([&](ButtonAnims& it) {
            it.TargetAnim = idle.movement;
            it.Amount = 0.25f;
            it.TargetTime = it.WaitTimeToLoop = 0.4f;
            it.IsDefault = true;
        });
        // The first rounds pass unmeasured, so a movement that runs once and stops would fail.
        wait(5);
        EXPECT_TRUE(isAbout(rangeOf((anims.object().*idle.property)[idle.axis], 2), idle.range))
            << "movement " << static_cast<int>(idle.movement);
    }
}

TEST_F(Animations, ACharacterStartsAndStopsItsPartsTogether) {
    Ref<SceneObject> arm;
    place<MainCharacter>([&](MainCharacter& character) {
        // The Ref is declared outside the set-up because the test reads the arm after the set-up
        // has returned.
        arm = character.object().addChild("Arm");
        auto& hop = arm->add<ButtonAnims>();
        hop.TargetAnim = AnimType::UPDOWN;
        hop.Amount = hop.WaitTimeToLoop = 1;
        hop.TargetTime = 0.2f;
    });
    step();
    // The second round shows that the parts start again after a stop. As rangeOf counts the value
    // it begins with, StopAnimation must put the arm back to 0 before it returns. The 4 seconds
    // outlast the pause of 1, so a hop still waiting for its turn would be noticed.
    for (int round = 0; round < 2; ++round) {
        MainCharacter::Instance()->StartAnimation();
        EXPECT_TRUE(isAbout(rangeOf(arm->localPosition.y, 0.8f), {0, 1}));
        MainCharacter::Instance()->StopAnimation();
        EXPECT_TRUE(isAbout(rangeOf(arm->localPosition.y, 4), {0, 0}));
    }
}

TEST_F(Animations, ThePetsTakeTurnsInFrontOfTheLastBackground) {
    // The index is beyond the eight backgrounds, so the last one, number 7, has to be shown. It is
    // static and must be set before the component wakes.
    PetAnimation::Bgindex = 12;
    const PetAnimation& pets = place<PetAnimation>([](PetAnimation& it) {
        for (Ref<Animator>* pet : {&it.Pet_One, &it.Pet_Two}) {
            SceneObject& object = it.object().addChild("Pet");
            // Sits beside the animator on the pet's object, whose clip raises AnimDone at the end
            // of its one second.
            object.add<AfterAnimation>();
            *pet = object.add<Animator>().addState("Peep", AnimationClip::looping(1).event(1, "AnimDone"));
        }
        for (int i = 0; i < 8; ++i) it.Bgs.emplace_back(it.object().addChild("Background"));
    });
    const auto playing = [&] { return Vec2{pets.Pet_One->isEnabled(), pets.Pet_Two->isEnabled()}; };

    // The looks fall at 3, 5.5 and 10.5 seconds: nobody, then Pet_Two, then Pet_One. They must hit
    // a clip one second long, so a change to the pauses between turns means moving them.
    wait(3);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(pets.Bgs[i]->isActive(), i == 7);
    EXPECT_EQ(playing(), Vec2(0, 0));
    wait(2.5f);
    EXPECT_EQ(playing(), Vec2(0, 1));
    wait(5);
    EXPECT_EQ(playing(), Vec2(1, 0));
}

TEST_F(Animations, EachAnimalFidgetsUntilItsOwnRescue) {
    // The flag is static, so a rescue in an earlier level can leave it set. A new animal has to
    // fidget all the same.
    FoxAnimss::StopAnimating = true;
    FoxAnimss& fox = place<FoxAnimss>([](FoxAnimss& it) { it.object().add<Animator>(); });
    const Animator& animator = *fox.object().get<Animator>();
    std::set<int> seen;
    for (int change = 0; change < 30; ++change) {
        wait(10);
        seen.insert(animator.getInteger("fox_anim"));
    }
    // Equality works both ways: the four idle clips have all turned up, and no other clip has.
    EXPECT_EQ(seen, (std::set{0, 1, 2, 3}));

    // From here on no idle clip may replace the rescued one, number 5, during 30 seconds.
    FoxAnimss::StopAnimating = true;
    fox.showClip(FoxAnimss::rescuedClip);
    wait(30);
    EXPECT_EQ(animator.getInteger("fox_anim"), 5);
}

// Every settled board of a rescue level asks for the next clip; a quick series of them must not quicken the fidgeting.
TEST_F(Animations, TheAnimalKeepsOneIdleCycleHoweverOftenTheBoardSettles) {
    FoxAnimss& fox = place<FoxAnimss>([](FoxAnimss& it) { it.object().add<Animator>(); });
    const Animator& animator = *fox.object().get<Animator>();
    // The calls come one second apart, so each could set a further cycle going beside the one
    // already running.
    for (int settled = 0; settled < 6; ++settled) {
        fox.changeAnim();
        wait(1);
    }
    int changes = 0;
    for (int frame = 0, shown = animator.getInteger("fox_anim"); frame < 30 * 60; ++frame) {
        step();
        changes += std::exchange(shown, animator.getInteger("fox_anim")) != shown ? 1 : 0;
    }
    EXPECT_LE(changes, 3);
}

TEST_F(Animations, TheShortSeriesSetsOffFourOfItsFirstThreeEachTime) {
    SceneObject& series = place<EffectInstanceSpinwheel>([](EffectInstanceSpinwheel& it) {
                              // The effects create nothing themselves, so the children counted
                              // below come from the series alone, named by their index.
                              for (int i = 0; i < 4; ++i) it.Effects[i] = {std::to_string(i), [](SceneObject&) {}};
                          }).object();
    for (std::size_t round = 1; round <= 8; ++round) {
        wait(3);
        EXPECT_EQ(series.children().size(), 4 * round);
        // Switching the object off and on starts the series again. Earlier children stay, so the
        // count grows by 4 each round, to 32.
        series.setActive(false);
        series.setActive(true);
    }
    // Were the picks spread evenly over four effects, 32 of them would miss the last with a chance
    // of (3/4)^32, about 1 in 10,000.
    EXPECT_EQ(series.child("3"), nullptr);
}

TEST_F(Animations, WaypointsAreVisitedRoundAndRound) {
    const rotateInARect& walker = place<rotateInARect>([](rotateInARect& it) {
        for (const Vec3& corner : {Vec3{0}, Vec3{0.7f, 0, 0}, Vec3{0.3f, 1.1f, 0}})
            it.poses.emplace_back(Scenes::create("Waypoint", corner));
    });
    // After the last index, 2, the target goes back to 0. Each change must come within a second of
    // the one before.
    for (const int next : {2, 0, 1, 2}) EXPECT_TRUE(waitUntil([&] { return walker.Targ == next; }, 1));
}

TEST_F(Animations, ARopeSwingsThroughTheBottom) {
    const auto& rope = place<RopeJarAnimScript>([](RopeJarAnimScript&) {});
    wait(3);
    // The angle is signed: the far side reads -80 and not 280.
    EXPECT_TRUE(isAbout(rangeOf(rope.object().localRotation.z, 3), {-80, 80}));
}

}  // namespace
