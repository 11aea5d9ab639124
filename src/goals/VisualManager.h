#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Label;

/// Keeps the score, moves-made and target texts fresh while the level runs, and holds the templates that every cell
/// dresses itself with.
class VisualManager final : public Component {
public:
    // Set by the scene.
    Template defaultSquareBackPanel, defaultSquareBackPanel2;  ///< The two floor tiles of the chequer.
    Template defaultHexBackPanel;
    bool displayScoreHUD = false;
    Template scoreHUD;
    Ref<Label> scoreTxtObject, movesTxtObject, TargetTxtObject;
    Ref<SceneObject> comboTxtObject;
    Ref<SceneObject> TargetBoard;  ///< Hidden on a level without a score goal.

    /// Hands the combo banner to the board.
    void SyncReferences();
    void txtUpdate();

private:
    void start() override;
    Routine GUIUpdate();
};
