#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Board;
class BoardPanel;

/// A kind of panel. One component on the panel manager serves every panel of that kind:
/// it holds their looks, says what their cells allow and decides what a hit does to them.
class PanelDefinition : public Component {
public:
    /// What a cell with this kind of panel allows. The defaults are those of a plain floor.
    struct Rules {
        bool allowsGravity = true;   ///< A piece may fall in.
        bool isMatchable = true;     ///< Its piece may be part of a line.
        bool isSwitchable = true;    ///< Its piece may be swapped.
        bool isDestructible = true;  ///< A match on the cell itself clears it.
        bool isStealable = true;     ///< Its piece may fall out.
        bool isFillable = true;      ///< The shuffle may replace its piece.
        bool isSolid = false;        ///< Pieces slide diagonally past it.
    };

    const char* const kindName;  ///< For the log.

    bool isInFront = false;  ///< Drawn over the piece instead of under it.
    bool hasStartingPiece = true;
    bool hasDefaultPanel = true;  ///< The cell has a floor tile.
    bool hasNoSkin = false;
    int defaultStrength = 0;     ///< The strength digit that random layouts and layout edits give it.
    std::vector<Template> skin;  ///< One look for each durability; the last serves for all higher ones.

    /// False when the panel ignores the hit.
    virtual bool gotHit(BoardPanel& bp);
    virtual void onGameStart(Board& /*board*/) {}
    virtual void onPanelCreate(BoardPanel& /*bp*/) {}
    /// Counts the panel off its goal, however it was removed.
    virtual void onPanelDestroy(BoardPanel& bp);
    /// Uses the selected in-level power on the panel.
    virtual void onPanelClicked(BoardPanel& bp);
    virtual void onPlayerMove(BoardPanel& /*bp*/) {}
    virtual void onBoardStabilize(BoardPanel& /*bp*/) {}
    /// False when the panel ignores the damage.
    virtual bool splashDamage(BoardPanel& /*bp*/) { return false; }

    virtual bool allowsGravity(BoardPanel& /*bp*/) { return rules_.allowsGravity; }
    virtual bool isMatchable(BoardPanel& /*bp*/) { return rules_.isMatchable; }
    virtual bool isSwitchable(BoardPanel& /*bp*/) { return rules_.isSwitchable; }
    virtual bool isDestructible(BoardPanel& /*bp*/) { return rules_.isDestructible; }
    virtual bool isStealable(BoardPanel& /*bp*/) { return rules_.isStealable; }
    virtual bool isFillable(BoardPanel& /*bp*/) { return rules_.isFillable; }
    virtual bool isSolid(BoardPanel& /*bp*/) { return rules_.isSolid; }

    virtual void playAudioVisuals(BoardPanel& /*bp*/) {}

    /// Swings the strip's lollipop at that place.
    static void lollyPopAnim(Vec3 pannelposi);

protected:
    PanelDefinition(const char* name, const Rules& rules) : kindName(name), rules_(rules) {}

    /// Takes one off the panel's durability, with its sound and effect. Always true: the panel took the damage.
    bool wearDown(BoardPanel& bp);

private:
    void useLollipop(BoardPanel& bp);
    static void splashPanel(BoardPanel& bp);

    Rules rules_;
};
