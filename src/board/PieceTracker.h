#pragma once

#include "board/Cell.h"
#include "platform/scene/Component.h"

class GameManager;
class PanelDefinition;

/// The pointer's hold on one piece: a slide onto a neighbour asks for a swap,
/// and a press with a power selected uses that power on the piece.
class PieceTracker final : public Component {
public:
    static constexpr int counterNotLoaded = -100;

    static inline bool isBeingDragged = false;
    static inline Cell dragOrigin;
    static inline bool EnemyMove = false;      ///< A climbing character's swap is under way.
    static inline bool inpowerupmode = false;  ///< A rocket is sweeping.

    Cell arrayRef;  ///< The cell of this piece.

    // A countdown piece keeps its number here, so that it travels with the piece.
    int Counter = counterNotLoaded;
    bool isStabilized = false;

    static GameManager& gm();

    void onPointerDown() override;
    void onPointerEnter() override;
    void onPointerUp() override;
    void onClick() override;
    void onDisable() override;

    /// A climbing character's own swap from `bb` to its neighbour `aa`; it stands even without a line.
    void ZovricSwap(Cell bb, Cell aa);

    // The in-level powers, in src/pieces/.
    void makedelay();
    void makedelay_power();
    void AfterLollyPopAnim();
    void stoppowerMode();
    void changecolor();
    void commonCodeForPowerUps();
    static bool IsBlockerPanel(const PanelDefinition* kind);

private:
    void endSlide();

    bool isPressed = false;
};
