#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

class Camera;

enum class TransformProperty { POSITION, ROTATION, SCALE };
enum class Direction { X, Y, Z, XY, YZ, XZ, XYZ };

/// One object for `UIResolutionSet` to correct: the named axes are multiplied by `Multiplier` less `Multiply`.
struct ObjectCustom {
    Ref<SceneObject> MainObject;
    TransformProperty transformPropery = TransformProperty::POSITION;
    Direction direction = Direction::X;
    float Multiply = 0;
};

/// Measures how much wider the camera's view is than the one the scene was laid out for, and corrects objects by that.
class UIResolutionSet final : public Component {
public:
    /// 0 until the first one wakes.
    static inline float Multiplier = 0;
    static inline bool isDefaultResolution = false;

    /// The main camera, unless set.
    Ref<Camera> UICamera;
    Vec2 DefaultRes{9, 16};
    std::vector<ObjectCustom> UIObjects;
    float screenHeight = 0, screenWidth = 0;
    float currentAspectRatio = 0, defaultAspectRatio = 0;

    static float newPosX(float posX) { return Multiplier * posX; }
    static float newScaleValue(float scaleValue) { return Multiplier * scaleValue; }
    static Vec3 checkPosition(Vec3 position) { return position; }
    static Vec3 checkScale(Vec3 scale) { return scale * Vec3{Multiplier, Multiplier, 1}; }
    static void checkResolution(const ObjectCustom& objectCustom);

private:
    void wake() override;
};

/// Moves its object sideways by `UIResolutionSet::Multiplier`, and stretches it if asked to.
class adjustToScreen final : public Component {
public:
    /// In x only; it wins over `scalexy`.
    bool ShouldScale = false;
    bool scalexy = false;

private:
    void start() override;
};
