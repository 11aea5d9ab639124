/*
 * Sets up the kinds of panel a board cell can have, as components on one "PanelManager" object.
 * Each call to `addKind` adds one component and fills in how it sits with the piece in its cell
 * and which pictures it has. The pictures are templates that dress a tile when they are used, so
 * no tile is made here. The order of the calls is the order of the components, so a new kind must
 * go where its code stands.
 */
#include <fmt/format.h>

#include "board/PanelKinds.h"
#include "pieces/PieceTags.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "scenes/game/BoardParts.h"
#include "scenes/game/Characters.h"

namespace {

constexpr int strengthsDrawn = 3;

// Decides two flags in `addKind`. `UnderPiece` starts with a piece and is not in front,
// `OverPiece` starts with a piece and is in front, and `InsteadOfPiece` has neither.
enum class Place { UnderPiece, OverPiece, InsteadOfPiece };

// Entry n holds the picture for durability n: "frost" gives frost_0, frost_1 and frost_2. A higher
// durability would need another picture and a larger `strengthsDrawn`.
std::vector<Template> byStrength(const char* stem, const char* tag = "") {
    std::vector<Template> looks;
    for (int durability = 0; durability < strengthsDrawn; ++durability)
        looks.push_back(tileLook(fmt::format("{}_{}", stem, durability).c_str(), cellSize, tag));
    return looks;
}

std::vector<Template> shiveringBears() {
    std::vector<Template> looks;
    for (int durability = 0; durability < strengthsDrawn; ++durability) {
        const std::string picture = fmt::format("bear_{}", durability);
        // The name is captured by value, because `picture` ends with each turn of the loop while
        // the template lives on.
        looks.emplace_back(picture, [picture](SceneObject& tile) {
            tile.add<SpriteRenderer>(Sprite("panels/" + picture, cellSize));
            addShiver(tile);
        });
    }
    return looks;
}

template <class Kind>
Kind& addKind(SceneObject& manager, Place place, std::vector<Template> looks = {}) {
    auto& kind = manager.add<Kind>();
    kind.isInFront = place == Place::OverPiece;
    kind.hasStartingPiece = place != Place::InsteadOfPiece;
    // This must be read before `looks` is moved into `skin` below, since a moved-from vector would
    // no longer tell.
    kind.hasNoSkin = looks.empty();
    kind.defaultStrength = 1;
    kind.skin = std::move(looks);
    return kind;
}

}  // namespace

// The picture's path is formatted at once, but `tag` is kept as a bare pointer. It must outlive
// the template, as string literals do.
Template tileLook(const char* picture, float width, const char* tag) {
    return {picture, [shown = Sprite(fmt::format("panels/{}", picture), width), tag](SceneObject& tile) {
                tile.tag = tag;
                tile.add<SpriteRenderer>(shown);
            }};
}

// In the order of `PanelCode`.
SceneObject& addPanelKinds(SceneObject& parent) {
    SceneObject& manager = parent.addChild("PanelManager");
    addKind<BasicPanel>(manager, Place::UnderPiece);
    addKind<EmptyPanel>(manager, Place::InsteadOfPiece).hasDefaultPanel = false;
    addKind<FrostPanel>(manager, Place::OverPiece, byStrength("frost", PieceTags::frost));
    addKind<LockedPanel>(manager, Place::OverPiece, byStrength("lock"));
    addKind<RockPanel>(manager, Place::InsteadOfPiece, byStrength("rock"));
    addKind<ShadedPanel>(manager, Place::UnderPiece, byStrength("glass"));
    addKind<PortalA>(manager, Place::InsteadOfPiece, {tileLook("portal_in")});
    addKind<PortalB>(manager, Place::InsteadOfPiece, {tileLook("portal_out")});
    addKind<dummyFrostPanel>(manager, Place::InsteadOfPiece, shiveringBears());
    addKind<bearRescue>(manager, Place::UnderPiece, {tileLook("rescue")});
    return manager;
}
