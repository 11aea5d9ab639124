// The road through the four lands. Positions are in the pixels of the ground pictures' sheet: from the top left of a
// segment that is 1620 wide and 2520 high.
#include <array>
#include <vector>

#include "metagame/LController.h"
#include "metagame/LoadThisLevel.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/kit/Showcase.h"
#include "scenes/map/MapParts.h"
#include "services/LightEffect.h"

namespace {

constexpr float riverDepth = -0.1f, sceneryDepth = -0.2f, gateDepth = -0.4f, buttonDepth = -1;
constexpr float roadAtEdgeY = 1540;
constexpr float parkedGateY = 20;

enum Kind { Landmark, House, Tree, Small, KindCount };
/// Every picture of a kind has this size, and stands `footMargin` above its lower edge.
constexpr std::array<Vec2, KindCount> pictureSizes{{{520, 660}, {380, 460}, {280, 380}, {160, 190}}};
constexpr float footMargin = 40;

struct Plot {
    Kind kind;
    Vec2 at;
    float scale;
};

// From the horizon to the foreground, which is also the order in which they are drawn.
constexpr Plot plots[] = {
    {Tree, {560, 935}, 0.42f},   {Tree, {250, 960}, 0.5f},       {House, {800, 965}, 0.5f},
    {House, {420, 975}, 0.5f},   {Tree, {1380, 975}, 0.5f},      {Tree, {950, 990}, 0.55f},
    {Tree, {1050, 1085}, 0.7f},  {Small, {965, 1170}, 0.62f},    {House, {285, 1200}, 0.68f},
    {Small, {640, 1400}, 0.8f},  {Landmark, {1195, 1530}, 0.9f}, {Small, {1110, 1740}, 0.8f},
    {House, {540, 1850}, 0.98f}, {Tree, {260, 1960}, 1},         {Small, {1420, 1980}, 0.95f},
    {Small, {700, 2000}, 0.95f}, {Small, {400, 2290}, 1.1f},     {Small, {1120, 2300}, 1.1f},
    {Tree, {850, 2420}, 1.2f},   {Small, {600, 2470}, 1.3f},     {Tree, {1320, 2490}, 1.2f},
};

constexpr Vec2 levelStops[] = {{201, 1517}, {370, 1340}, {521, 1156},  {767, 1157},  {897, 1353},
                               {815, 1590}, {852, 1830}, {1078, 1927}, {1305, 1825}, {1433, 1609}};

struct Land {
    std::string key;
    /// What runs along its left border, and what the gate at its right border announces.
    std::string river, nextLand;
    /// Its road takes the same bends from the other end.
    bool mirrored;
    bool atDusk;
    /// Each segment starts further down these lists, so that no two look alike.
    std::array<std::vector<std::string>, KindCount> scenery;

    Vec2 place(Vec2 sheet) const {
        return {(mirrored ? -1 : 1) * (sheet.x - Road::segmentWidth / 2), Ui::tallestScreen.y / 2 - sheet.y};
    }
};

const std::array<Land, Road::lands> lands{{
    {.key = "town",
     .river = "map/water-river",
     .nextLand = "Apple Pie\nOrchard",
     .mirrored = false,
     .atDusk = false,
     .scenery = {{{"bakery", "clock-tower", "milk-fountain"},
                  {"cupcake-cottage", "gingerbread-house", "teapot-house", "cupcake-house", "cake-house"},
                  {"round-tree", "lollipop-red", "blossom-tree", "street-lamp"},
                  {"rose-bush", "treat-cart", "flowers"}}}},
    {.key = "orchard",
     .river = "map/water-river",
     .nextLand = "Frosting\nHills",
     .mirrored = true,
     .atDusk = false,
     .scenery = {{{"windmill", "apple-house", "barn"},
                  {"pie-cottage", "jam-house", "honey-house"},
                  {"apple-tree", "orange-tree", "apple-tree", "blossom-tree"},
                  {"apple-basket", "strawberry", "beehive", "berry-bush"}}}},
    {.key = "frosting",
     .river = "map/milkshake-river",
     .nextLand = "Chocolate\nRiver",
     .mirrored = false,
     .atDusk = false,
     .scenery = {{{"sundae", "doughnut-wheel", "cake-castle"},
                  {"igloo", "cupcake-cottage", "cake-house"},
                  {"lollipop-red", "cone-tree", "candy-cane", "lollipop-blue"},
                  {"gumdrops", "meringue", "snowman"}}}},
    {.key = "chocolate",
     .river = "map/chocolate-river",
     .nextLand = "",
     .mirrored = true,
     .atDusk = true,
     .scenery = {{{"chocolate-works", "lighthouse", "chocolate-fountain"},
                  {"mug-house", "chocolate-house", "cocoa-cabin"},
                  {"chocolate-pine", "lantern", "plum-tree"},
                  {"glow-mushrooms", "truffles"}}}},
}};

/// Sets the landmarks going. Positions are in the pixels of their pictures, from the foot.
void bringToLife(const Ui& prop, const std::string& name, float scale) {
    if (name == "windmill") keepTurning(prop.picture("map/windmill-sails", Vec2{0, 380} * scale, 440 * scale), -9);
    if (name == "bakery") addChimneySmoke(prop, Vec2{147, 525} * scale, 70);
    if (name == "chocolate-works") addChimneySmoke(prop, Vec2{-120, 550} * scale, 70);
    if (name == "lighthouse")
        prop.picture("ui/glow", Vec2{0, 440} * scale, 420).tinted(Palette::gold)->add<LightEffect>();
}

void addScenery(const Ui& segment, const Land& land, int variation) {
    const Ui scenery = segment.group("Scenery", {}, sceneryDepth);
    std::array<std::size_t, KindCount> used{};
    for (const auto& [kind, at, scale] : plots) {
        const std::string& name = land.scenery[kind][(variation + used[kind]++) % land.scenery[kind].size()];
        const Vec2 size = pictureSizes[kind];
        const Sprite picture = scenery.sprite("map/props/" + name, size.x * scale);
        bringToLife(scenery.picture(picture.withPivot({0.5f, footMargin / size.y}), land.place(at)), name, scale);
    }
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

void addBorders(const Ui& segment, const Land& land) {
    constexpr float edge = Road::segmentWidth / 2;
    segment.group("LeftCave", {-edge, 0}, riverDepth).picture(land.river, {0, -300}, 380);

    // The map lowers the gate into place at the end of a land.
    const Ui cave = segment.group("RightCave", {edge, 0}, gateDepth);
    cave->localPosition.y = parkedGateY;
    const float roadY = Ui::tallestScreen.y / 2 - roadAtEdgeY;
    if (land.nextLand.empty()) {
        addShowcase(cave, {-80, roadY + 150}, 260).picture("items/trophy", {}, 140);
        return;
    }
    const Ui gate = cave.picture("map/gate", {0, roadY + 234}, 380);
    gate.heading(land.nextLand, {0, 70}, 42).noWiderThan(290);
}

void addLevelButton(const Ui& segment, const Land& land, Vec2 at) {
    const Ui button = segment.group("Level", at, buttonDepth).pressable({176, 170});
    button.picture("map/level-plate", {0, -4}, 180);
    button.picture("map/level-" + land.key, {0, -4}, 170).named("Level_Icon");
    button.title("", {0, 4}, 58).named("Lev_No").noWiderThan(104);
    button.picture("ui/star_on", {-50, -56}, 60).turned(14).named("Star1");
    button.picture("ui/star_on", {0, -70}, 60).named("Star2");
    button.picture("ui/star_on", {50, -56}, 60).turned(-14).named("Star3");
    button->add<LoadThisLevel>();
}

Template segmentOf(const Land& land) {
    return {"Segment", [&land, made = 0](SceneObject& object) mutable {
                const Ui segment = Ui::onMap(object);
                // A little wider than the segment, so that no seam can open.
                segment.picture("map/" + land.key + "-ground", {0, -390}, Road::segmentWidth + 8);
                addScenery(segment, land, made++);
                addBorders(segment, land);
                constexpr int stops = std::size(levelStops);
                for (int i = 0; i < stops; ++i)
                    addLevelButton(segment, land, land.place(levelStops[land.mirrored ? stops - 1 - i : i]));
            }};
}

}  // namespace

void addRoad(MapScene& scene) {
    const Ui road = Ui::onMap(scene.root).group("Road");
    auto& map = road->add<LController>();
    for (const Land& land : lands) map.Themes.push_back(segmentOf(land));

    SceneObject& first = map.Themes.front().instantiate(&road.object());
    first.child("LeftCave")->setActive(false);
    map.pieces = {first};
    map.PathStartVal = map.PathDistance = road.units(Road::segmentWidth);
    map.CameraOccupancy = road.units((Road::segmentWidth - Ui::tallestScreen.x) / 2);
    map.MinVal = -map.CameraOccupancy;
    map.levelCam = scene.camera;
    map.Header = scene.header;
    map.MovingIcon1 = addMarker(scene);
}
