#include "scenes/StartScene.h"

#include "board/DruskLevelParserXML.h"
#include "platform/render/Camera.h"
#include "platform/storage/Prefs.h"
#include "scenes/kit/Mascot.h"
#include "scenes/kit/Stage.h"
#include "scenes/kit/Ui.h"
#include "scenes/social/Social.h"
#include "services/CoinNotice.h"
#include "services/DontDestroy.h"
#include "services/FadeImage.h"
#include "services/ListenerClass.h"
#include "services/MessageButton.h"
#include "services/SaveNotice.h"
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

/// In front of everything, the cover included, since it may come up while the game starts.
void addSaveNotice(SceneObject& root) {
    const Ui holder = addOverlayObject(root, "SaveNotice", -3);
    holder->add<DontDestroy>();
    const Ui page = holder.group("SaveNoticePage");
    page.backdrop("SaveNotice_Backdrop");
    const Ui card = page.dialog("", {0, 40}, {880, 900});
    Mascot::posed(card, {0, 170}, 200, Mascot::Mood::Sad);
    auto& notice = holder->add<SaveNotice>();
    notice.page = page;
    notice.card = card;
    notice.heading = &card.label();
    notice.message = &card.text("", {0, -90}, 48, 720).label();
    auto& button = card.plainButton("SaveNotice_OK", "OK", {0, -320})->add<MessageButton>();
    button.target = holder;
    button.messages = {"Close"};
}

}  // namespace

void buildStartScene(SceneObject& root) {
    Stage::addCamera(root, Ui::mapPixelsPerUnit);
    addWrappingPaper(Ui::onMap(root).group("Splash"));
    // Another copy of the game has the data folder: this one says so, and touches nothing there.
    if (Prefs::problem().trouble == Prefs::Trouble::InUse) {
        addOverlayCamera(root);
        addSaveNotice(root);
        return;
    }

    root.addChild("Listener").add<ListenerClass>();
    // The wallet comes before the level reader, which asks it where a newer level file would be.
    root.addChild("StoreManager").add<StoreManager>();
    root.addChild("LevelReader").add<DruskLevelParserXML>();
    addOnlineServices(root);

    addOverlayCamera(root);
    addCover(root);
    addCoinNotice(root);
    addSaveNotice(root);

    root.addChild("Wait").add<Wait>();
}
