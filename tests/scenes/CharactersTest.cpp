/*
 * Plays levels on a board and follows the figures around it: the mascot, the pets and the animal
 * to be rescued. A test starts a level, makes a move or a tap, then waits for an animator to enter
 * a named state within a time limit. The helpers look the animators up anew at each call, so they
 * also work after a second level has started.
 */
#include <set>

#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "goals/WinningConditions.h"
#include "platform/animation/Animator.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "services/FoxAnimss.h"
#include "services/PetAnimation.h"
#include "services/ZuppocharAnim.h"
#include "support/BoardFixture.h"

namespace {

constexpr float rightEdge = 12;

class Characters : public BoardFixture {
protected:
    void startPlainLevel() { start("? ? ?\n? ? ?\n? ? ?"); }

    /// The rescue tile at the start of a row marks the level. `matchThreeBlue` is its one move.
    void startRescueLevel() { start("?S ? ? ?\n? ? 0 ?\n0 0 1 ?", {.level = {{"collecttarget", "1_1_1_1_1_1"}}}); }
    // Rows count from the bottom. The 0 at column 2 of row 1 changes places with the 1 below it,
    // which makes the bottom row 0 0 0.
    static void matchThreeBlue() { swipe({2, 1}, {2, 0}); }

    static Animator& mascot() { return *ZuppocharAnim::obj->anim; }
    // Reads the child, which the clips can move while the animator's own object stays put.
    static float mascotX() { return mascot().object().child("Mascot")->position().x; }
    static Animator& animal() { return *gm().Fox->get<Animator>(); }
    // Passes as soon as the state is seen, at once if the animator is already in it. The limit is
    // in seconds.
    static bool reaches(Animator& animator, const char* state, float limit) {
        return waitUntil([&] { return animator.isInState(state); }, limit);
    }
};

TEST_F(Characters, TheMascotGetsRoundToEveryClipByItself) {
    startPlainLevel();
    // States are struck off as they are seen, so their order does not matter.
    std::set<std::string> unseen{"Hello", "Clap", "Watch", "Hint", "Dance", "HappyJump"};
    EXPECT_TRUE(waitUntil(
        [&] {
            std::erase_if(unseen, [](const std::string& state) { return mascot().isInState(state); });
            return unseen.empty();
        },
        900));
}

TEST_F(Characters, ATappedMascotPerformsAndEndsWhereItStood) {
    startPlainLevel();
    const float home = mascotX();
    for (const char* clip : {"JumpAndClap", "Moonwalk"}) {
        tap("Mascot");
        EXPECT_TRUE(reaches(mascot(), clip, 0.5f)) << clip;
        EXPECT_TRUE(reaches(mascot(), "Idle", 5)) << clip;
        wait(1);
        EXPECT_NEAR(mascotX(), home, 0.01f) << clip;
    }
}

TEST_F(Characters, ThePetsTakeTurns) {
    startPlainLevel();
    const PetAnimation& pets = *PetAnimation::obj;
    // Pet_Two comes first, and each pet must be off before its turn. The check after it demands
    // that exactly one of the two is on.
    for (Animator* next : {&*pets.Pet_Two, &*pets.Pet_One, &*pets.Pet_Two}) {
        EXPECT_FALSE(next->isEnabled());
        ASSERT_TRUE(waitUntil([&] { return next->isEnabled(); }));
        EXPECT_NE(pets.Pet_One->isEnabled(), pets.Pet_Two->isEnabled());
    }
}

TEST_F(Characters, OnARescueLevelTheMascotMakesWayAndMatchesHurtTheBear) {
    startRescueLevel();
    holdGravity();
    EXPECT_TRUE(gm().Fox->isActiveInScene());
    EXPECT_GT(mascotX(), 2 * rightEdge);

    matchThreeBlue();
    EXPECT_TRUE(reaches(animal(), "Hit", 2));
    EXPECT_EQ(gm().Fox_txt_health->text, "97%");
}

TEST_F(Characters, TheFreedCubStaysFreeAndTheNextLevelsAnimalIsAsLively) {
    startRescueLevel();
    holdGravity();
    // One match takes the health to 97% in the test above, so with the bar cut to 0.03 the next
    // match frees the animal.
    Scenes::find("fh")->localScale.x = 0.03f;
    matchThreeBlue();
    ASSERT_TRUE(reaches(animal(), "Free", 5));
    // The wait looks for a frame outside Free. Its failure after 12 seconds proves that the state
    // held all that time.
    EXPECT_FALSE(waitUntil([] { return !animal().isInState("Free"); }, 12));

    // The second level starts in the same process, so anything static that the rescue left behind
    // would show here.
    startRescueLevel();
    for (const char* idle : {"Idle0", "Idle1", "Idle2", "Idle3"}) EXPECT_TRUE(reaches(animal(), idle, 300)) << idle;
}

TEST_F(Characters, ABearLeapsOutOfItsBrokenIceAndLeavesNothingBehind) {
    start("? ? ? ?\nI ? 0 ?\n0 0 1 ?");
    holdGravity();
    matchThreeBlue();
    // The bear has to be seen first, or the check that it is gone would pass without it.
    ASSERT_TRUE(waitUntil([] { return Scenes::find("FreedBear") != nullptr; }, 2));
    EXPECT_TRUE(waitUntil([] { return Scenes::find("FreedBear") == nullptr; }, 2));
}

}  // namespace
