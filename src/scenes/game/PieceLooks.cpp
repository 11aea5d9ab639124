/*
 * Sets up the kinds of piece, as components on one "PieceManager" object, each with a score per
 * cube and a skin of twelve looks. A look is a template that tags a piece, gives it a picture and
 * may add an extra such as a twinkle or a number. Coloured kinds have a picture per colour slot,
 * while colourless ones repeat one picture in every slot. Skins are filled to the full slot count,
 * so any slot can be looked up in any kind.
 */
#include <fmt/format.h>

#include "pieces/BombPiece.h"
#include "pieces/HorizontalPiece.h"
#include "pieces/NormalPiece.h"
#include "pieces/PieceTags.h"
#include "pieces/SpecialFive.h"
#include "pieces/SpecialSix.h"
#include "pieces/TimerBombPiece.h"
#include "pieces/TreasurePiece.h"
#include "pieces/VerticalPiece.h"
#include "pieces/Zov_charpiece.h"
#include "platform/render/Label.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "scenes/game/BoardParts.h"
#include "scenes/game/Characters.h"
#include "scenes/game/ColourSpark.h"

namespace {

// The hint pulse and the landing bounce expect a piece that sits in its cell at this scale.
constexpr float scaleInCell = 1.93f;
// Divided by the scale a piece has in its cell, so that scaling by 1.93 brings the picture back to
// the cell's width less the padding. Changing one without the other would make pieces too large or
// too small.
constexpr float lookWidth = cellSize * (1 - piecePadding) / scaleInCell;

// Slots 0 to 5 are the level's colours. The slots above them include the merge stages.
constexpr int slotCount = 12;
constexpr int levelColours = 6;
// On a merge level the red treat gives way to cherries, which become jam and then a pie.
constexpr int redSlot = 3, cherriesSlot = 9, jamSlot = 10;

using Extra = void (*)(SceneObject&);

// With 2.5 sparkles a second living 0.7 seconds, one or two show at a time.
void addTwinkle(SceneObject& piece) {
    piece.addChild("Twinkle").add<ParticleEmitter>(ParticleStyle{.sprites = {Sprite("fx/sparkle", 0.4f)},
                                                                 .rate = 2.5f,
                                                                 .duration = 1,
                                                                 .loop = true,
                                                                 .lifetime = 0.7f,
                                                                 .area = Vec2{0.7f * lookWidth},
                                                                 .scale = {0.6f, 1},
                                                                 .spin = 90,
                                                                 .fadeIn = 0.4f,
                                                                 .fadeOut = 0.5f});
}

// The number starts empty and sits to the lower right of the middle, where the dial is. Size and
// place both follow `lookWidth`, so they keep up with the picture.
void addDialNumber(SceneObject& piece) {
    constexpr Vec3 dialCentre{0.2f * lookWidth, -0.2f * lookWidth, 0};
    piece.addChild("Number", dialCentre).add<Label>("", TextStyle{.size = 0.36f * lookWidth}, Colour::hex(0x5a2d14));
}

// The template copies the picture's name, but keeps `tag` and `extra` as pointers. `extra` runs
// last, when the piece has its tag and renderer, and may be null.
Template look(const std::string& picture, const char* tag, Extra extra = nullptr) {
    return {picture, [=](SceneObject& piece) {
                piece.tag = tag;
                piece.add<SpriteRenderer>(Sprite("pieces/" + picture, lookWidth));
                if (extra) extra(piece);
            }};
}

// Slots beyond those that are drawn only come up as the merge level's stand-ins for red.
std::vector<Template> colouredLooks(const char* stem, int drawnSlots, const char* tag, Extra extra = nullptr) {
    std::vector<Template> looks;
    for (int slot = 0; slot < drawnSlots; ++slot) looks.push_back(look(fmt::format("{}_{}", stem, slot), tag, extra));
    // "climber" has six pictures, so slots 6 to 11 become copies of climber_3. `drawnSlots` must
    // be at least 4 for the red look to exist. The look is copied first, so the fill value does
    // not lie in the storage that `resize` may replace. When all twelve are drawn, nothing is
    // added.
    looks.resize(slotCount, Template(looks[redSlot]));
    return looks;
}

std::vector<Template> plainLooks() {
    auto looks = colouredLooks("plain", slotCount, "");
    // Cherries and jam keep their pictures, plain_9 and plain_10, and are rebuilt only to carry a
    // tag. The other plain pieces have an empty one.
    looks[cherriesSlot] = look(looks[cherriesSlot].name(), PieceTags::fruit);
    looks[jamSlot] = look(looks[jamSlot].name(), PieceTags::upgradedFruit);
    return looks;
}

template <class Kind>
Kind& addKind(SceneObject& manager, int scorePerCube, std::vector<Template> looks) {
    auto& kind = manager.add<Kind>();
    kind.scorePerCube = scorePerCube;
    kind.skin = std::move(looks);
    return kind;
}

// All twelve slots get the same look, so the slot a piece is given makes no difference to its
// picture.
template <class Kind>
Kind& addColourlessKind(SceneObject& manager, int scorePerCube, const char* picture, const char* tag) {
    auto& kind = addKind<Kind>(manager, scorePerCube, std::vector(slotCount, look(picture, tag, addTwinkle)));
    kind.isSpecial = true;
    return kind;
}

}  // namespace

// In the order of `PieceCode`. The match loop tries the last kind first, so the larger shapes come later.
SceneObject& addPieceKinds(SceneObject& parent, float effectScale) {
    SceneObject& manager = parent.addChild("PieceManager");
    addKind<NormalPiece>(manager, 3, plainLooks());
    addKind<HorizontalPiece>(manager, 4, colouredLooks("row", slotCount, PieceTags::rowClearer));
    addKind<VerticalPiece>(manager, 4, colouredLooks("column", slotCount, PieceTags::columnClearer));
    addKind<BombPiece>(manager, 5, colouredLooks("bomb", slotCount, PieceTags::bomb));
    // The spark is sized by `effectScale`, the only use of that parameter here.
    addColourlessKind<SpecialFive>(manager, 6, "colour_clearer", PieceTags::colourClearer).FivepowerAnim =
        colourSpark(effectScale);
    addColourlessKind<SpecialSix>(manager, 6, "six_line", "");
    // The treasure is marked as not destructible, unlike the other kinds, which keep their
    // default.
    addColourlessKind<TreasurePiece>(manager, 50, "treasure", PieceTags::treasure).isDestructible = false;
    addKind<Zov_charpiece>(manager, 3, colouredLooks("climber", levelColours, PieceTags::character, addGiggle));
    addKind<TimerBombPiece>(manager, 3, colouredLooks("countdown", levelColours, "", addDialNumber));
    return manager;
}
