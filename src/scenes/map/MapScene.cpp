#include "scenes/map/MapScene.h"

#include "metagame/TargetBoard.h"
#include "scenes/kit/Stage.h"
#include "scenes/map/LivesPage.h"
#include "scenes/map/MapParts.h"
#include "scenes/map/WheelPage.h"
#include "scenes/social/Social.h"
#include "scenes/tutorials/Tutorials.h"
#include "services/AnchorMultiResolution.h"

namespace {
constexpr float barDepth = -12;
constexpr float backdropHolderDepth = -5;
constexpr float pageDepth = -16;
constexpr float halfDesignHeight = 960;

/// A group that is laid out as on a 9:16 screen, and follows the top edge of a taller one.
Ui addBar(const Ui& screen) {
    const Ui bar = screen.group("Header", {}, barDepth);
    auto& anchor = bar->add<AnchorMultiResolution>();
    anchor.anchor = AnchorMultiResolution::ScreenAnchor::TopCenter;
    anchor.yTransform = bar.units(-halfDesignHeight);
    return bar;
}
}  // namespace

void buildMapScene(SceneObject& root) {
    Stage::addSound(root, "map");
    TargetBoard& board = root.addChild("MapPopups").add<TargetBoard>();

    // The sound and the board wake before anything on the screen, so the camera's rig comes after them.
    SceneObject& rig = root.addChild("MapCamera");
    Stage::addCamera(rig, Ui::mapPixelsPerUnit);
    const Ui screen = Ui::onMap(rig).group("Screen");
    SceneObject& backdropHolder =
        screen->addChild("BackdropHolder", {-TargetBoard::backdropPlace, backdropHolderDepth});
    board.BlackImage = Ui::onMap(backdropHolder).backdrop("BlackImage");

    MapScene scene{root, rig, board, addBar(screen), screen.group("Pages", {}, pageDepth)};

    addHeader(scene);
    addLives(scene);
    addWheel(scene);
    addTargetBoard(scene);
    addBoosterPanel(scene);
    addChallenges(scene);
    addSettings(scene);
    addHelpBook(scene);
    addSmallPopups(scene);
    addPowerNotice(scene);

    addRoad(scene);
    addSky(scene);
    addOpeningClouds(scene);
    addSocial(scene);
}
