/*
 * Assembles the game scene in a fixed order. The camera and the board with its GameManager come
 * first, and their references travel in one GameScene through all the builders that follow.
 * addBoard has to precede addBoardProps, which looks up a component on the board, and
 * addBackgrounds has to precede addPets.
 */
#include "scenes/game/GameScene.h"

#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "metagame/UpdateLives.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "scenes/game/BoardParts.h"
#include "scenes/game/Characters.h"
#include "scenes/game/LevelDisplay.h"
#include "scenes/game/PowerLockPopup.h"
#include "scenes/game/PowerStrip.h"
#include "scenes/game/RewardBox.h"
#include "scenes/kit/Stage.h"
#include "scenes/kit/Ui.h"
#include "scenes/social/Social.h"
#include "scenes/tutorials/Tutorials.h"

namespace {
// Keep z at 0: pieces and effects under the board count on it to stay in their GameDepth bands.
constexpr Vec3 boardCentre{0, 0.3f, 0};
}

void buildGameScene(SceneObject& root) {
    Camera& camera = *Stage::addCamera(root, Ui::gamePixelsPerUnit).get<Camera>();
    SceneObject& board = root.addChild(KelmUtils::gmPanelName, boardCentre);
    // The board object comes first: it hands the level to the components that wake after it.
    GameScene scene{root, camera, board, board.add<GameManager>()};

    Stage::addLevelSound(root, board);
    root.addChild("Lives").add<UpdateLives>();
    addBackgrounds(scene);
    addBoard(scene);
    addBoardProps(scene);
    addLevelDisplay(scene);
    addSocial(scene);
    addRewardBox(scene);
    addPowerStrip(scene);
    addBoardMascot(scene);
    addRescue(scene);
    addPets(scene);
    addPowerLockPopup(scene);
    addGuidedTutorial(scene);
    addHelpPopup(scene);
    Stage::addFadeIn(Ui::inGame(root), Palette::night);
}
