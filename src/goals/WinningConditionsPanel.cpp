/*
 * Fills the goals panel of a level and animates its counts. `setUpTypes` asks `Goal::listFor` for
 * the goals, shifts the panel to suit their number and hands each one to `addToPanel`, which makes
 * the icon and finds or creates the count label. What is stored on the way is read later:
 * `bringInTreasures` updates `treasureText`, and `bringIn` flies its copy to `treasurepos`. The
 * sway and pulse methods work apart from this, each by starting a tween and naming the method that
 * follows it.
 */
#include <algorithm>
#include <array>

#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "goals/Goal.h"
#include "goals/WinningConditions.h"
#include "platform/Log.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

using Kind = Goal::Kind;

constexpr std::array panelXForSlots{5.6f, 4.3f, 3.f, 1.38f, 0.f};
constexpr float panelY = -0.04f;
constexpr Vec3 outOfSight{200, -1000, 0};

constexpr float swayAngle = 6;
constexpr float swayTime = 1;
constexpr Vec3 pulseScale{1.3f};
constexpr float pulseTime = 0.8f;
// A count still shrinking back counts as at rest below this scale, so the next pulse need not wait
// for exactly 1.
constexpr float nearlyAtRest = 1.03f;

float iconSize(Kind kind) {
    switch (kind) {
        case Kind::Colour:
        case Kind::Bear:
        case Kind::Character: return 2.5f;
        case Kind::Treasure:
        case Kind::Merge: return 2.3f;
        default: return 2.1f;
    }
}

void logGoal(Kind kind) {
    if (kind == Kind::Rock || kind == Kind::Lock || kind == Kind::Frost) Log::info("show rocks");
    if (kind == Kind::Merge) Log::info("this is char game");
}

}  // namespace

// The number of slots picks the x, held to the table's range: 3 slots read index 2 and give 3.0,
// while 7 slots read the last entry and give 0.
Vec3 WinningConditions::panelPlace(std::size_t slots) {
    return {panelXForSlots[std::clamp<std::size_t>(slots, 1, panelXForSlots.size()) - 1], panelY, 0};
}

void WinningConditions::setUpTypes() {
    // All boards go off first, so those beyond the last used slot stay hidden.
    for (SceneObject* board : CollectObjBoards) board->setActive(false);
    if (!placeholderPanel) {
        Log::error("Placeholder panel missing for types... unable to create.Check winning conditions script again!");
        return;
    }

    const std::vector<Goal> goals = Goal::listFor(*this, *gm);
    // Goals beyond the number of boards get no slot: with five boards and six goals, the sixth is
    // left out.
    const std::size_t used = std::min(goals.size(), CollectObjBoards.size());
    // Runs before the loop reads the boards' positions, so a change it makes to them reaches the
    // icons and counts.
    if (arrangeSlots) arrangeSlots(goals);
    if (used > 0) placeholderPanel->localPosition = panelPlace(used);
    for (std::size_t slot = 0; slot < used; ++slot) {
        CollectObjBoards[slot]->setActive(true);
        addToPanel(goals[slot], CollectObjBoards[slot]->localPosition);
    }
}

void WinningConditions::addToPanel(const Goal& goal, Vec3 slot) {
    SceneObject& icon = Goal::makeIcon(goal.panelIcon, *placeholderPanel, iconSize(goal.kind));
    icon.localPosition = slot + iconInSlot;

    // Taken before the push below, so it is the index the bear's icon is about to get: 2 if two
    // icons are already in `TargetRef`.
    if (goal.kind == Kind::Bear) KeyTargetRef = static_cast<int>(TargetRef.size());
    if (goal.kind == Kind::Colour || goal.kind == Kind::Bear || goal.kind == Kind::Treasure) TargetRef.push_back(icon);
    // A world position, so it holds only because the panel and the icon have both been placed by
    // now.
    if (goal.kind == Kind::Treasure) treasurepos = icon.position();
    if (goal.kind == Kind::Merge) icon.name = "mergeZovric";
    logGoal(goal.kind);

    // A reference to the field itself, so a label created below is kept there for later updates.
    Ref<Label>& count = panelTextOf(goal);
    // These two use the label already in their field; if it is unset, the goal shows an icon
    // without a count.
    const bool comesWithScene = goal.kind == Kind::Treasure || goal.kind == Kind::Merge;
    if (textHolder && !comesWithScene) count = textHolder.instantiate().get<Label>();
    if (!count) return;
    count->setNumber(goal.count);
    count->object().setParent(placeholderPanel, /*keepWorldPlace=*/false);
    const bool concealed = goal.kind == Kind::Colour && DruskLevelParserXML::isanimalRescueGame;
    count->object().localPosition = concealed ? outOfSight : slot + countInSlot;
}

Ref<Label>& WinningConditions::panelTextOf(const Goal& goal) {
    switch (goal.kind) {
        case Kind::Rock: return RockCountText;
        case Kind::Lock: return LockCountText;
        case Kind::Frost: return FrozenCountText;
        case Kind::Bear: return BearCountText;
        case Kind::Glass: return ShadedPanelText;
        case Kind::Treasure: return treasureText;
        case Kind::Merge: return MergeText;
        case Kind::Character: return CharText;
        case Kind::Colour: break;
    }
    return desc[goal.colour];
}

// This and `TimeNMoveAnim2` call each other, tilting to 6 degrees and back in a two-second cycle
// that goes on until the check here finds no patch.
void WinningConditions::TimeNMoveAnim() {
    if (!MovesNTimepatch) return;
    Tween::rotateTo(*MovesNTimepatch, Axes::onlyZ(swayAngle), {.time = swayTime, .ease = Ease::InOutSine});
    callAfter(swayTime, &WinningConditions::TimeNMoveAnim2);
}

void WinningConditions::TimeNMoveAnim2() {
    Tween::rotateTo(*MovesNTimepatch, Axes::onlyZ(0), {.time = swayTime, .ease = Ease::InOutSine});
    callAfter(swayTime, &WinningConditions::TimeNMoveAnim);
}

// Grows the count to 1.3 and leaves the way back to `afterwards`, which has to bring the scale
// down again or later pulses are ignored.
void WinningConditions::pulse(Label& count, void (WinningConditions::*afterwards)()) {
    // Checks may come faster than a pulse, and starting it over each time would leave the count swollen.
    if (count.object().localScale.x > nearlyAtRest) return;
    Tween::scaleTo(count.object(), pulseScale, {.time = pulseTime, .onComplete = {this, afterwards}});
}

// Returns the label to scale 1, as a pulse needs from its `afterwards`.
void WinningConditions::indicateTime() {
    Tween::scaleTo(timeText->object(), Vec3{1}, {.time = pulseTime});
}

void WinningConditions::indicatemoves() {
    Tween::scaleTo(movesText->object(), Vec3{1}, {.time = pulseTime});
}
