/*
 * Lets treasures in when the goal tracker allows it, lists each one on creation, and counts it
 * when `collect` takes it off the list.
 */
#include "pieces/TreasurePiece.h"

#include "board/CustomAnimations.h"
#include "board/GameManager.h"
#include "goals/WinningConditions.h"
#include "services/AudioPlayer.h"

PieceDefinition* TreasurePiece::chanceToSpawnThis(Cell /*cell*/) {
    return wc().canSpawnTreasure() ? this : nullptr;
}

// The count rises before the division: with three skins, going from 2 to 3 gives skin 0.
int TreasurePiece::skinToUseDuringSpawn(Cell /*cell*/) {
    return ++wc().treasuresSpawned % static_cast<int>(skin.size());
}

void TreasurePiece::onPieceCreated(GamePiece& gp) {
    wc().treasureList.push_back(gp.shared_from_this());
}

void TreasurePiece::onPieceDestroyed(GamePiece& gp) {
    gm().audioScript->treasureCollectedFx.play();
    gm().animScript->doAnim(animType::TREASURECOLLECTED, gp.master->arrayRef);
}

void TreasurePiece::collect(const PiecePtr& piece) {
    if (std::erase(wc().treasureList, piece) > 0) ++wc().treasuresCollected;
}
