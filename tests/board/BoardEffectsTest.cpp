/*
 * Plays board effects on a small board and checks them at chosen moments by letting time run with
 * wait(). Effects that are up are counted through their Lifespan components, so an empty list
 * means that nothing was left behind. The later tests cover glides and flights, whose positions
 * are compared with worked figures.
 */
#include "board/CustomAnimations.h"
#include "board/EffectParts.h"
#include "board/GameManager.h"
#include "board/ShuffleAnimation.h"
#include "goals/WinningConditions.h"
#include "pieces/BeamScript.h"
#include "pieces/PerabolicPath.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "support/BoardFixture.h"

namespace {

class BoardEffects : public BoardFixture {
protected:
    static constexpr const char* quietBoard = "? ? ?\n? ? ?\n? ? I";

    static void play(animType type, Cell cell = {0, 0}) { CustomAnimations::Instance()->doAnim(type, cell, 1); }
    static std::vector<Lifespan*> showing() { return Scenes::findComponents<Lifespan>(); }
};

TEST_F(BoardEffects, EveryKindShowsSomethingAndLeavesNothingBehind) {
    // Every kind has to pass both with and without pooling, each time on a freshly started board.
    for (const bool pools : {true, false}) {
        start(quietBoard, {.tune = [pools](GameManager& gm) { gm.usingPools = pools; }});
        // Covers the values from 0 up to, but not including, FINDKEY. A kind placed after it in
        // the enum is not tested here.
        for (int type = 0; type < static_cast<int>(animType::FINDKEY); ++type) {
            play(static_cast<animType>(type));
            EXPECT_FALSE(showing().empty()) << type;
            wait(1);
            EXPECT_TRUE(showing().empty()) << type;
        }
    }
}

TEST_F(BoardEffects, BeamsSpanTheLineOfTheirCell) {
    start(quietBoard);
    const Vec3 cell = at({0, 2}).position;
    play(animType::ARROWVH, {0, 2});
    ASSERT_EQ(showing().size(), 2u);
    // The order counts: the first beam takes the cell's x and the second its y, each centred at 0
    // on the other axis.
    EXPECT_EQ(showing()[0]->object().position(), Vec3(cell.x, 0, 0));
    EXPECT_EQ(showing()[1]->object().position(), Vec3(0, cell.y, 0));
    wait(1);
    play(animType::ARROWTX, {0, 0});
    EXPECT_EQ(showing().size(), 4u);
}

TEST_F(BoardEffects, AReusedBeamStretchesAndFadesLikeANewOne) {
    start(quietBoard);
    // The second round must again start at width 0 and reach full opacity, so a width or fade left
    // over from the first would fail. The last wait lets the beam finish before it is played
    // again.
    for (int showingNumber = 0; showingNumber < 2; ++showingNumber) {
        play(animType::ARROWH);
        const SceneObject& beam = Scenes::findComponent<horizontalAnimScript>()->object();
        EXPECT_EQ(beam.localScale.x, 0);
        wait(0.2f);
        EXPECT_NEAR(beam.localScale.x, 2.2f, 0.2f);
        EXPECT_NEAR(beam.opacity, 1, 0.1f);
        wait(0.25f);
        EXPECT_EQ(beam.opacity, 0);
        wait(1);
    }
}

TEST_F(BoardEffects, TheShuffleBannerShowsForThreeSecondsUnlessTheLevelIsOver) {
    start(quietBoard);
    // A reference, so the checks below read the banner's present scale.
    const Vec3& scale = ShuffleAnimation::Instance()->object().localScale;
    EXPECT_EQ(scale.x, 0);
    play(animType::NOMOREMOVES);
    wait(1.9f);
    EXPECT_EQ(scale.x, 1);
    // 3.1 seconds after the start, just past the three that the banner stays.
    wait(1.2f);
    EXPECT_EQ(scale.x, 0);

    WinningConditions::obj->isGameOver = true;
    play(animType::NOMOREMOVES);
    wait(1);
    EXPECT_EQ(scale.x, 0);
}

TEST_F(BoardEffects, TheFreeSwapHandVisitsAndGoesBack) {
    start(quietBoard);
    CustomAnimations& effects = *CustomAnimations::Instance();
    const Vec3 parked = effects.HandPower->position();
    effects.startRoutine(effects.HandAnimSwitchFree({0, 0, 0}, {2, 0, 0}));
    wait(0.52f);
    // The hand takes x and y from the target but keeps its parked depth.
    EXPECT_EQ(effects.HandPower->position(), Vec3(2, 0, parked.z));
    wait(0.1f);
    EXPECT_EQ(effects.HandPower->position(), parked);
}

TEST_F(BoardEffects, AGlideLastsItsTime) {
    SceneObject& effect = Scenes::create("Effect", {5, 5, 0});
    auto& glide = effect.add<Anims>();
    glide.Speed = 2;
    glide.TimetoTravel = 0.5f;
    glide.IsVertical = true;
    // Four times the travel time, so a glide that did not stop after 0.5 seconds would show up in
    // y.
    wait(2);
    EXPECT_EQ(effect.localPosition.x, 0);
    EXPECT_NEAR(effect.localPosition.y, 30, 1);
}

TEST(FlightPath, DipsOnlyOnTheWayUp) {
    EXPECT_EQ(PerabolicPath::Path({0, 0, 3}, {12, 30, 5}, true),
              (std::array{Vec3{0, 0, -1}, Vec3{1, -1.5f, -1}, Vec3{12, 30, -1}}));
    // Without the flag the middle point lies halfway in x, 6 of 12, and has the smaller z of the
    // two ends: 3 here and 1 in the next check. Its y drops to -1 for the rise of 2 and stays 0
    // for the fall.
    EXPECT_EQ(PerabolicPath::Path({0, 0, 3}, {12, 2, 5}, false)[1], Vec3(6, -1, 3));
    EXPECT_EQ(PerabolicPath::Path({0, 0, 3}, {12, -8, 1}, false)[1], Vec3(6, 0, 1));
}

TEST_F(BoardEffects, AFlightTakesItsTimeFromTheDistanceAndIsParkedAfterwards) {
    start(quietBoard);
    SceneObject& flier = Scenes::create("Flier");
    const Vec3 target{0, 20, 0};
    PerabolicPath::FollowTarget(flier, MovePath::Perabolic, target, 5);
    // Looks in at 0.65, 1.05 and 1.65 seconds: still on the way, arrived at depth -1, then moved
    // far below the board.
    wait(0.65f);
    EXPECT_EQ(flier.localScale.x, 1);
    EXPECT_LT(flier.position().y, 18);
    wait(0.4f);
    EXPECT_EQ(flier.position(), Vec3(0, 20, -1));
    wait(0.6f);
    EXPECT_LT(flier.position().y, -100);
}

}  // namespace
