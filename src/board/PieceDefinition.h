#pragma once

#include <vector>

#include "board/BoardTypes.h"
#include "board/Cell.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class GameManager;

/// A kind of piece. One component on the piece manager serves every piece of that kind:
/// it holds their looks and rules, and the board calls its hooks at each moment of their life.
class PieceDefinition : public Component {
public:
    bool createdByMatch = true;  ///< The match loop offers lines to this kind.
    bool isSpecial = false;      ///< Colourless: never part of a line, never counted for a colour goal.
    bool isDestructible = true;
    bool allowGravity = true;
    bool landslideEffect = false;  ///< Pieces above slide diagonally past it.
    bool ignoreReset = false;      ///< The shuffle leaves it alone.
    int scorePerCube = 0;
    std::vector<Template> skin;  ///< One look for each colour slot.
    Template FivepowerAnim;      ///< The spark of the colour routines.

    static GameManager& gm();

    /// Whether this kind takes the match at `root`. If so it deals with the root; the board clears the lines.
    virtual bool matchConditions(Cell root, const MatchLines& lines) = 0;
    /// Fires the piece's power. True leaves the piece marked on the board for a timed destroy.
    virtual bool performPower(Cell /*arrayRef*/) { return false; }
    virtual void onPieceClicked(GamePiece& /*gp*/) {}

    /// Whether dragging `posA` onto `posB` merges the two pieces; only with `execute` does anything happen.
    /// The form with kinds is asked of both pieces before the form with pieces.
    virtual bool powerMatched(Cell /*posA*/, Cell /*posB*/, bool /*execute*/, PieceDefinition& /*pdMain*/,
                              PieceDefinition& /*pdSub*/) {
        return false;
    }
    virtual bool powerMatched(Cell /*posA*/, Cell /*posB*/, bool /*execute*/, GamePiece& /*thisGp*/,
                              GamePiece& /*otherGp*/) {
        return false;
    }

    virtual void onGameStart(Board& /*board*/) {}
    /// Runs each time a piece of this kind is dressed, as soon as it has its object and its tracker.
    virtual void onPieceCreated(GamePiece& /*gp*/) {}
    virtual void onPieceDestroyed(GamePiece& /*gp*/) {}
    virtual void onPlayerClick(Board& /*board*/) {}
    virtual void onPlayerMove(Board& /*board*/) {}
    virtual void onBoardStabilize(Board& /*board*/) {}
    virtual void splashDamage(Board& /*board*/) {}
    virtual const Template& getSkin(int num);

    /// The kind that should enter at `cell` in place of a plain piece, if any.
    virtual PieceDefinition* chanceToSpawnThis(Cell /*cell*/) { return nullptr; }
    virtual int skinToUseDuringSpawn(Cell /*cell*/) { return 0; }
    virtual void extraPiecePositioning(SceneObject& /*thisPiece*/) {}

    /// Collects the lines through `root` and offers them to kind number `checkNum`.
    virtual bool checkPattern(Cell root, int checkNum);
};
