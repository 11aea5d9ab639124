/*
 * Runs tweens and an animator on one scene object, lets time pass and checks where the object has
 * got to. The fixture puts the object at (1, 1, 1), so the expected values include that start.
 * Lasting changes are read from the object's own position, scale and rotation, while punches and
 * shakes are read from shownTransform. Timing matters throughout, since a wait ends at a moment
 * worked out from the tween's delay and time.
 */
#include "platform/tween/Tween.h"

#include "platform/animation/Animator.h"
#include "support/PlatformTest.h"

namespace {

class TweenTest : public PlatformTest {
protected:
    SceneObject& object = Scenes::create("Object", {1, 1, 1});
};

TEST(Ease, EveryCurveIsUnbroken) {
    for (int index = 0; index <= static_cast<int>(Ease::Spring); ++index) {
        const auto ease = static_cast<Ease>(index);
        // Neighbouring samples lie 0.0001 apart, so even a slope of 200 stays within 0.02 and only
        // a real jump fails.
        for (int i = 0; i < 10000; ++i)
            ASSERT_NEAR(eased(ease, i / 10000.f), eased(ease, (i + 1) / 10000.f), 0.02f) << index << " at " << i;
    }
    // 1 - (1 - 0.5)² = 0.75.
    EXPECT_FLOAT_EQ(eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_LT(eased(Ease::InBack, 0.3f), 0);
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheObjectIsThenAndReplacesItsKind) {
    bool firstCompleted = false, secondCompleted = false;
    // The linear move covers x from 1 to 11 in one second, so it has reached 6 when the delayed
    // move takes over at 0.5 s. That one changes y only, which leaves x at 6. The scaling is of
    // another kind and runs to its end.
    Tween::moveTo(object, Axes::onlyX(11),
                  {.ease = Ease::Linear, .onComplete = {&object, [&] { firstCompleted = true; }}});
    Tween::scaleTo(object, Vec3{3});
    Tween::moveTo(object, Axes::onlyY(5), {.delay = 0.5f, .onComplete = {&object, [&] { secondCompleted = true; }}});
    wait(1.5f);
    EXPECT_LT(glm::distance(object.position(), {6, 5, 1}), 0.2f);
    EXPECT_EQ(object.localScale, Vec3{3});
    EXPECT_FALSE(firstCompleted);
    EXPECT_TRUE(secondCompleted);
}

TEST_F(TweenTest, LoopsGoBackOrStartAgain) {
    // After 1.25 s the move has gone from 1 to 5 and a quarter of the way back, to 4. The turn has
    // begun again at one second and done a quarter of 720 degrees, 180.
    Tween::moveBy(object, {4, 0, 0}, {.ease = Ease::Linear, .loop = Loop::PingPong});
    Tween::rotateBy(object, {0, 0, 720}, {.ease = Ease::Linear, .loop = Loop::Restart});
    wait(1.25f);
    EXPECT_FLOAT_EQ(object.position().x, 4);
    EXPECT_FLOAT_EQ(object.localRotation.z, 180);
}

TEST_F(TweenTest, APathPassesThroughItsPoints) {
    // The two stretches differ in length, yet the middle point is due at half time, so time is
    // shared by stretches and not by distance.
    Tween::moveAlong(object, {{0, 0, 0}, {1, -2, 0}, {8, 8, 0}}, {.ease = Ease::Linear});
    wait(0.5f);
    EXPECT_EQ(object.position(), Vec3(1, -2, 0));
    wait(0.5f);
    EXPECT_EQ(object.position(), Vec3(8, 8, 0));
}

TEST_F(TweenTest, PunchesLeaveNoTraceWhenRepeatedOrStopped) {
    // A new punch starts two frames into the last one. If it took the punched size as its base,
    // the size would not return to exactly 1.
    for (int punch = 0; punch < 3; ++punch) {
        Tween::punchScale(object, {0.5f, 0.5f, 0}, {.time = 0.5f});
        step(2);
    }
    EXPECT_GT(object.shownTransform().xAxis.x, 1.1f);
    wait(0.5f);
    EXPECT_EQ(object.shownTransform().xAxis.x, 1);

    Tween::shakePosition(object, Vec3{1});
    step(2);
    Tween::stop(object);
    // No frame passes after the stop, so stopping itself must clear the offset.
    EXPECT_EQ(object.shownTransform().origin, Vec2{1});
}

TEST_F(TweenTest, ACompletionIsDroppedWhenItsOwnerIsGone) {
    SceneObject& owner = Scenes::create("Owner");
    Tween::fadeTo(object, 0, {.onComplete = {&owner, [] { FAIL(); }}});
    owner.destroy();
    wait(1);
    EXPECT_EQ(object.opacity, 0);
}

TEST_F(TweenTest, AnAnimatorFollowsItsParameterAndRaisesEvents) {
    auto& animator = object.add<Animator>();
    animator.addState("Idle", AnimationClip::looping(1))
        .addState("Hop", AnimationClip::once(1).y(object, {{0, 0}, {1, 4, Ease::Linear}}).event(1, "Landed"))
        .addTransition(Animator::anyState, "Hop", "move", 2)
        .addTransitionAtEnd("Hop", "Idle");
    // Setting the parameter back keeps the anyState transition from starting Hop again after it
    // has returned to Idle.
    animator.listen("Landed", [&](const std::any&) { animator.setInteger("move", 0); });

    animator.setInteger("move", 2);
    wait(0.5f);
    animator.setEnabled(false);
    wait(3);
    // Half of the 4 units on top of the starting height of 1. The three seconds spent disabled do
    // not count.
    EXPECT_FLOAT_EQ(object.localPosition.y, 3);

    animator.setEnabled(true);
    wait(0.6f);
    EXPECT_TRUE(animator.isInState("Idle"));
    EXPECT_EQ(object.localPosition.y, 1);
}

}  // namespace
