#include "board/PanelKinds.h"

#include <algorithm>

#include "board/CustomAnimations.h"
#include "board/GameManager.h"
#include "platform/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "services/AudioPlayer.h"

namespace {

constexpr bool yes = true, no = false;

// clang-format off
//                                               gravity match  swap  destroy steal  fill  solid
constexpr PanelDefinition::Rules floorRules     {yes,    yes,   yes,  yes,    yes,   yes,  no};
constexpr PanelDefinition::Rules holeRules      {no,     yes,   no,   yes,    yes,   no,   no};
constexpr PanelDefinition::Rules lockRules      {yes,    yes,   no,   yes,    no,    no,   no};
constexpr PanelDefinition::Rules rockRules      {no,     no,    no,   no,     no,    no,   yes};
constexpr PanelDefinition::Rules iceRules       {no,     no,    no,   no,     no,    yes,  yes};
constexpr PanelDefinition::Rules entranceRules  {no,     no,    no,   yes,    no,    no,   yes};
constexpr PanelDefinition::Rules exitRules      {no,     no,    no,   yes,    yes,   no,   no};
// clang-format on

void playHit(const BoardPanel& bp, AudioPlayer::customAudio AudioPlayer::*sound, animType effect) {
    const GameManager& gm = *bp.master->gm;
    ((*gm.audioScript).*sound).play();
    gm.animScript->doAnim(effect, bp.master->arrayRef);
}

// A portal stands level with the pieces that pass through it.
void turnPortalTile(const BoardPanel& bp) {
    if (!bp.backPanel) return;
    bp.backPanel->localPosition.z = 0;
    bp.backPanel->localRotation = {0, 180, 0};
}

// Whether the holes before an entrance hold more pieces than the cells after them have room for.
bool isPieceStrandedBefore(const Board& entrance) {
    const GameManager& gm = *entrance.gm;
    int surplus = 0;
    for (Cell at = gm.nextAgainstGravity(entrance.arrayRef); gm.board.contains(at); at = gm.nextAgainstGravity(at)) {
        const Board& cell = gm.board[at];
        if (!cell.panel->isStealable()) break;
        const bool isHole = cell.panel->is<EmptyPanel>();
        if (!isHole && !cell.isFilled()) --surplus;
        if (isHole && cell.isFilled()) ++surplus;
        if (surplus > 0) return true;
    }
    return false;
}

}  // namespace

BasicPanel::BasicPanel() : PanelDefinition("BasicPanel", floorRules) {}

EmptyPanel::EmptyPanel() : PanelDefinition("EmptyPanel", holeRules) {}

bool EmptyPanel::allowsGravity(BoardPanel& bp) {
    return bp.master->gm->countBlockedUnfilled(bp.master->arrayRef, /*ignoreTotalCount=*/true) > 0;
}

LockedPanel::LockedPanel() : PanelDefinition("LockedPanel", lockRules) {}

void LockedPanel::playAudioVisuals(BoardPanel& bp) {
    playHit(bp, &AudioPlayer::lockedPanelHitFx, animType::LOCKHIT);
}

RockPanel::RockPanel() : PanelDefinition("RockPanel", rockRules) {}

bool RockPanel::splashDamage(BoardPanel& bp) {
    return wearDown(bp);
}

void RockPanel::playAudioVisuals(BoardPanel& bp) {
    playHit(bp, &AudioPlayer::rockPanelHitFx, animType::ROCKHIT);
}

ShadedPanel::ShadedPanel() : PanelDefinition("ShadedPanel", floorRules) {}

void ShadedPanel::playAudioVisuals(BoardPanel& bp) {
    playHit(bp, &AudioPlayer::shadedPanelHitFx, animType::SHADEHIT);
}

FrostPanel::FrostPanel() : PanelDefinition("FrostPanel", iceRules) {}

bool FrostPanel::splashDamage(BoardPanel& bp) {
    return wearDown(bp);
}

void FrostPanel::playAudioVisuals(BoardPanel& bp) {
    playHit(bp, &AudioPlayer::icePanelHitFx, animType::ICEHIT);
}

dummyFrostPanel::dummyFrostPanel() : PanelDefinition("dummyFrostPanel", iceRules) {}

bool dummyFrostPanel::splashDamage(BoardPanel& bp) {
    wearDown(bp);
    Log::info("Dummy frost panel Durability::{}", bp.durability);
    return true;
}

void dummyFrostPanel::playAudioVisuals(BoardPanel& bp) {
    playHit(bp, &AudioPlayer::icePanelHitFx, animType::ICEHIT);
    if (bp.durability < 0) bp.master->gm->animScript->doAnim(animType::FINDKEY, bp.master->arrayRef);
}

bearRescue::bearRescue() : PanelDefinition("bearRescue", floorRules) {}

void bearRescue::playAudioVisuals(BoardPanel& bp) {
    playHit(bp, &AudioPlayer::shadedPanelHitFx, animType::SHADEHIT);
}

PortalA::PortalA() : PanelDefinition("PortalA", entranceRules) {}

void PortalA::onGameStart(Board& board) {
    for (Board& other : board.gm->board) {
        // A strength digit of 0 counts as 1, as it does once the tile is placed.
        if (!other.panel->is<PortalB>() || std::max(other.panel->durability, 0) != board.panel->durability) continue;
        boardA.push_back(&board);
        boardB.push_back(&other);
    }
}

void PortalA::onPanelCreate(BoardPanel& bp) {
    turnPortalTile(bp);
}

bool PortalA::allowsGravity(BoardPanel& bp) {
    Board& entrance = *bp.master;
    const auto pair = std::find(boardA.begin(), boardA.end(), &entrance);
    if (pair == boardA.end()) return false;
    Board& exit = *boardB[pair - boardA.begin()];
    GameManager& gm = *entrance.gm;
    if (!gm.board.contains(getExitPath(exit))) return false;

    // An exit that leads back to its own entrance would keep the question going round for ever.
    if (std::count(beingAsked_.begin(), beingAsked_.end(), &entrance) > 0) return false;
    beingAsked_.push_back(&entrance);
    if (entrance.isFilled() && !entrance.isFalling && !exit.isFilled()) passPiece(entrance, exit);
    const bool isWantedBeyond = gm.countUnfilled(exit.arrayRef, /*ignoreTotalCount=*/true) > 0;
    beingAsked_.pop_back();
    // A piece that is already on its way through a hole is taken in even if the need for it has passed.
    return (isWantedBeyond && !exit.isFilled()) || isPieceStrandedBefore(entrance);
}

void PortalA::passPiece(Board& entrance, Board& exit) {
    // Once a move: where portals form a ring, a gap would otherwise travel round it and the board would never settle.
    const Passage passage{&entrance, entrance.piece};
    if (std::count(passages_.begin(), passages_.end(), passage) > 0) return;
    passages_.push_back(passage);

    exit.setPiece(entrance.piece);
    entrance.setPiece(nullptr);
    exit.piece->position = exit.position;
    if (SceneObject* look = exit.piece->thisPiece) {
        Tween::stop(*look);
        look->setPosition(exit.position);
    }
    exit.isFalling = false;
    exit.gm->dropPieces(getExitPath(exit));
}

Cell PortalA::getExitPath(const Board& board) {
    return board.gm->nextWithGravity(board.arrayRef);
}

PortalB::PortalB() : PanelDefinition("PortalB", exitRules) {}

void PortalB::onPanelCreate(BoardPanel& bp) {
    turnPortalTile(bp);
}
