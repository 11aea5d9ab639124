#pragma once

#include "board/Cell.h"
#include "platform/scene/Component.h"

class GameManager;

/// Passes a tap on a panel's tile to the panel's kind. Its collider lies behind the pieces,
/// so it only takes the taps that no piece takes.
class PanelTracker final : public Component {
public:
    Cell arrayRef;  ///< The cell of this tile.

    static GameManager& gm();
    int x() const { return arrayRef.x; }
    int y() const { return arrayRef.y; }

    void onEnable() override;
    void onClick() override;
};
