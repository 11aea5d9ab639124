/*
 * Redraws guide lines on each update from the game manager's size, board type and switches. The
 * corner frame is refreshed only now and then, and cell centres are counted from its bottom left
 * corner. On a hexagon board the columns are squeezed together and shifted up or down; cells,
 * tiles and corners share one width ratio.
 */
#include "board/VisualizedGrid.h"

#include "board/GameManager.h"
#include "platform/render/GuideLines.h"
#include "platform/scene/SceneObject.h"

namespace {
constexpr float hexagonWidth = 0.865f;
constexpr float hexagonStagger = 0.25f;
constexpr float tileDepth = 0.01f;
constexpr Colour cornerColour{1, 0, 0}, cellColour{0, 1, 0}, paddedColour{0, 0, 1};
}  // namespace

Vec3 VectorFrame::from(Vec2 corner, Vec2 inward, Cell cell, float step) const {
    // The half step leads from a cell's edge to its centre: from a top right corner at (10, 10)
    // with step 2, cell (0, 0) lies at (9, 9).
    return {corner + inward * (Vec2(cell.x, cell.y) + 0.5f) * step, z};
}

Vec3 VectorFrame::CalculatePosFromBottomLeftHex(Cell cell, float step) const {
    const Vec3 square = CalculatePosFromBottomLeft(cell, step);
    // Even columns go up a quarter step and odd ones down, which puts neighbouring columns half a
    // step apart.
    const float stagger = cell.x % 2 == 0 ? hexagonStagger : -hexagonStagger;
    return {square.x * hexagonWidth, square.y + stagger * step, z};
}

bool VisualizedGrid::isHexagon() const {
    return gm && gm->boardType == BoardType::Hexagon;
}

float VisualizedGrid::ratio() const {
    return isHexagon() ? hexagonWidth : 1;
}

float VisualizedGrid::yOffset() const {
    return isHexagon() ? hexagonStagger : 0;
}

Vec3 VisualizedGrid::TileSize2D() const {
    return {Vec2{gm->size * ratio()}, tileDepth};
}

Vec3 VisualizedGrid::TileSize2DPadded() const {
    return {Vec2{TileSize2D()} * (1 - gm->paddingPercentage / 100), tileDepth};
}

Vec3 VisualizedGrid::operator[](Cell cell) const {
    return isHexagon() ? Corners.CalculatePosFromBottomLeftHex(cell, gm->size)
                       : Corners.CalculatePosFromBottomLeft(cell, gm->size);
}

void VisualizedGrid::SetValues() {
    // With a rate of 7, six calls return and the seventh recomputes; a rate of 1 recomputes on
    // each call.
    if (++internalTimer < refreshRate) return;
    internalTimer = 0;
    const Vec3 centre = gm->object().position();
    const Bounds outline{centre, Vec2(gm->boardWidth, gm->boardHeight) * gm->size};
    const Vec2 low = outline.min(), high = outline.max();
    Corners.Set({low.x, high.y}, high, low, {high.x, low.y}, centre.z);
}

void VisualizedGrid::update() {
    if (!gm || !guides) return;
    SetValues();
    // Clearing comes before the switches are read, so guides just switched off disappear.
    guides->lines.clear();
    if (gm->showCorners) {
        drawCorner(Corners.TopL, {1, -1});
        drawCorner(Corners.TopR, {-1, -1});
        drawCorner(Corners.BottomL, {1, 1});
        drawCorner(Corners.BottomR, {-1, 1});
    }
    if (!gm->showGrid && !gm->showPaddedTile) return;
    for (const Board& cell : gm->board) {
        const Vec2 centre = (*this)[cell.arrayRef];
        if (gm->showGrid) guides->addRectangle({centre, TileSize2D()}, cellColour);
        if (gm->showPaddedTile) guides->addRectangle({centre, TileSize2DPadded()}, paddedColour);
    }
}

void VisualizedGrid::drawCorner(Vec2 corner, Vec2 inward) {
    // The x is scaled about zero, just as the cells' x is, to keep the corner beside them.
    const Vec2 tip{corner.x * ratio(), corner.y - inward.y * yOffset()};
    guides->lines.push_back({tip, tip + Vec2{inward.x * gm->size * ratio(), 0}, cornerColour});
    guides->lines.push_back({tip, tip + Vec2{0, inward.y * gm->size}, cornerColour});
}
