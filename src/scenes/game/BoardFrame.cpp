#include <fmt/format.h>

#include "board/BorderController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "scenes/game/BoardParts.h"

namespace {

constexpr int themeCount = 8;
// The layout shows each piece at 1.1 times the size of its floor tile.
constexpr float toLocal = 1 / 1.1f;

// How far each layer reaches beyond its cell.
constexpr float outlineRim = 0.52f, crustRim = 0.45f, creamRim = 0.3f, wellRim = 0.12f;
constexpr float thickness = 0.14f;

Sprite slab(const std::string& picture, float rim) {
    return {"board/" + picture, (cellSize + 2 * rim) * toLocal};
}

SceneObject& addLayer(SceneObject& box, const Sprite& shown, float depth) {
    SceneObject& layer = box.addChild("Layer", {0, 0, depth});
    layer.add<SpriteRenderer>(shown);
    return layer;
}

// Every cell gets the same stack of slabs. Each layer has a depth of its own, so the slabs of neighbouring cells run
// together, and only the rim around the board as a whole is left to see.
void addBox(SceneObject& piece) {
    SceneObject& box = piece.addChild(BorderController::BoarderBox);
    addLayer(box, slab("frame_outline", outlineRim), 0.4f).localPosition.y = -thickness * toLocal;
    addLayer(box, slab("frame_outline", outlineRim), 0.3f);
    auto& crusts = addLayer(box, slab("frame_crust_1", crustRim), 0.2f).add<BoarderPannel>().pannels;
    addLayer(box, slab("frame_cream", creamRim), 0.1f);
    addLayer(box, slab("frame_well", wellRim), 0);

    // Theme 0 has no background of its own, and borrows the first crust.
    for (int theme = 0; theme <= themeCount; ++theme)
        crusts.push_back(slab(fmt::format("frame_crust_{}", std::max(theme, 1)), crustRim));
}

void addEdgesAndCurves(SceneObject& piece) {
    struct Side {
        const char *edge, *curve;
        Vec2 outward;
        float degrees;
    };
    constexpr Side sides[] = {{BorderController::boader_top, BorderController::top_left_curve, {0, 1}, 0},
                              {BorderController::boader_right, BorderController::bottom_left_curve, {-1, 0}, 90},
                              {BorderController::boader_down, BorderController::bottom_right_curve, {0, -1}, 180},
                              {BorderController::boader_left, BorderController::top_right_curve, {1, 0}, 270}};
    constexpr float reach = (cellSize + creamRim) / 2 * toLocal;

    for (const Side& side : sides) {
        const auto addPart = [&](const char* name, Vec2 towards, const Sprite& shown) {
            SceneObject& part = piece.addChild(name, {towards * reach, 0});
            part.localRotation.z = side.degrees;
            part.add<SpriteRenderer>(shown);
        };
        const Vec2 corner = side.outward + Vec2{-side.outward.y, side.outward.x};
        addPart(side.edge, side.outward, {"board/frame_edge", cellSize * toLocal});
        addPart(side.curve, corner, {"board/frame_corner", creamRim * toLocal});
    }
}

}  // namespace

Template framePiece() {
    return {"BorderPanal", [](SceneObject& piece) {
                piece.add<BorderController>();
                addBox(piece);
                addEdgesAndCurves(piece);
            }};
}
