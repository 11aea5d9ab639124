#include "scenes/StartScene.h"

#include "board/DruskLevelParserXML.h"
#include "platform/render/Camera.h"
#include "scenes/kit/Stage.h"
#include "scenes/kit/Ui.h"
#include "scenes/social/Social.h"
#include "services/CoinNotice.h"
#include "services/DontDestroy.h"
#include "services/FadeImage.h"
#include "services/ListenerClass.h"
#include "services/StoreManager.h"
#include "services/Wait.h"

namespace {

constexpr int overlayCameraOrder = 100;

/// The bakery's wrapping paper with its label: the first thing seen, and what hides each change of scene.
void addWrappingPaper(const Ui& screen) {
    screen.picture("cover/wrapper", {}, Ui::tallestScreen.x);
    screen.picture("cover/doily", {}, 860);
    screen.picture("title/logo", {0, 10}, 800);
}

/// An object that the overlay's camera sees, whichever parent it ends up with.
Ui addOverlayObject(SceneObject& root, std::string name, float depth) {
    const Ui object = Ui::onMap(root).group(std::move(name), {}, depth);
    object->layer = Stage::overlayLayer;
    return object;
}

void addOverlayCamera(SceneObject& root) {
    const Ui object = addOverlayObject(root, "OverlayCamera", 0);
    object->add<DontDestroy>();
    auto& camera = object->add<Camera>();
    camera.fixedHalfWidth = object.units(Ui::tallestScreen.x / 2);
    camera.order = overlayCameraOrder;
    camera.layerMask = 1U << Stage::overlayLayer;
}

void addCover(SceneObject& root) {
    const Ui cover = addOverlayObject(root, "FadeImage", -2).pressable(Ui::tallestScreen);
    addWrappingPaper(cover);
    cover->add<FadeImage>();
}

void addCoinNotice(SceneObject& root) {
    const Ui holder = addOverlayObject(root, "CoinNotice", -1);
    holder->add<DontDestroy>();
    const Ui note = holder.panel("ui/bubble", {0, 60}, {800, 210});
    note.picture("items/coins", {-280, 6}, 150);
    note.heading("Not enough coins", {74, 4}, 62, Palette::berry).noWiderThan(540);
    holder->add<CoinNotice>().note = note;
}

}  // namespace

void buildStartScene(SceneObject& root) {
    Stage::addCamera(root, Ui::mapPixelsPerUnit);
    addWrappingPaper(Ui::onMap(root).group("Splash"));

    root.addChild("Listener").add<ListenerClass>();
    // The wallet comes before the level reader, which asks it where a newer level file would be.
    root.addChild("StoreManager").add<StoreManager>();
    root.addChild("LevelReader").add<DruskLevelParserXML>();
    addOnlineServices(root);

    addOverlayCamera(root);
    addCover(root);
    addCoinNotice(root);

    root.addChild("Wait").add<Wait>();
}
