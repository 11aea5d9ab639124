#pragma once

#include "board/PanelDefinition.h"
#include "board/PieceDefinition.h"

/// The least that a kind of piece must say: it takes no match, has no power and merges with nothing.
/// Copy it to start a new kind, and override the hooks of `PieceDefinition` that the kind needs.
class aTemplate1 final : public PieceDefinition {
public:
    bool matchConditions(Cell /*root*/, const MatchLines& /*lines*/) override { return false; }
};

/// The starting point for a new kind of panel: a floor that allows everything and ignores powers and splash damage.
/// It shows how to build on the standard hit, by making each hit count twice.
class aTemplate2 final : public PanelDefinition {
public:
    aTemplate2() : PanelDefinition("aTemplate2", Rules{}) {}

    bool gotHit(BoardPanel& bp) override { return PanelDefinition::gotHit(bp) && wearDown(bp); }
    void onPanelDestroy(BoardPanel& /*bp*/) override {}
    void onPanelClicked(BoardPanel& /*bp*/) override {}
};
