// The road through the four lands. Each stretch of ten levels is one picture, with only its landmark, its signpost and
// its buttons on top. Positions are in pixels from the top left of a sheet that is 1620 wide and 2520 high.
#include <array>
#include <string>

#include "metagame/LController.h"
#include "metagame/LoadThisLevel.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/kit/Showcase.h"
#include "scenes/map/MapParts.h"
#include "services/LightEffect.h"

namespace {

// Depths inside a segment, from back to front. The stretch's picture lies at 0, and the buttons
// come nearest so that neither scenery nor gate can cover them.
constexpr float riverDepth = -0.1f, sceneryDepth = -0.2f, gateDepth = -0.4f, buttonDepth = -1;
// The height on the sheet at which the road crosses a segment's left and right borders. The gate
// and the trophy are placed from it.
constexpr float roadAtEdgeY = 1540;
// In scene units, not pixels, because it goes straight into localPosition.
constexpr float parkedGateY = 20;

/// A stretch's picture leaves out this much sky at the top of the sheet.
constexpr float skyHeight = 600;

// A landmark is drawn 520 * 0.9 = 468 pixels wide. Its pivot lies about 6% of the way up the
// picture, so that a course can name the point where the landmark stands instead of its centre.
constexpr float landmarkWidth = 520, landmarkScale = 0.9f;
constexpr Vec2 landmarkFoot{0.5f, 40.f / 660};

/// One of the courses that the road takes across a picture.
struct Course {
    // The landmark's point is where its foot stands. The stops run along the road from the left
    // border to the right one, and the level buttons are created in that order, so a swap here
    // swaps two levels on the map.
    Vec2 landmark, signpost;
    std::array<Vec2, 10> stops;
};

// clang-format off
constexpr Course rise{{1195, 1530}, {225, 1800},
                      {{{201, 1517}, {370, 1340}, {523, 1155}, {769, 1158}, {897, 1355},
                        {815, 1591}, {854, 1832}, {1080, 1927}, {1306, 1824}, {1435, 1607}}}};
// The stops are those of rise, mirrored and read backwards: x becomes 1620 - x, so the last stop
// of rise at 1435 becomes the first one here at 185. The landmark is mirrored as well (1620 - 1195
// = 425), but the signpost has a place of its own. A change to one of the two courses needs the
// same change in the other to keep them a pair.
constexpr Course dip{{425, 1530}, {990, 1500},
                     {{{185, 1607}, {314, 1824}, {540, 1927}, {766, 1832}, {805, 1591},
                       {723, 1355}, {851, 1158}, {1097, 1155}, {1250, 1340}, {1419, 1517}}}};
// Symmetrical about the middle at x = 810: stops at equal distances from the two ends add up to
// 1620, as in 174 + 1446. The landmark stands in the dip between them.
constexpr Course bowl{{810, 1690}, {245, 1690},
                      {{{174, 1458}, {370, 1363}, {437, 1577}, {489, 1808}, {691, 1928},
                        {929, 1928}, {1131, 1808}, {1183, 1577}, {1250, 1363}, {1446, 1458}}}};
// Also symmetrical about x = 810, but here the road climbs over the landmark instead of passing
// below it.
constexpr Course arch{{810, 1810}, {250, 1420},
                      {{{173, 1617}, {357, 1794}, {487, 1588}, {487, 1318}, {675, 1136},
                        {945, 1136}, {1133, 1318}, {1133, 1588}, {1263, 1794}, {1447, 1617}}}};
// clang-format on

struct Stretch {
    // The picture and the landmark are file names under map/stretches and map/landmarks. The
    // landmark's name also selects its moving parts in bringToLife, so renaming one means changing
    // both places.
    std::string name, picture, landmark;
    const Course& course;
};

struct Land {
    // Completes the name of the level buttons' picture: "town" gives "map/level-town".
    std::string key;
    /// What runs along its left border, and what the gate at its right border announces.
    std::string river, nextLand;
    // This only adds fireflies. The dark sky comes from addSky, which works out the last land's
    // place from distances and doesn't read this table, so moving the dusk to another land means
    // changing both.
    bool atDusk;
    std::array<Stretch, Road::segmentsPerLand> stretches;
};

// In the order of the road, since addRoad turns each entry into a theme in turn. The templates
// keep references to these entries, so the table has to outlive them, which its static storage
// ensures.
const std::array<Land, Road::lands> lands{{
    {.key = "town",
     .river = "map/water-river",
     .nextLand = "Apple Pie\nOrchard",
     .atDusk = false,
     .stretches = {{{"Bakery\nLane", "bakery-lane", "bakery", rise},
                    {"Market\nSquare", "market-square", "clock-tower", bowl},
                    {"Fountain\nPark", "fountain-park", "milk-fountain", arch}}}},
    {.key = "orchard",
     .river = "map/water-river",
     .nextLand = "Frosting\nHills",
     .atDusk = false,
     .stretches = {{{"Windmill\nFields", "windmill-fields", "windmill", dip},
                    {"Apple\nGrove", "apple-grove", "apple-house", bowl},
                    {"Berry\nFarm", "berry-farm", "barn", arch}}}},
    {.key = "frosting",
     .river = "map/milkshake-river",
     .nextLand = "Chocolate\nRiver",
     .atDusk = false,
     .stretches = {{{"Sundae\nSlopes", "sundae-slopes", "sundae", rise},
                    {"Donut\nFair", "doughnut-fair", "doughnut-wheel", arch},
                    {"Cake\nCastle", "cake-castle", "cake-castle", bowl}}}},
    {.key = "chocolate",
     .river = "map/chocolate-river",
     .nextLand = "",
     .atDusk = true,
     .stretches = {{{"Cocoa\nWorks", "cocoa-works", "chocolate-works", dip},
                    {"Truffle\nBay", "truffle-bay", "lighthouse", bowl},
                    {"Lantern\nFeast", "lantern-feast", "chocolate-fountain", arch}}}},
}};

// Turns a place on the sheet, measured from the top left with y downwards, into one measured from
// the segment's middle with y upwards. On a sheet of 1620 by 2520, {1195, 1530} becomes {1195 -
// 810, 1260 - 1530} = {385, -270}.
Vec2 place(Vec2 onSheet) {
    return {onSheet.x - Road::segmentWidth / 2, Ui::tallestScreen.y / 2 - onSheet.y};
}

/// Sets the landmarks going. Positions are in the pixels of their pictures, from the foot.
void bringToLife(const Ui& prop, const std::string& name) {
    // The offsets below are measured on the landmark at its full size, so they shrink with it: the
    // windmill's sails at 380 end up 342 above the foot. A landmark with a name not tested here
    // simply stays still.
    constexpr float scale = landmarkScale;
    if (name == "windmill") keepTurning(prop.picture("map/windmill-sails", Vec2{0, 380} * scale, 440 * scale), -9);
    if (name == "bakery") addChimneySmoke(prop, Vec2{147, 525} * scale, 70);
    if (name == "chocolate-works") addChimneySmoke(prop, Vec2{-120, 550} * scale, 70);
    if (name == "lighthouse")
        prop.picture("ui/glow", Vec2{0, 440} * scale, 420).tinted(Palette::gold.withAlpha(0.5f))->add<LightEffect>();
}

// The picture lacks the top 600 pixels of the sheet. Centred, it would end 300 too high, so it
// moves down by half of what is missing, which brings its lower edge to the bottom of the sheet.
void addScenery(const Ui& segment, const Land& land, const Stretch& stretch) {
    // A little wider than the segment, so that no seam can open.
    segment.picture("map/stretches/" + stretch.picture, {0, -skyHeight / 2}, Road::segmentWidth + 8);

    const Ui scenery = segment.group("Scenery", {}, sceneryDepth);
    const Sprite landmark = scenery.sprite("map/landmarks/" + stretch.landmark, landmarkWidth * landmarkScale);
    bringToLife(scenery.picture(landmark.withPivot(landmarkFoot), place(stretch.course.landmark)), stretch.landmark);
    // The signpost's picture is centred 72 pixels above the course's point, so that point lies
    // lower down on the post.
    scenery.picture("map/signpost", place(stretch.course.signpost) + Vec2{0, 72}, 250)
        .heading(stretch.name, {0, 20}, 35);

    if (!land.atDusk) return;
    scenery.group("Fireflies", {0, -300})
        ->add<ParticleEmitter>(ParticleStyle{.sprites = {scenery.sprite("ui/glow", 44)},
                                             .colours = {Colour::hex(0xfff08a)},
                                             .rate = 7,
                                             .duration = 1,
                                             .loop = true,
                                             .lifetime = {2, 4},
                                             .area = scenery.units({Road::segmentWidth, 1300}),
                                             .speed = {0.05f, 0.2f},
                                             .fadeIn = 0.4f});
}

// Adds both borders to a segment whatever its place in the land. Nothing here knows whether the
// land ends with this segment; until the gate is lowered, its parked height keeps it out of the
// way.
void addBorders(const Ui& segment, const Land& land) {
    constexpr float edge = Road::segmentWidth / 2;
    segment.group("LeftCave", {-edge, 0}, riverDepth).picture(land.river, {0, -300}, 380);

    // The map lowers the gate into place at the end of a land.
    const Ui cave = segment.group("RightCave", {edge, 0}, gateDepth);
    cave->localPosition.y = parkedGateY;
    // On a sheet 2520 high this is 1260 - 1540 = -280, which puts the gate's centre at -280 + 234
    // = -46. The sum leaves out the cave's own height, so gate and trophy meet the road only once
    // the cave is back at y = 0.
    const float roadY = Ui::tallestScreen.y / 2 - roadAtEdgeY;
    // An empty name marks the last land. It gets a trophy just inside its right border instead of
    // a gate.
    if (land.nextLand.empty()) {
        addShowcase(cave, {-80, roadY + 150}, 260).picture("items/trophy", {}, 140);
        return;
    }
    const Ui gate = cave.picture("map/gate", {0, roadY + 234}, 380);
    gate.heading(land.nextLand, {0, 70}, 42).noWiderThan(290);
}

// The same button is built for every level: the number is left blank, and the three stars and the
// lock are all there. The component comes last, when the children it may need already exist.
void addLevelButton(const Ui& segment, const Land& land, Vec2 at) {
    const Ui button = segment.group("Level", at, buttonDepth).pressable({176, 170});
    button.picture("map/level-plate", {0, -4}, 180);
    button.picture("map/level-" + land.key, {0, -4}, 170).named("Level_Icon");
    button.title("", {0, 4}, 58).named("Lev_No").noWiderThan(104);
    button.picture("ui/star_on", {-50, -56}, 60).turned(14).named("Star1");
    button.picture("ui/star_on", {0, -70}, 60).named("Star2");
    button.picture("ui/star_on", {50, -56}, 60).turned(-14).named("Star3");
    button.picture("items/lock", {56, -44}, 58).named("Lock");
    button->add<LoadThisLevel>();
}

/// Each copy is the land's next stretch.
Template segmentOf(const Land& land) {
    // The count lives in the lambda, so every instantiation moves it on, whoever asks for it: with
    // three stretches, the copies get 0, 1, 2 and then 0 again. Copies must therefore be made in
    // road order, and an extra one would shift the pictures and courses of those after it.
    return {"Segment", [&land, made = std::size_t{0}](SceneObject& object) mutable {
                const Ui segment = Ui::onMap(object);
                const Stretch& stretch = land.stretches[made++ % land.stretches.size()];
                addScenery(segment, land, stretch);
                addBorders(segment, land);
                for (const Vec2& stop : stretch.course.stops) addLevelButton(segment, land, place(stop));
            }};
}

}  // namespace

void addRoad(MapScene& scene) {
    const Ui road = Ui::onMap(scene.root).group("Road");
    auto& map = road->add<LController>();
    for (const Land& land : lands) map.Themes.push_back(segmentOf(land));

    // This already uses up the first land's first stretch, so the next copy from this template is
    // its second. The new segment has to go into pieces, because the map did not make it itself.
    SceneObject& first = map.Themes.front().instantiate(&road.object());
    // Nothing lies to the left of the first segment, so it has no river to cross there.
    first.child("LeftCave")->setActive(false);
    map.pieces = {first};
    // Both are one segment's width, because the first segment's middle is at x = 0 and the next
    // one's lies a full width further on.
    map.PathStartVal = map.PathDistance = road.units(Road::segmentWidth);
    // How far the camera can move from a segment's middle before a screen of the full design width
    // would show what lies beyond its border. Its negative is the leftmost camera position, where
    // the view meets the start of the road.
    map.CameraOccupancy = road.units((Road::segmentWidth - Ui::tallestScreen.x) / 2);
    map.MinVal = -map.CameraOccupancy;
    map.levelCam = scene.camera;
    map.Header = scene.header;
    // A name that isn't in the header yet is skipped without a word. SpinWheelBtn is created by
    // addWheel, so that has to run before addRoad for the button to be in the list.
    for (const char* name : {"LivesButton", "Setting_Btn", "SpinWheelBtn", "DailyChallenge"})
        if (SceneObject* button = scene.header->descendant(name)) map.pageButtons.emplace_back(button);
    map.MovingIcon1 = addMarker(scene);
}
