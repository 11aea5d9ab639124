/*
 * Builds the challenge page with its scrolling list, and the button for it in the map's header.
 * The list hangs in a clipped window, where `ChallengeModeCam` sits on an "eye" object and gets a
 * template for rows along with the first row, already placed. `ListWindow` is given both the eye
 * and the list. Row spacing, the first row's place and the eye's start are all derived from
 * `pitch` and `windowSize`, so those must change together with the layout.
 */
#include <algorithm>

#include "metagame/ChallengeModeCam.h"
#include "metagame/DailyChallenge.h"
#include "metagame/ListWindow.h"
#include "metagame/LoadThisLevel.h"
#include "metagame/MetaGame.h"
#include "metagame/TargetBoard.h"
#include "platform/render/Clip.h"
#include "scenes/map/MapParts.h"

namespace {

constexpr int columns = 3;
// From the centre of one button to the next. The press areas of 220 x 250 leave gaps of 30 and 20
// pixels.
constexpr Vec2 pitch{250, 270};
// Not a whole number of rows: the one that is cut off shows that the list scrolls.
constexpr Vec2 windowSize{780, 950};

void addChallengeButton(const Ui& row, Vec2 at) {
    const Ui button = row.group("Challenge", at).pressable({220, 250});
    button.picture("map/level-chocolate", {0, 34}, 210).named("Level_Icon");
    // The padlock is a child of the plate, so whatever switches "Lock" off takes both away.
    button.picture("map/level-plate", {0, 34}, 222).named("Lock").picture("items/lock", {66, 52}, 76);
    button.title("", {0, 44}, 72).named("Lev_No");
    button.strip("ui/pill", {8, -76}, {170, 62});
    button.picture("items/coin", {-62, -76}, 72);
    button.title("", {24, -76}, 40, Palette::gold).named("Coins");
    button->add<LoadThisLevel>().IsChallengeMode = true;
}

// The row object itself stands at `segmentX`. This shift cancels that and puts the middle column
// at `eyeX`, straight before the eye, with the others 250 pixels to either side.
void buildRow(SceneObject& object) {
    const Ui row = Ui::onMap(object).group("Row");
    row->localPosition.x = ChallengeModeCam::eyeX - ChallengeModeCam::segmentX;
    for (int column = 0; column < columns; ++column) addChallengeButton(row, {(column - 1) * pitch.x, 0});
}

void addList(const Ui& window) {
    window->add<Clip>(window.units(windowSize));
    const Ui eye = window.group("ChallengeEye");
    const Ui list = window.group("AllLevels");
    auto& view = list->add<ListWindow>();
    view.eye = eye;
    view.list = list;

    auto& script = eye->add<ChallengeModeCam>();
    script.Themes = {Template("ChallengeRow", buildRow)};
    // Negative, because y points up and the rows follow one another downwards.
    script.PathDistance = -window.units(pitch.y);
    // Half the window less half a row: (950 - 270) / 2 = 340 pixels. With the eye at `MaxVal` the
    // first row lies that far above it, and its upper edge, 135 further up, meets the window's
    // edge at 475.
    script.CameraOccupancy = window.units(windowSize.y - pitch.y) / 2;

    SceneObject& first = script.Themes.front().instantiate(&list.object());
    first.localPosition = {ChallengeModeCam::segmentX, script.MaxVal + script.CameraOccupancy, 0};
    script.pieces = {first};
    script.PathStartVal = first.localPosition.y + script.PathDistance;

    // The list opens with the newest challenge in its second row.
    const int rowsAbove = std::max(0, (MetaGame::unlockedChallenge() - 1) / columns - 1);
    // With challenge 8 unlocked, (8 - 1) / 3 - 1 = 1 row lies above, so the third row, which holds
    // it, appears second. For the first six the result is 0 and the list opens at its top.
    eye->localPosition = {ChallengeModeCam::eyeX, script.MaxVal + rowsAbove * script.PathDistance, 0};
}

void addMapButton(const Ui& header) {
    const Ui place = header.group("ChallengeCorner", MapScene::wheelPlace * Vec2{-1, 1});
    const Ui rays = place.picture("ui/rays", {0, 20}, 300).tinted(Colour::hex(0xfff3a0));
    const Ui button = place.plainRoundButton("DailyChallenge", "items/trophy", {0, 20}, Glaze::Pink, 180);
    auto& script = button->add<DailyChallenge>();
    script.Rays = rays;
    script.DaillyText = place.title("Challenges", {8, -82}, 38).noWiderThan(184);
}

}  // namespace

void addChallenges(MapScene& scene) {
    addMapButton(scene.header);

    const Ui page = scene.pages.group("ChallengeMode");
    page->localScale = {0, 0, 1};
    scene.board.ChallengeMode = page;
    page.dialog("Challenges", {0, -20}, {920, 1320}, "ChallengeClose");
    page.text("Tricky bakes that pay in coins!", {0, 465});
    // The inset is 20 pixels larger than the window and has the same centre, which leaves a border
    // of 10 on every side.
    page.panel("ui/inset", {0, -105}, windowSize + Vec2{20, 20});
    addList(page.group("ChallengeWindow", {0, -105}));
}
