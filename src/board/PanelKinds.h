#pragma once

#include <utility>
#include <vector>

#include "board/BoardPanel.h"
#include "board/BoardTypes.h"
#include "board/Cell.h"
#include "board/PanelDefinition.h"

/// The plain floor, and what every other panel becomes when it is removed.
class BasicPanel final : public PanelDefinition {
public:
    BasicPanel();
    bool gotHit(BoardPanel& /*bp*/) override { return false; }
};

/// A hole in the board. Pieces fall through it, but only while a cell beyond it needs one.
class EmptyPanel final : public PanelDefinition {
public:
    EmptyPanel();
    bool gotHit(BoardPanel& /*bp*/) override { return false; }
    bool allowsGravity(BoardPanel& bp) override;
};

/// Holds its piece in place until that piece has been matched.
class LockedPanel final : public PanelDefinition {
public:
    LockedPanel();
    void playAudioVisuals(BoardPanel& bp) override;
};

/// Fills its cell until matches next to it have worn it away.
class RockPanel final : public PanelDefinition {
public:
    RockPanel();
    bool splashDamage(BoardPanel& bp) override;
    void playAudioVisuals(BoardPanel& bp) override;
};

/// Glass under a piece, broken by the matches made on top of it.
class ShadedPanel final : public PanelDefinition {
public:
    ShadedPanel();
    void playAudioVisuals(BoardPanel& bp) override;
};

/// Freezes its piece until matches next to it have cracked the ice.
class FrostPanel final : public PanelDefinition {
public:
    FrostPanel();
    bool splashDamage(BoardPanel& bp) override;
    void playAudioVisuals(BoardPanel& bp) override;
};

/// A bear in a block of ice. Freeing it sends its key to the goal panel.
class dummyFrostPanel final : public PanelDefinition {
public:
    dummyFrostPanel();
    bool splashDamage(BoardPanel& bp) override;
    void playAudioVisuals(BoardPanel& bp) override;
};

/// The tile of a rescue level: it breaks like glass, but counts for no goal.
class bearRescue final : public PanelDefinition {
public:
    bearRescue();
    void playAudioVisuals(BoardPanel& bp) override;
};

/// A portal's entrance: it hands the pieces that fall into it to the exit of the same strength.
class PortalA final : public PanelDefinition {
public:
    PortalA();

    /// Entrances and their exits, pair by pair.
    std::vector<Board*> boardA, boardB;

    bool gotHit(BoardPanel& /*bp*/) override { return false; }
    void onGameStart(Board& board) override;
    void onPanelCreate(BoardPanel& bp) override;
    void onPlayerMove(BoardPanel& /*bp*/) override { passages_.clear(); }
    /// Asking is what moves a waiting piece through.
    bool allowsGravity(BoardPanel& bp) override;

    /// One step from the cell with gravity; it may lie off the board.
    static Cell getExitPath(const Board& board);

private:
    using Passage = std::pair<const Board*, PiecePtr>;

    void passPiece(Board& entrance, Board& exit);

    std::vector<Passage> passages_;  ///< Which piece has gone through which entrance since the last move.
    std::vector<const Board*> beingAsked_;
};

/// A portal's exit.
class PortalB final : public PanelDefinition {
public:
    PortalB();
    bool gotHit(BoardPanel& /*bp*/) override { return false; }
    void onPanelCreate(BoardPanel& bp) override;
};
