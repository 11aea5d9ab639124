/*
 * Builds the friends' strip for the map and game scenes, and the beaten friend's pop-up for the
 * game alone. The strip takes one tile builder as a template and is seen through a camera of its
 * own, which covers a band near the foot of the screen. The pop-up is laid out hidden with its
 * scores blank, then handed both to its own component and to the scene's LcAnim. No score is
 * loaded or compared here: the code wires labels, renderers and objects to the components that
 * take them.
 */
#include "Settings.h"
#include "goals/LcAnim.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/Camera.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/Ui.h"
#include "scenes/map/MapScene.h"
#include "scenes/social/Social.h"
#include "scenes/social/SocialLayers.h"
#include "social/LcFBShare.h"
#include "social/LevelTile.h"
#include "social/SliderControlHorizontal.h"
#include "social/StarsSync.h"
#include "social/randomFBPopup.h"
#include "social/scoreLoaderScript.h"

namespace {

// The strip has a small world of its own, in which tiles are 4 units apart and the first three rest at x = 8, 12, 16.
constexpr float stripPixelsPerUnit = 84;
// At 84 pixels to a unit, the 1080-pixel band shows about 12.9 units, from x = 5.6 to 18.4, so the
// first three tiles fit whole.
constexpr Vec3 stripViewCentre{12, 0.77f, 0};
constexpr Vec2 designScreen{1080, 1920};
constexpr Bounds stripOnScreen{{540, 225}, {1080, 190}};  // from the bottom left
constexpr int mostFriendsShown = 20;

struct Portrait {
    Ui background, face;
};

Portrait addPortrait(const Ui& parent, Vec2 at, float size, std::string_view plate = "ui/round_blue") {
    // The face is four fifths of the plate and a little above its middle: on a plate of 100 it
    // measures 80 and sits 4 higher.
    return {parent.picture(plate, at, size), parent.picture("friends/face", at + Vec2{0, size * 0.04f}, size * 0.8f)};
}

void buildTile(SceneObject& root) {
    const Ui tile(root, stripPixelsPerUnit);
    tile.panel("ui/bubble", {}, {320, 140});
    const Portrait portrait = addPortrait(tile, {-92, 2}, 100);

    LevelTile& parts = root.add<LevelTile>();
    parts._profilePicBG = portrait.background.renderer();
    parts._profilePic = portrait.face.renderer();
    parts._name = tile.text("", {52, 28}, 36, 0).noWiderThan(170).label();
    parts._score = tile.heading("", {52, -18}, 42, Palette::berry).noWiderThan(170).label();
}

void addFriendsStrip(SceneObject& root) {
    SceneObject& holder = root.addChild("FriendsStrip");
    holder.layer = friendsLayer.layer;
    holder.add<scoreLoaderScript>().noOfItems = mostFriendsShown;

    Camera& camera = holder.addChild("ScrollCamera", stripViewCentre).add<Camera>();
    camera.layerMask = 1U << friendsLayer.layer;
    camera.order = friendsLayer.cameraOrder;
    camera.viewport = Bounds{stripOnScreen.centre / designScreen, stripOnScreen.size / designScreen};
    // Half the band's height in units: 190 / 2 / 84 is about 1.13. It has to change along with the
    // viewport, or a tile would no longer be drawn at 84 pixels to a unit.
    camera.orthographicSize = stripOnScreen.size.y / 2 / stripPixelsPerUnit;

    SceneObject& slider = holder.addChild("LevelSlider");
    SliderControlHorizontal& strip = slider.add<SliderControlHorizontal>();
    strip.sliderpage = slider;
    strip.ScrollCamera = camera;
    strip.refObj = {"FriendTile", buildTile};

    // One gap more than there are tiles: 21 gaps of 4 units make 84, and a box centred at 42 then
    // runs from x = 0 to 84.
    const float length = strip.gapBetween * (mostFriendsShown + 1);
    SceneObject& grip = slider.addChild("FriendsGrip", {length / 2, 0.4f, 0});
    grip.tag = "BackendProfile";
    grip.add<BoxCollider>(Vec2{length, 2});
}

/// One of the two scores that the pop-up compares, under its owner's portrait and name.
struct Contender {
    Label& name;
    Label& score;
};

Contender addContender(const Ui& card, float x, const std::string& name, std::string_view plate) {
    const Ui column = card.group("Contender", {x, 0});
    column.panel("ui/inset", {}, {350, 460});
    addPortrait(column, {0, 95}, 220, plate);
    return {column.text(name, {0, -65}, 46, 0).noWiderThan(310).label(),
            column.heading("", {0, -145}, 66, Palette::berry).noWiderThan(310).label()};
}

void addBeatenFriendPopup(GameScene& scene) {
    constexpr float overTheLevelPages = -32;
    const Ui screen = Ui::inGame(scene.root).group("FBpopup", {}, overTheLevelPages).hidden();
    screen.backdrop("FBpopupBackdrop", 0.85f);

    const Ui card = screen.dialog("Well baked!", {0, 40}, {900, 1040});
    card.text("You have beaten a friend's score!", {0, 350}, 50);
    const Ui scores = card.group("Scores", {0, 30});
    const Contender player = addContender(scores, -195, "You", "ui/round_green");
    // The friend's name starts blank, and its label goes to the pop-up as beatedName. The player's
    // own name is fixed, so that label is not passed on.
    const Contender beaten = addContender(scores, 195, "", "ui/round_blue");
    scores.picture("items/trophy", {-320, 195}, 130).turned(12);

    LcFBShare& popup = screen->add<LcFBShare>();
    popup.FbPopup = card;
    popup.FbBt = screen.group("ShareButton");  // there is nowhere to share to
    // It comes to rest at scale 2, so it is laid out at half size; its place is halved with it.
    popup.CloseBtn = Ui(screen.object(), 2 * Ui::gamePixelsPerUnit).button("FBpopup_close", "Continue", {0, -600});
    popup.MyscoreTxt = player.score;
    popup.FrndScoreText = beaten.score;
    popup.beatedName = beaten.name;
    popup.pushAddress = Settings::pushAddress;
    // LcAnim gets the whole hidden group with its backdrop, whereas FbPopup above is the card
    // alone.
    scene.root.getInChildren<LcAnim>()->FBpopup = screen;
}

}  // namespace

void addSocial(MapScene& scene) {
    addFriendsStrip(scene.root);
    // Last in the scene, so that the lives have been counted when it starts.
    SceneObject& greeter = scene.root.addChild("MapArrival");
    greeter.add<StarsSync>();
    greeter.add<randomFBPopup>();
}

void addSocial(GameScene& scene) {
    addFriendsStrip(scene.root);
    addBeatenFriendPopup(scene);
}
