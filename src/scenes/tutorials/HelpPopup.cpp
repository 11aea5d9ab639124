#include "metagame/SettingPageAnim.h"
#include "platform/render/Camera.h"
#include "scenes/game/BoardParts.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/Mascot.h"
#include "scenes/kit/Showcase.h"
#include "scenes/map/MapScene.h"
#include "scenes/tutorials/Tutorials.h"
#include "tutorials/HelpManager.h"

namespace {

constexpr float waitingX = 30;
constexpr float popupDepth = GameDepth::pages - 4;
constexpr int bookLayer = 6, bookCameraOrder = 2;

/// One of them looks out over the card.
std::vector<Ref<SceneObject>> addOnlookers(const Ui& panel) {
    constexpr float y = 700;
    const Ui behindCard = panel.group("Onlookers");
    std::vector<Ref<SceneObject>> onlookers;
    for (const auto& [x, mood] : {std::pair{-190.f, Mascot::Mood::Happy}, {190.f, Mascot::Mood::Cheering}}) {
        const Mascot mascot = Mascot::posed(behindCard, {x, y}, 270, mood);
        keepFloating(mascot.bun, 14, 1.6f);
        onlookers.push_back(mascot.figure);
    }
    return onlookers;
}

void addPopup(const Ui& screen) {
    const Ui tint = screen.group("HelpTint", {}, popupDepth + 1).backdrop("HelpBackdrop", 0.72f).hidden();
    const Ui panel = screen.group("HelpPanel", {waitingX * Ui::gamePixelsPerUnit, 0}, popupDepth);
    auto& popup = panel->add<HelpManager>();
    popup.HelpTemplates = helpTemplates();
    popup.CurrentHelpNo = 1;
    popup.Tint = tint;
    popup.levelchar = addOnlookers(panel);

    panel.card({0, -20}, {1000, 1160});
    const Ui background = panel.group("HelpBG");
    addHelpTitle(background, "How to Play");
    addDemonstrationTray(background);
    popup.HelpBG = background;

    // In front of the pages, which are added later.
    panel.group("Controls", {}, -1).plainButton("Help_Continue", "Continue", {0, -590})->add<HelpContinue>();
}

}  // namespace

void addHelpTitle(const Ui& page, const char* title) {
    page.ribbon(title, {0, 540});
}

void addHelpPopup(GameScene& scene) {
    addPopup(Ui::inGame(scene.root));
}

// The book stays at the origin, in the game scene's units, wherever the map has scrolled to.
void addHelpBook(MapScene& scene) {
    const Ui book = Ui::inGame(scene.root).group("HelpBook");
    book->layer = bookLayer;
    addPieceKinds(book.object());
    addBoardEffects(book.object());

    const Ui view = book.group("HelpCam");
    auto& camera = view->add<Camera>();
    camera.fixedHalfWidth = view.units(Ui::tallestScreen.x / 2);
    camera.order = bookCameraOrder;
    camera.layerMask = 1u << bookLayer;
    // It keeps the map from being pressed while the panel slides in and out.
    view.group("HelpShield").pressable(Ui::tallestScreen);
    view.hidden();
    scene.pages->getInChildren<SettingPageAnim>()->HelpCam = view;

    addPopup(book);
}
