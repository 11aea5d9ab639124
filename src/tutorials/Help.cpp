/*
 * Builds a small board out of the popup's piece templates and plays one match or merge on it over
 * and over. play sets the pieces on their starting cells and slides one of them to the target; its
 * arrival calls tweenCompleted, which starts the effect that fits HelpType. Each effect ends in
 * replaySoon, which switches the object off and on, and onEnable then calls play again. The layout
 * and its pieces are kept from round to round, while effects, flights and newly made specials are
 * added during a round and destroyed afterwards.
 */
#include "tutorials/Help.h"

#include "board/CustomAnimations.h"
#include "board/PieceDefinition.h"
#include "pieces/SpecialFive.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "tutorials/HelpManager.h"

namespace {

constexpr float bottomRowY = -4.25f;
constexpr float pieceDepth = 1;
constexpr float slideTime = 0.5f;
constexpr float effectTime = 1;
constexpr float betweenFlights = 0.35f;

HelpManager& popup() {
    return *HelpManager::Instance();
}

// Piece kinds serve as indices into PiecesTypes, so the list has to reach at least as far as
// ColourClearer.
bool hasWhatItBorrows() {
    return HelpManager::Instance() && std::ssize(popup().PiecesTypes) > PieceCode::ColourClearer &&
           CustomAnimations::Instance() && SpecialFive::mee;
}

// Local to piecesParent, with cell (0,0) at its origin. With a Distance of 0.8, cell (2,1) lies at
// (1.6, 0.8).
Vec3 placeOf(Cell cell) {
    return {Vec2{cell.x, cell.y} * popup().Distance, pieceDepth};
}

// Relies on both lists having the same length and order, as InstantiateHelp builds them. It also
// undoes the last round, whose effects left the pieces hidden and the slider on its target.
void lineUp(const std::vector<Ref<SceneObject>>& pieces, const std::vector<Cell>& cells) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i]->localPosition = placeOf(cells[i]);
        pieces[i]->setActive(true);
    }
}

void slide(SceneObject& object, Cell to, Callback onArrival = {}) {
    const Vec3 place = placeOf(to);
    Tween::moveTo(object, Axes::onlyXY(place.x, place.y),
                  {.time = slideTime, .ease = Ease::Linear, .space = Space::Local, .onComplete = std::move(onArrival)});
}

const Template& effectOf(int kind) {
    const CustomAnimations& effects = *CustomAnimations::Instance();
    switch (kind) {
        case PieceCode::RowClearer: return effects.horizontalAnim;
        case PieceCode::ColumnClearer: return effects.verticalAnim;
        case PieceCode::Bomb: return effects.bombAnim;
        // Plain pieces and the colour clearer have no case of their own and share this effect.
        default: return effects.PieceDestroyEffect;
    }
}

}  // namespace

void Help::InstantiateHelp() {
    // Leaving here, or on an empty layout, keeps isInstantiated false, so onEnable plays nothing
    // and usedArea reports nothing.
    if (!hasWhatItBorrows()) return;
    layout_ = HelpLayout::draw(HelpType);
    if (layout_.cells.empty()) return;

    piecesParent = object().addChild("piecesParent", {popup().MakeItCenterVal, bottomRowY, 0});
    for (std::size_t i = 0; i < layout_.cells.size(); ++i)
        pieces.emplace_back(addPiece(layout_.kinds[i], layout_.cells[i]));
    for (const Cell cell : layout_.scattered) tempPieces.emplace_back(addPiece(PieceCode::Plain, cell));
    // onEnable does nothing until this is set, so the first round is started here and the later
    // ones by onEnable.
    isInstantiated = true;
    play();
}

void Help::onEnable() {
    if (isInstantiated) play();
}

void Help::makeObjectActive() {
    object().setActive(false);
    object().setActive(true);
}

std::optional<Bounds> Help::usedArea() const {
    if (!isInstantiated) return std::nullopt;

    // The target is the one cell that may be missing from both lists, since a line's slider starts
    // beside it, so the search for the corners begins there.
    Vec2 low{placeOf(layout_.target)}, high = low;
    for (const auto* cells : {&layout_.cells, &layout_.scattered}) {
        for (const Cell cell : *cells) {
            low = glm::min(low, Vec2{placeOf(cell)});
            high = glm::max(high, Vec2{placeOf(cell)});
        }
    }
    // The corners are the centres of cells, so one more Distance covers half a cell on each side:
    // centres from 0 to 2 at a Distance of 1 give a width of 3. Adding the parent's position turns
    // the result into this object's units.
    return Bounds{Vec2{piecesParent->localPosition} + (low + high) / 2.f, high - low + popup().Distance};
}

void Help::play() {
    lineUp(pieces, layout_.cells);
    lineUp(tempPieces, layout_.scattered);
    slide(*pieces[layout_.slider], layout_.target, {this, &Help::tweenCompleted});
}

void Help::tweenCompleted() {
    startRoutine(effectRoutine());
}

Routine Help::effectRoutine() {
    // The layouts put a special piece last and, in a merge with the colour clearer, the other
    // piece first. The choices below depend on that order.
    const int first = layout_.kinds.front(), last = layout_.kinds.back();
    switch (HelpType) {
        case HelpOf::THREE_MATCH: return destroyEffectThree();
        case HelpOf::HORIZONTAL: return destroyEffectPower(PieceCode::RowClearer);
        case HelpOf::VERTICAL: return destroyEffectPower(PieceCode::ColumnClearer);
        case HelpOf::T_SHAPE:
        case HelpOf::L_SHAPE: return destroyEffectPower(PieceCode::Bomb);
        case HelpOf::FIVEPOWER: return destroyEffectPower(PieceCode::ColourClearer);
        case HelpOf::HORIZONTAL_USE:
        case HelpOf::VERTICAL_USE:
        case HelpOf::TORL_USE: return destroyEffectPowerUse(last);
        default:
            // The number of arguments picks the overload. Row clearer with colour clearer calls
            // the one that spreads a kind over the scattered pieces; row clearer with bomb calls
            // the one for two powers.
            return last == PieceCode::ColourClearer ? destroyEffectPowerMerge(first)
                                                    : destroyEffectPowerMerge(first, last);
    }
}

Routine Help::destroyEffectThree() {
    for (const auto& piece : pieces) clear(*piece, PieceCode::Plain);
    return replaySoon();
}

Routine Help::destroyEffectPower(int powerNumber) {
    // The new special lives exactly as long as replaySoon waits, so it doesn't pile up from round
    // to round.
    addPiece(powerNumber, layout_.target).destroyAfter(effectTime);
    return destroyEffectThree();
}

Routine Help::destroyEffectPowerUse(int powerNumber) {
    // Only the last piece is the special and goes with its own effect; the others go as plain
    // ones.
    for (const auto& piece : pieces) clear(*piece, piece == pieces.back() ? powerNumber : PieceCode::Plain);
    return replaySoon();
}

Routine Help::destroyEffectPowerMerge(int firstPower, int secondPower) {
    for (const auto& piece : pieces) piece->setActive(false);

    const Cell met = layout_.target;
    // With a bomb the first power is shown three times side by side: a row clearer meeting it at
    // (2,1) sweeps rows 0, 1 and 2. Without one, both effects cross at the meeting cell.
    if (secondPower == PieceCode::Bomb) {
        const bool rows = firstPower == PieceCode::RowClearer;
        for (const int i : {-1, 0, 1})
            addEffect(firstPower, placeOf(rows ? Cell{met.x, met.y + i} : Cell{met.x + i, met.y}));
    } else {
        for (const int power : {firstPower, secondPower}) addEffect(power, placeOf(met));
    }
    return replaySoon();
}

Routine Help::destroyEffectPowerMerge(int pieceType) {
    for (std::size_t i = 0; i < tempPieces.size(); ++i) {
        SceneObject& flight = SpecialFive::mee->FivepowerAnim.instantiate(pieces.front()->position(), piecesParent);
        fivePowerAnims.emplace_back(flight);
        slide(flight, layout_.scattered[i]);
        // The special appears after slideTime, just as the flight arrives at the scattered piece.
        if (pieceType != PieceCode::Plain) startRoutine(convertToSpecial(pieceType, slideTime, i));
        co_await seconds(betweenFlights);
    }
    // Outlasts the conversions, which add to fivePowerAnims as well. Three flights leave at 0,
    // 0.35 and 0.7 s, the last conversion comes at about 1.2 s, and the cleaning up at about 2.05
    // s, so nothing is added to the list after it was emptied.
    co_await seconds(effectTime);

    for (const auto& leftover : std::exchange(fivePowerAnims, {})) {
        if (leftover) leftover->destroy();
    }
    for (const auto& piece : pieces) clear(*piece, pieceType);
    // Converted pieces are already hidden, but their positions still say where the effects belong.
    for (const auto& piece : tempPieces) clear(*piece, pieceType);
    co_await replaySoon();
}

Routine Help::convertToSpecial(int powerNo, float waitTime, std::size_t pieceNo) {
    co_await seconds(waitTime);
    fivePowerAnims.emplace_back(addPiece(powerNo, layout_.scattered[pieceNo]));
    tempPieces[pieceNo]->setActive(false);
}

Routine Help::replaySoon() {
    co_await seconds(effectTime);
    makeObjectActive();
}

SceneObject& Help::addPiece(int kind, Cell cell) {
    return popup().PiecesTypes[kind]->getSkin(SlotNum).instantiate(piecesParent, [cell](SceneObject& piece) {
        piece.localPosition = placeOf(cell);
        piece.localScale = popup().DefaultScale;
    });
}

void Help::addEffect(int kind, Vec3 at) {
    const Template& effect = effectOf(kind);
    if (!effect) return;
    effect.instantiate(piecesParent, [at](SceneObject& copy) { copy.localPosition = at; }).destroyAfter(effectTime);
}

void Help::clear(SceneObject& piece, int kind) {
    // Hidden and not destroyed, because lineUp shows the same piece again in the next round.
    piece.setActive(false);
    addEffect(kind, piece.localPosition);
}
