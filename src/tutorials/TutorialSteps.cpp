/*
 * Holds the guided tutorial as data: one table of numbered steps and two tables that say which
 * step opens a sequence. Small helpers build the parts that steps share, such as places, frames
 * and highlighted cells. findTutorialOpening gives the first step number, tutorialStep turns a
 * number into its description, and isLastTutorialStep tells where a sequence ends. The tables are
 * built on first use and stay unchanged, so the pointers and references handed out remain valid.
 */
#include "tutorials/TutorialSteps.h"

#include <map>
#include <set>

namespace {

using Step = TutorialStep;
using Place = Step::Place;
using Message = Step::Message;
using Arrow = Step::Arrow;
using Frame = Step::Frame;
using Swap = Step::Swap;
using Highlight = Step::Highlight;
using Ending = Step::Ending;

constexpr float arrowDepth = -8.893459f;
constexpr float frameDepth = -2;
constexpr float boxDepth = -5.721752f;
// How far an arrow swings. The sign sets the direction along its axis: step 42 asks for a slide
// from row 7 down to row 6 and uses -bob on "y".
constexpr float bob = 3.5f;

// Leaving z out gives arrowDepth, while passing {} gives an empty z. The two are not the same, so
// steps 12 and 13 pass {} on purpose to leave the depth of their messages unset.
Place world(float x, float y, std::optional<float> z = arrowDepth) {
    return {{x, y, z}, Space::World};
}

Place local(float x, float y, std::optional<float> z = arrowDepth) {
    return {{x, y, z}, Space::Local};
}

Message object(std::size_t index, std::optional<Place> place = {}) {
    return {Message::Object, index, place};
}

Message box(std::size_t index, Place place) {
    return {Message::Box, index, place};
}

// For two cells side by side in one row, such as {6, 2} and {7, 2} in step 44.
Frame across(float x, float y) {
    return {{x, y, frameDepth}, 0};
}

// For two cells one above the other in a column, turned by 90 degrees.
Frame upright(float x, float y) {
    return {{x, y, frameDepth}, 90};
}

// Keeps the order given, which matters because a step's `nearest` list refers to these entries by
// position. The layer stays at its default, Piece.
std::vector<Highlight> pieces(std::initializer_list<Cell> cells) {
    std::vector<Highlight> highlights;
    for (const Cell cell : cells) highlights.push_back({cell});
    return highlights;
}

/// A box in the middle of the screen, with the OK button at its corner.
Step notice(std::size_t boxIndex, Ending ending, float delay = 0) {
    // The button stands 4 to the right of the box's place and 4 below it, in the same local space.
    // A box that is moved needs its button moved by the same amount.
    Step step{.message = box(boxIndex, local(-42, 0, 0)), .okPlace = local(-38, -4, -1), .ending = ending};
    // The message was set just above, so the optional can be written through here.
    step.message->delay = delay;
    return step;
}

/// A closing message about the obstacle in one cell.
Step obstacleNotice(std::size_t objectIndex, std::initializer_list<Highlight::Layer> layers) {
    constexpr Cell obstacle{3, 4};
    Step step{.message = object(objectIndex), .okPlace = world(0.354f, 2.36f, -8), .ending = Ending::Marker};
    // One entry per layer, all for the same cell: step 18 highlights {3, 4} twice, once for its
    // piece and once for its back panel.
    for (const Highlight::Layer layer : layers) step.cells.push_back({obstacle, layer});
    return step;
}

/// One of three swaps, side by side, that each bring row 6 down to row 5.
Step swapDown(std::size_t boxIndex, int column, float arrowX, float frameX) {
    // For column 1 this asks for {1, 6} to go to {1, 5} and highlights rows 3 to 6 of that column.
    // The arrow and frame positions are passed in separately, so they have to be changed together
    // with the column.
    return {.message = box(boxIndex, world(0.15f, 9.64f, boxDepth)),
            .arrow = Arrow{3, local(arrowX, 3.9f), "y", -bob},
            .frame = upright(frameX, 0.2f),
            .swap = Swap{{column, 6}, {column, 5}},
            .cells = pieces({{column, 4}, {column, 5}, {column, 6}, {column, 3}})};
}

// The keys need not be contiguous, and their order here has no effect. Within a step the named
// members must follow the order of declaration in TutorialStep, or the initializer does not
// compile.
std::map<int, Step> allSteps() {
    std::map<int, Step> steps;

    // Level 1
    steps[0] = {.message = Message{.kind = Message::Object, .index = 1, .scale = 2.3f},
                .arrow = Arrow{{}, world(-2.3f, -3.8f), "x", bob},
                .frame = Frame{{-1.17f, -2.34f, arrowDepth}, 0},
                .swap = Swap{{2, 2}, {3, 2}},
                .cells = pieces({{2, 2}, {3, 2}, {3, 3}, {3, 4}}),
                .nearest = {0, 1, 2, 3}};
    // This step has no swap, so SwapMarker leaves its outline and hand alone. The arrow has no bob
    // axis either and keeps a distance of 0.
    steps[1] = {.message = object(1), .arrow = Arrow{{}, world(-2.907794f, -3.654594f)}};

    // Level 2
    steps[42] = {.message = object(2, local(0, 1.91f, 0)),
                 .arrow = Arrow{2, local(-46.8f, 7.8f), "y", -bob},
                 .frame = upright(-5, 1.5f),
                 .swap = Swap{{2, 7}, {2, 6}},
                 .cells = pieces({{1, 6}, {2, 7}, {3, 6}, {4, 6}, {2, 6}}),
                 .nearest = {1, 4},
                 .untouchable = Cell{1, 6}};
    steps[43] = {.message = object(7, local(0, 0.8f, 0)),
                 .arrow = Arrow{2, local(-46.8f, 4.3f), "y", -bob},
                 .frame = upright(-5, -1.23f),
                 .swap = Swap{{2, 6}, {2, 5}},
                 .cells = pieces({{1, 5}, {2, 5}, {3, 5}, {2, 6}}),
                 .nearest = {1}};
    steps[44] = {.message = box(9, world(0, 4.3f, -1.7f)),
                 .arrow = Arrow{1, local(-39, -7.2f), "x", bob},
                 .frame = across(4.74f, -6.06f),
                 .swap = Swap{{6, 2}, {7, 2}},
                 .cells = pieces({{7, 1}, {7, 2}, {7, 3}, {7, 0}, {6, 2}}),
                 .nearest = {1, 4},
                 .untouchable = Cell{7, 3}};
    // hiddenBox names box 9, the one that step 44 puts up as its message.
    steps[45] = {.message = object(7, local(0, 4.3f, 0)),
                 .arrow = Arrow{3, local(-31.3f, -12.35f), "x", -bob},
                 .frame = across(5.05f, -10.95f),
                 .swap = Swap{{7, 0}, {6, 0}},
                 .cells = pieces({{4, 0}, {5, 0}, {7, 0}, {6, 0}}),
                 .hiddenBox = 9};
    steps[46] = {.ending = Ending::Silent};

    // Level 3
    steps[7] = {.message = object(6, local(0, 8.22f, 0)),
                .arrow = Arrow{0, world(-1.2f, -9), "y", bob},
                .frame = upright(-2.48f, -8.64f),
                .swap = Swap{{3, 2}, {3, 3}},
                .cells = pieces({{3, 5}, {3, 4}, {3, 3}, {3, 2}, {4, 3}, {5, 3}}),
                .nearest = {3, 2},
                .secondBackdrop = true};

    // Level 4
    steps[38] = {.message = box(8, local(-42.1f, -5.2f, boxDepth)),
                 .arrow = Arrow{3, local(-46.2f, 4), "y", -bob},
                 .frame = upright(-7.45f, 0.3f),
                 .swap = Swap{{1, 6}, {1, 5}},
                 .cells = pieces({{1, 6}, {1, 5}})};
    // Same box as step 38, given a new place and depth for the second swap.
    steps[39] = {.message = box(8, local(-42.35f, -2.8f, -1.721752f)),
                 .arrow = Arrow{3, local(-31.3f, -11.1f), "x", -bob},
                 .frame = across(4.93f, -9.7f),
                 .swap = Swap{{7, 0}, {6, 0}},
                 .cells = pieces({{6, 0}, {7, 0}})};
    steps[40] = {.ending = Ending::Silent};

    // Level 5
    steps[12] = {.message = object(9, local(0, 7.27f, {})),
                 .arrow = Arrow{0, world(-1.07f, -8.38f), "y", bob},
                 .frame = upright(-2.44f, -7.15f),
                 .swap = Swap{{3, 3}, {3, 2}},
                 .cells = pieces({{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {3, 3}}),
                 .nearest = {5, 2},
                 .secondBackdrop = true};
    steps[13] = {.message = object(11, local(0, 7, {})),
                 .arrow = Arrow{3, world(0.8f, -6.1f), "x", -bob},
                 .frame = across(-5, -4.8f),
                 .swap = Swap{{3, 2}, {2, 2}},
                 .cells = pieces({{3, 2}, {2, 2}})};
    // Has no message of its own; the one that follows comes from closingTutorialStep().
    steps[14] = {.ending = Ending::Interlude};

    // Levels 6, 7, 10, 18 and 27
    steps[17] = {.message = object(17), .okPlace = world(6.4f, 1.1f, -8), .ending = Ending::Marker};
    steps[16] = {.message = object(14, local(0, 3, {})),
                 .cells = pieces({{3, 4}}),
                 .okPlace = local(-43.4f, -11.3f, -4),
                 .ending = Ending::Marker};
    steps[18] = obstacleNotice(18, {Highlight::Piece, Highlight::BackPanel});
    steps[19] = obstacleNotice(15, {Highlight::FrontPanel});
    steps[20] = obstacleNotice(16, {Highlight::FrontPanel});

    // Tutorial 2
    steps[26] = notice(0, Ending::GoesOn);
    steps[27] = swapDown(1, 1, -46.5f, -7.5f);
    steps[28] = swapDown(10, 2, -44, -5);
    steps[29] = swapDown(11, 4, -40, 0);
    steps[30] = {.message = box(2, world(0.15f, 9.64f, boxDepth)),
                 .arrow = Arrow{3, local(-39.2f, -3.64f), "x", -bob},
                 .frame = across(-2.75f, -2.21f),
                 .swap = Swap{{4, 3}, {3, 3}},
                 .cells = pieces({{4, 3}, {3, 3}, {2, 3}, {1, 3}})};
    steps[31] = notice(3, Ending::Marker, 0.1f);

    // Tutorials 3 to 6
    steps[33] = notice(4, Ending::Marker);
    steps[34] = notice(5, Ending::Marker);
    steps[35] = notice(6, Ending::Marker);
    steps[36] = notice(7, Ending::Marker);
    return steps;
}

}  // namespace

// With showhelp 1 the level number is looked up, otherwise showhelp itself and the level is
// ignored. So showhelp 1 on level 3 gives step 7 with a chime, showhelp 4 gives step 34 on any
// level, and showhelp 0 gives null.
const TutorialOpening* findTutorialOpening(int showhelp, int level) {
    static const std::map<int, TutorialOpening> byTutorial{{2, {26}}, {3, {33}}, {4, {34}}, {5, {35}}, {6, {36}}};
    static const std::map<int, TutorialOpening> byLevel{
        {1, {0, true}},  {2, {42, true}},  {3, {7, true}}, {4, {38}},  {5, {12, true}}, {6, {17}},
        {7, {16, true}}, {10, {18, true}}, {18, {19}},     {27, {20}}, {105, {36}}};

    const auto& openings = showhelp == 1 ? byLevel : byTutorial;
    const auto found = openings.find(showhelp == 1 ? level : showhelp);
    return found == openings.end() ? nullptr : &found->second;
}

const TutorialStep& tutorialStep(int number) {
    static const std::map<int, Step> steps = allSteps();
    // A static object, because the function returns a reference that must outlive the call.
    static const Step empty;
    const auto found = steps.find(number);
    return found == steps.end() ? empty : found->second;
}

// Kept outside the numbered table, so no step number leads to it.
const TutorialStep& closingTutorialStep() {
    static const Step step{.message = object(10, local(0, 5, {})), .okPlace = world(0, -6, -8)};
    return step;
}

bool isLastTutorialStep(int number) {
    // Level 3 opens on step 7, so its sequence has a single step, while level 1 opens on 0 and
    // ends with 1. Step 31 is not listed; it carries Ending::Marker instead.
    static const std::set<int> last{1, 7, 11, 17, 19, 21, 23, 25};
    return last.contains(number);
}
