/*
 * Pins down the order in which the scene system does things: waking and starting, destroying,
 * routines and delayed calls, scene changes, reparenting and pooling. Most tests hang a component
 * on an object that writes each event into a journal, advance the frames by hand and compare the
 * journal with the expected lines. The journal belongs to the test and is only referred to by the
 * component, so it can still be read after the object has gone.
 */
#include <gmock/gmock.h>

#include "platform/scene/Pool.h"
#include "platform/tween/Tween.h"
#include "support/PlatformTest.h"

namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

class Diarist final : public Component {
public:
    explicit Diarist(Journal& journal) : journal_(journal) {}

    void note(const std::string& what) { journal_.push_back(object().name + " " + what); }

    /// Does `deed` between its first and its second wait.
    Routine tell(std::function<void()> deed = {}) {
        note("begins");
        co_await seconds(0.2f);
        if (deed) deed();
        note("goes on");
        co_await nextFrame();
        note("ends");
    }

    Routine tellAndSum() {
        co_await tell();
        note("sums up");
    }

private:
    void wake() override { note("wakes"); }
    void start() override { note("starts"); }
    void onDestroy() override { note("is destroyed"); }

    Journal& journal_;
};

struct Diary {
    Journal journal;  // a base of the fixture, so that it outlives the scene
};

// Bases are destroyed in reverse order, so Diary has to stay in front of PlatformTest for the
// journal to be there when the scene's last objects write to it.
class SceneTest : protected Diary, public PlatformTest {
protected:
    Diarist& diarist() {
        auto& made = Scenes::create("A").add<Diarist>(journal);
        // The frame lets the new component wake and start, and the journal is emptied afterwards,
        // so that a test sees only what it causes itself.
        step();
        journal.clear();
        return made;
    }
};

TEST_F(SceneTest, AllWakesComeBeforeAnyStartAndHiddenObjectsWait) {
    Ref<SceneObject> hidden;
    loadScene([&](SceneObject& root) {
        SceneObject& first = root.addChild("A");
        root.addChild("C").add<Diarist>(journal);
        first.addChild("B").add<Diarist>(journal);
        first.add<Diarist>(journal);
        hidden = root.addChild("H");
        hidden->add<Diarist>(journal);
        hidden->setActive(false);
    });
    // A comes first although its component was added last: the order follows the tree, parent
    // before child, and not the order of adding.
    EXPECT_THAT(journal, ElementsAre("A wakes", "B wakes", "C wakes", "A starts", "B starts", "C starts"));
    EXPECT_EQ(Scenes::find("H"), nullptr);

    journal.clear();
    for (const bool active : {true, false, true}) {
        hidden->setActive(active);
        step();
    }
    // Shown, hidden and shown again, yet one line of each: waking and starting happen once in a
    // component's life.
    EXPECT_THAT(journal, ElementsAre("H wakes", "H starts"));
}

TEST_F(SceneTest, HandlesEmptyAtTheEndOfTheFrameAndKeptObjectsOutliveScenes) {
    const Ref<SceneObject> doomed = Scenes::create("Doomed"), child = doomed->addChild("Child");
    const Ref<SceneObject> local = Scenes::create("Local"), kept = Scenes::create("Kept");
    kept->keepAcrossScenes();
    doomed->destroy();
    // Already doomed through its parent; being destroyed a second time has to do no harm.
    child->destroy();
    EXPECT_TRUE(doomed);
    step();
    EXPECT_FALSE(doomed || child);

    loadScene([](SceneObject&) {});
    EXPECT_FALSE(local);
    EXPECT_EQ(Scenes::find("Kept"), kept.get());
}

TEST_F(SceneTest, ARoutineRunsAtOnceAndWaitsInWholeFrames) {
    Diarist& teller = diarist();
    teller.startRoutine(teller.tellAndSum());
    // The wait of 0.2 s takes twelve frames, so after eleven nothing has moved. The twelfth ends
    // it and the thirteenth ends `nextFrame`, after which the outer routine goes on within that
    // same frame.
    step(11);
    EXPECT_THAT(journal, ElementsAre("A begins"));
    step();
    EXPECT_EQ(journal.back(), "A goes on");
    step();
    EXPECT_THAT(journal, ElementsAre("A begins", "A goes on", "A ends", "A sums up"));
}

TEST_F(SceneTest, ARoutineThatPullsTheGroundFromUnderItselfEndsAtItsNextWait) {
    const std::function<void(Diarist&)> deeds[] = {
        [](Diarist& teller) { teller.object().destroy(); },
        [](Diarist& teller) { teller.stopRoutines("tale"); },
        [](Diarist& teller) {
            teller.object().setActive(false);
            teller.object().setActive(true);
        },
        [](Diarist&) { Scenes::load("Empty"); },
    };
    Scenes::define("Empty", [](SceneObject&) {});
    for (const auto& deed : deeds) {
        Diarist& teller = diarist();
        // The deed runs inside the routine, which therefore still notes "goes on" and is dropped
        // only at the wait after that. Switching the object off and on again must not revive it.
        teller.startRoutine(teller.tell([&] { deed(teller); }), "tale");
        wait(1);
        EXPECT_THAT(journal, testing::Contains("A goes on"));
        EXPECT_THAT(journal, testing::Not(testing::Contains("A ends")));
    }
}

TEST_F(SceneTest, DelayedCallsSurviveDeactivationButNotCancellingOrDestruction) {
    Diarist& caller = diarist();
    int repeats = 0;
    caller.callAfter(0.1f, [&] { caller.note("is called"); });
    caller.callAfter(
        0.1f, [&] { caller.note("is cancelled"); }, "unwanted");
    caller.callAfter(2, [&] { caller.note("is too late"); });
    caller.callRepeating(0.25f, 0.25f, [&] { ++repeats; });
    caller.cancelCalls("unwanted");
    caller.object().setActive(false);
    caller.object().destroyAfter(1.1f);
    wait(3);
    EXPECT_THAT(journal, ElementsAre("A is called", "A is destroyed"));
    // Due at 0.25, 0.5, 0.75 and 1 s. The object goes at 1.1 s, before a fifth call and before the
    // one at 2 s.
    EXPECT_EQ(repeats, 4);
}

TEST_F(SceneTest, FollowingAnEmptyHandleEndsOnlyThatRoutine) {
    Diarist& teller = diarist();
    teller.startRoutine(teller.tell([] { Ref<SceneObject>()->destroy(); }));
    teller.startRoutine(teller.tell());
    wait(1);
    // The first routine breaks off inside its deed, so the single "goes on" belongs to the second.
    EXPECT_THAT(journal, ElementsAre("A begins", "A begins", "A goes on", "A ends"));
    EXPECT_TRUE(takeError("empty handle: SceneObject"));
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
    SceneObject& parent = Scenes::create("Parent", {1, 2, 3});
    parent.localScale = Vec3{2};
    parent.localRotation.z = 90;
    SceneObject& object = Scenes::create("Object", {1, 6, 0});
    object.setParent(&parent);
    // The offset from the parent is {0, 4, -3}. Turning it back by 90 degrees gives {4, 0, -3},
    // and halving gives {2, 0, -3}: the scale applies to x and y but not to the depth.
    EXPECT_LT(glm::distance(object.localPosition, {2, 0, -3}), 1e-5f);
    EXPECT_LT(glm::distance(object.position(), {1, 6, 0}), 1e-5f);
    EXPECT_EQ(object.worldScale(), Vec2{1});
}

TEST_F(SceneTest, APoolReusesCopiesAndAnOldReturnLeavesALaterUseAlone) {
    const Template crumb("Crumb", [](SceneObject& object) { object.localScale = Vec3{2}; });
    Pool& pool = Pool::named("Particles");
    SceneObject& first = pool.spawn(crumb, {1, 0, 0});
    EXPECT_EQ(first.name, "Crumb001");
    EXPECT_EQ(pool.spawn(crumb).name, "Crumb002");

    Tween::scaleTo(first, Vec3{9});
    pool.despawnAfter(first, 1);
    step(5);
    // Handed back early, with the return after 1 s still pending and the tween to 9 unfinished.
    // The next spawn gets the same object, and the two seconds that follow would let either of
    // them spoil it.
    pool.despawn(first);
    EXPECT_EQ(&pool.spawn(crumb, {5, 0, 0}), &first);
    wait(2);
    EXPECT_TRUE(first.isActiveInScene());
    EXPECT_EQ(first.localScale, Vec3{2});
    EXPECT_EQ(first.position().x, 5);
}

TEST_F(SceneTest, ABackgroundLoadReportsItsProgressWhileTheOldSceneRuns) {
    Scenes::define("Next", [](SceneObject&) {});
    const Ref<SceneObject> old = Scenes::create("Old");
    const auto load = Scenes::loadInBackground("Next");
    step(5);
    EXPECT_TRUE(old);
    // Strictly between 0 and 1: the load has begun but is not over, and the old scene's object is
    // still there.
    EXPECT_THAT(load->progress, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_TRUE(waitUntil([] { return Scenes::currentName() == "Next"; }, 2));
    EXPECT_EQ(load->progress, 1);
}

}  // namespace
