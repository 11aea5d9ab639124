#pragma once

#include "platform/scene/SceneObject.h"

class GameManager;
class VisualManager;
class WinningConditions;

/// The way to the level being played, the names of its pools, and the fitting of pictures into cells.
class KelmUtils final {
public:
    static constexpr const char* gmPanelName = "GameManagerPanel";
    static constexpr const char* panelPoolName = "Panels";
    static constexpr const char* piecePoolName = "Pieces";
    static constexpr const char* particlePoolName = "Particles";

    // Published when the board object wakes.
    static inline Ref<GameManager> gm;
    static inline Ref<WinningConditions> wc;
    static inline Ref<VisualManager> vm;

    static bool isPooling();

    /// The bounds of the object's picture, or of the first picture among its children.
    static Bounds findObjectBounds(SceneObject& obj);
    /// Scales the object so that its longer side is `ratio` cells long, and squares its collider.
    static void autoScaleRatio(SceneObject& obj, float ratio);
    static void autoScale(SceneObject& obj);
    static void autoScaleHexagon(SceneObject& obj);
    static void autoScalePadded(SceneObject& obj);
    /// `autoScale` or `autoScaleHexagon`, whichever fills a cell of this board.
    static void autoScaleTile(SceneObject& obj);
};
