#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

class Board;
class PanelDefinition;
class SceneObject;

/// The floor or obstacle of one cell: a panel kind, what is left of its strength, and the tiles that show it.
/// Once its durability falls below zero it turns into the basic panel.
class BoardPanel final {
public:
    BoardPanel(PanelDefinition* newDefinition, int strength, Board* myMaster);

    int durability;  ///< At 0, one more hit removes the panel.
    Board* master;
    PanelDefinition* pnd;
    Ref<SceneObject> backPanel;     ///< Under the piece.
    Ref<SceneObject> frontPanel;    ///< Over the piece.
    Ref<SceneObject> defaultPanel;  ///< The floor, under both.

    template <class Kind>
    bool is() const {
        return dynamic_cast<const Kind*>(pnd) != nullptr;
    }

    /// Places the kind on its cell, at the start of the game and after each change of kind.
    void initPanels();
    void setType(PanelDefinition* newDefinition, int strength);
    void setStrength(int strength);

    /// A hit from the clearing of its own cell. False when the kind ignores it.
    bool gotHit();
    /// Damage from a match next door or from a power. False when the kind ignores it.
    bool splashDamage();

    void onPanelCreate();
    void onPanelDestroy();

    // The kind's rules: see `PanelDefinition`.
    bool allowsGravity();
    bool isMatchable();
    bool isSwitchable();
    bool isDestructible();
    bool isStealable();
    bool isFillable();
    bool isSolid();

    void createPanels();
    void destroyPanels();

private:
    void createFrontPanel();
    void createBackPanel();
    void createDefaultPanel();
    void attachPanelScript();

    SceneObject* placeSkin();
    SceneObject& placeTile(const Template& look) const;
    /// Shows what a hit has left of the panel.
    void showDamage();

    Template floorLook_;  // picked once, so that a hit does not upset the chequer
};
