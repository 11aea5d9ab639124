// The pages of the help pop-up: sixteen demonstrations, then ten lessons that each introduce something new on the
// board.

#include <fmt/core.h>

#include "goals/PopIn.h"
#include "platform/render/Clip.h"
#include "scenes/game/Characters.h"
#include "scenes/kit/Showcase.h"
#include "scenes/tutorials/Diagram.h"
#include "scenes/tutorials/Tutorials.h"
#include "tutorials/DemonstrationView.h"
#include "tutorials/Help.h"

namespace {

constexpr Vec2 picturePlace{0, 50};
constexpr Vec2 captionPlace{0, -385};

// The tray behind the demonstrations and the window that clips them share this size and
// picturePlace; both must change together or the picture would no longer fill its tray.
constexpr Vec2 windowSize{780, 600};
constexpr float closestView = 1.9f;
// A demonstration's own measures: it has 5 by 4 cells, and its pieces lie a unit behind it.
constexpr float cellPitch = 2.25f * Ui::gamePixelsPerUnit;
// The lower left cell, since addFloor counts rows upwards. Across, the middle of five columns
// falls at -4.5 + 2 * 2.25 = 0. Upwards, the four rows run from -4.25 to 2.5, so the board's
// middle lies 0.875 units below the origin.
constexpr Vec2 firstCell = Vec2{-4.5f, -4.25f} * Ui::gamePixelsPerUnit;
// Farther back than the pieces, which lie at 1, so that the floor stays behind them.
constexpr float floorDepth = 1.5f;

// The pop-up sets a lesson this much lower than a demonstration.
constexpr float lessonDrop = 5.67f * Ui::gamePixelsPerUnit;

// The place in the array counts: it gives the page its number, so a new entry in the middle would
// renumber all that follow, the lessons included.
struct Demonstration {
    HelpOf kind;
    int colour;
    const char *heading, *caption;
};

// The first levels show them in the order 1; 2, 7, 3, 8, 11; 4, 9, 5, 9; 6, 10, 14, 15, 16.
constexpr Demonstration demonstrations[] = {
    {HelpOf::THREE_MATCH, 3, "Three of a kind", "Slide a flumber to line up three of a kind, across or down."},
    {HelpOf::HORIZONTAL, 0, "Four in a column", "Four in a column make a flumber with stripes across it."},
    {HelpOf::VERTICAL, 2, "Four in a row", "Four in a row make a flumber with upright stripes."},
    {HelpOf::T_SHAPE, 1, "Five in a T", "Match five in the shape of a T to make a bomb."},
    {HelpOf::L_SHAPE, 1, "Five in an L", "Five in the shape of an L make a bomb too."},
    {HelpOf::FIVEPOWER, 4, "Five in a line", "Line up five of a kind to bake a Color Cake."},
    {HelpOf::HORIZONTAL_USE, 0, "Clear a row", "Match a flumber with stripes across it to clear its whole row."},
    {HelpOf::VERTICAL_USE, 2, "Clear a column", "Match a flumber with upright stripes to clear its whole column."},
    {HelpOf::TORL_USE, 1, "Boom!", "Match a bomb with two of its color to blast the flumbers around it."},
    {HelpOf::FIVEPOWER_USE, 4, "The Color Cake", "Swap it with any flumber to clear all of that color."},
    {HelpOf::HORIZ_VERT_MERGE, 3, "Stripes and stripes",
     "Swap two striped flumbers to clear a row and a column at once."},
    {HelpOf::HORIZ_T_MERGE, 5, "Bomb and stripes", "Swap a bomb with a striped flumber to sweep three rows."},
    {HelpOf::VERT_T_MERGE, 5, "Bomb and stripes", "Swap a bomb with a striped flumber to sweep three columns."},
    {HelpOf::FIVE_H_MERGE, 0, "Cake and stripes",
     "Swap these two, and every flumber of that color gets stripes and fires."},
    {HelpOf::FIVE_V_MERGE, 2, "Cake and stripes", "It works just as well with upright stripes."},
    {HelpOf::FIVE_T_MERGE, 1, "Cake and bomb", "Swap these two, and every flumber of that color turns into a bomb!"},
};

// A lesson shows either its diagram or its own picture. When addPicture is set the diagram is
// never read and may stay empty; otherwise it needs at least one row.
struct Lesson {
    const char *title, *heading, *caption;
    Diagram diagram;
    /// For what cannot be shown in cells.
    void (*addPicture)(const Ui& place) = nullptr;
};

void addCagedFox(const Ui& place) {
    addShowcase(place, {}, 620);
    addRescuePortrait(place, {0, -230});
}

void addClock(const Ui& place) {
    addShowcase(place, {}, 620);
    keepFloating(place.picture("items/clock", {0, -10}, 360), 20, 1);
}

// Numbers 17 to 26.
const Lesson lessons[] = {
    {"Thick Layers",
     "One layer at a time",
     "Darker chocolate and glass need more than one hit. Keep at them!",
     {"Q>R>r>.", "       ", "H>G>g>."}},
    {"Cherry Pie",
     "From fruit to pie",
     "Matched cherries turn into jam. Match three jars to bake a pie.",
     {"ccc>j", "     ", "jjj>p"}},
    {"Jelly Mice",
     "Catch the climbers",
     "Line up a mouse with two flumbers of its color to catch it.",
     {"121 121", "0m0>***", "232 232"}},
    {"Rescue",
     "A cub in trouble",
     "The gummy bear has caged a fox cub! Matched flumbers fly at him until he melts.",
     {},
     addCagedFox},
    {"Countdowns",
     "Watch the number",
     "Clear these flumbers like any other, but do it before they count down to zero.",
     {"030 030", "1t1>***", "242 242"}},
    {"Pinwheel",
     "The rarest sweet",
     "One swap sets it off, so save it for when you need it most.",
     {"012 ***", "3w0>***", "124 ***"}},
    {"Frozen Bears",
     "Break the ice",
     "Match next to a bear to crack its ice. Free every bear to win!",
     {"2b1 2B1", "333>***", "104 104"}},
    {"Chocolate",
     "Break the blocks",
     "Make a match next to a chocolate block to break it. Break them all to win!",
     {"rrr ***", "000>***", "123 123"}},
    {"Beat the Clock",
     "Be quick!",
     "Make as many moves as you like, but reach your goal before time runs out.",
     {},
     addClock},
    {"Portals",
     "In here, out there",
     "Flumbers that fall into a blue portal come out of an orange one.",
     {"3 o", "v v", "i 3"}},
};

void addWords(const Ui& page, const char* heading, const char* caption) {
    page.heading(heading, {0, 415}, 60, Palette::berry).noWiderThan(840);
    page.text(caption, captionPlace, 48, 840);
}

// It reaches beyond the demonstration's cells, so that it fills the window wherever the view comes to rest.
void addFloor(const Ui& stage) {
    // Two extra cells on each side make 9 by 8 tiles. The chequer holds for negative places too:
    // an odd negative sum leaves -1, which is not 0 and so still counts as dark.
    constexpr int columns = 5, rows = 4, margin = 2;
    const Ui floor = stage.group("Floor", firstCell, floorDepth);
    for (int x = -margin; x < columns + margin; ++x)
        for (int y = -margin; y < rows + margin; ++y)
            addFloorTile(floor, Vec2{x, y} * cellPitch, cellPitch, (x + y) % 2 == 0);
}

void dressDemonstration(const Ui& page, const Demonstration& demonstration) {
    addWords(page, demonstration.heading, demonstration.caption);

    // Beams are as long as the real board, and must end at the edge of this one.
    const Ui window = page.group("Window", picturePlace, -2);
    // The clip and the view below are given the same size, converted from pixels to units, so that
    // the view is fitted to just the part that stays visible.
    window->add<Clip>(window.units(windowSize));
    const Ui stage = window.group("Demonstration");
    addFloor(stage);
    // The floor and this component share the stage, so the floor moves and scales with whatever is
    // done to that object.
    auto& help = stage->add<Help>();
    help.HelpType = demonstration.kind;
    help.SlotNum = demonstration.colour;

    auto& view = stage->add<DemonstrationView>();
    view.windowSize = window.units(windowSize);
    view.largestScale = closestView;
}

// The pop-up hides its own title and tray for a lesson.
void dressLesson(const Ui& lowered, const Lesson& lesson) {
    // Raised by as much as the pop-up lowers it, so that the title and words end at the same
    // heights as on a demonstration page.
    const Ui page = lowered.group("Lesson", {0, lessonDrop});
    page->add<PopIn>();
    addHelpTitle(page, lesson.title);
    addWords(page, lesson.heading, lesson.caption);
    page.panel("ui/inset", picturePlace, {880, 620});
    if (lesson.addPicture) return lesson.addPicture(page.group("Picture", picturePlace));

    // Cells shrink only to fit the width: 7 columns give 800 / 7, about 114, while 5 columns or
    // fewer get the full 160. The height is not checked; three rows take at most 480 of the
    // inset's 620, but four rows of 160 would take 640.
    constexpr float room = 800, largestCell = 160;
    const auto columns = static_cast<float>(lesson.diagram.front().size());
    addDiagram(page, picturePlace, std::min(largestCell, room / columns), lesson.diagram);
}

}  // namespace

// Drawn once for the pop-up's background instead of on each page. Lessons bring an inset of their
// own.
void addDemonstrationTray(const Ui& page) {
    addTray(page, picturePlace, windowSize);
}

std::vector<Template> helpTemplates() {
    std::vector<Template> pages;
    // Counts the pages made so far, so it must be called before the new one is in the list: the
    // first is Help1, the demonstrations end at Help16 and the lessons run from Help17 to Help26.
    const auto nextName = [&] { return fmt::format("Help{}", pages.size() + 1); };
    // The builders run later and keep a reference to their entry, not a copy. That holds because
    // both arrays last for the whole run; entries from a local list would be gone by then.
    for (const Demonstration& demonstration : demonstrations)
        pages.emplace_back(
            nextName(), [&demonstration](SceneObject& page) { dressDemonstration(Ui::inGame(page), demonstration); });
    for (const Lesson& lesson : lessons)
        pages.emplace_back(nextName(), [&lesson](SceneObject& page) { dressLesson(Ui::inGame(page), lesson); });
    return pages;
}
