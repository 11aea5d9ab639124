#pragma once

#include "board/Cell.h"
#include "platform/Math.h"
#include "platform/scene/Component.h"

class GameManager;
class GuideLines;

/// A board's four corners at one depth, and the centres of its cells counted from each of them.
struct VectorFrame {
    Vec2 TopL{0}, TopR{0}, BottomL{0}, BottomR{0};
    float z = 0;

    VectorFrame() = default;
    explicit VectorFrame(Vec2 point) : VectorFrame(point, point, point, point) {}
    VectorFrame(Vec2 topLeft, Vec2 topRight, Vec2 bottomLeft, Vec2 bottomRight, float depth = 0)
        : TopL(topLeft), TopR(topRight), BottomL(bottomLeft), BottomR(bottomRight), z(depth) {}

    VectorFrame Set(Vec2 topLeft, Vec2 topRight, Vec2 bottomLeft, Vec2 bottomRight, float depth) {
        return *this = {topLeft, topRight, bottomLeft, bottomRight, depth};
    }

    Vec3 CalculatePosFromTopLeft(Cell cell, float step) const { return from(TopL, {1, -1}, cell, step); }
    Vec3 CalculatePosFromTopRight(Cell cell, float step) const { return from(TopR, {-1, -1}, cell, step); }
    Vec3 CalculatePosFromBottomLeft(Cell cell, float step) const { return from(BottomL, {1, 1}, cell, step); }
    Vec3 CalculatePosFromBottomRight(Cell cell, float step) const { return from(BottomR, {-1, 1}, cell, step); }
    Vec3 CalculatePosFromBottomLeftHex(Cell cell, float step) const;

private:
    Vec3 from(Vec2 corner, Vec2 inward, Cell cell, float step) const;
};

/// Guide lines for tuning the board's geometry: its corners, its cells and the room that a piece has in each.
/// `GameManager::showCorners`, `showGrid` and `showPaddedTile` switch them on.
class VisualizedGrid final : public Component {
public:
    int refreshRate = 7;  ///< The corners follow the board once in so many drawings.
    Ref<GameManager> gm;
    Ref<GuideLines> guides;
    VectorFrame Corners;

    float ratio() const;
    float yOffset() const;
    Vec3 TileSize2D() const;
    Vec3 TileSize2DPadded() const;
    /// The centre of a cell.
    Vec3 operator[](Cell cell) const;

    void SetValues();

private:
    void update() override;
    bool isHexagon() const;
    void drawCorner(Vec2 corner, Vec2 inward);

    int internalTimer = 0;
};
