// The eight powers of the strip, as they act on the pressed piece.

#include <array>

#include "board/BoardPanel.h"
#include "board/GameManager.h"
#include "board/PanelKinds.h"
#include "board/PieceTracker.h"
#include "goals/WinningConditions.h"
#include "metagame/BoosterStrip.h"
#include "metagame/ExtraPack.h"
#include "metagame/Extrapack_btns.h"
#include "pieces/BombPiece.h"
#include "pieces/HorizontalPiece.h"
#include "pieces/PieceTags.h"
#include "pieces/SpecialFive.h"
#include "pieces/TreasurePiece.h"
#include "pieces/VerticalPiece.h"
#include "platform/Log.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float deselectDelay = 0.5f;
constexpr float lollipopSwingTime = 1;
constexpr float magicDelay = 0.5f;
constexpr float rocketFlightTime = 1;
constexpr float nextColourDelay = 3;

// The hit itself comes a second later, in AfterLollyPopAnim. That method looks the cell up again,
// so it acts on whatever piece lies there when the swing ends, not on the one that was pressed.
void swingLollipop(PieceTracker& /*pressed*/, Board& cell) {
    BoosterStrip::obj->swingLollipopAt(cell.piece->thisPiece->position());
    Log::info("Under the lollipop: '{}', with {} treasures collected", cell.piece->thisPiece->tag,
              Board::wc().treasuresCollected);
    TreasurePiece::collect(cell.piece);
    cell.piece->tracker()->callAfter(lollipopSwingTime, &PieceTracker::AfterLollyPopAnim);
}

void castMagicBall(PieceTracker& /*pressed*/, Board& cell) {
    SpecialFive& clearer = *SpecialFive::mee;
    const GamePiece& piece = *cell.piece;
    Log::info("slot number colr is {}", piece.thisPiece->name);
    // The tag of the look picks the form of the spell, not the kind of the piece. Both line
    // clearers share one call, whose last argument is true for a column clearer and false for a
    // row clearer.
    if (piece.hasTag(PieceTags::rowClearer) || piece.hasTag(PieceTags::columnClearer))
        clearer.specialfive_zov(cell, piece.slotNum, piece.hasTag(PieceTags::columnClearer));
    else if (piece.hasTag(PieceTags::bomb))
        clearer.specialfive_zov_bomb(cell, piece.slotNum, magicDelay);
    else if (piece.hasTag(PieceTags::character))
        cell.forceDestroyBox();
    else if (piece.hasTag(PieceTags::colourClearer))
        clearer.BlastFullBoard(cell.arrayRef);
    else
        clearer.specialfive_powerup(cell, piece.slotNum, magicDelay, /*visuals=*/true);
    cell.panelHit();
}

/// Where a rocket or the cross starts. A bomb that is left standing there blasts all the same.
void strike(Board& cell, bool sparePiece) {
    // A spared piece also leaves powerOnpanel as it was. Otherwise a treasure is collected before
    // the cell is cleared, while its piece is still there to be counted.
    if (sparePiece) {
        Log::info("The rocket leaves the pressed special standing");
    } else {
        TreasurePiece::collect(cell.piece);
        cell.forceDestroyBox();
        Extrapack_btns::powerOnpanel = Extrapack_btns::noPower;
    }
    // Asked only after the clearing above, so it covers a spared bomb as well as one that is still
    // in the cell after forceDestroyBox.
    if (cell.holds<BombPiece>()) BombPiece::mee->doBombPower(cell.arrayRef, BombPiece::smallBlast);
}

// The flag is static, so it holds for all trackers at once. It goes up before the sweep begins and
// comes down through stoppowerMode one second later.
void startRocketFlight(PieceTracker& pressed) {
    PieceTracker::inpowerupmode = true;
    pressed.callAfter(rocketFlightTime, &PieceTracker::stoppowerMode);
}

void launchRowRocket(PieceTracker& pressed, Board& cell) {
    startRocketFlight(pressed);
    strike(cell, /*sparePiece=*/cell.holds<SpecialFive>() || cell.holds<BombPiece>());
    // A column clearer that still stands after the strike adds its column to the row, so the
    // rocket then cuts a cross.
    if (cell.holds<VerticalPiece>()) VerticalPiece::mee->doVerticalPower(cell.arrayRef);
    Log::info("goin gto delete {}", cell.piece->thisPiece ? cell.piece->thisPiece->name : "nothing");
    HorizontalPiece::mee->doHorizontalPower(cell.arrayRef);
}

void launchColumnRocket(PieceTracker& pressed, Board& cell) {
    startRocketFlight(pressed);
    strike(cell, /*sparePiece=*/cell.holds<SpecialFive>());
    if (cell.holds<HorizontalPiece>()) HorizontalPiece::mee->doHorizontalPower(cell.arrayRef);
    VerticalPiece::mee->doVerticalPower(cell.arrayRef);
}

void cutCross(PieceTracker& /*pressed*/, Board& cell) {
    strike(cell, /*sparePiece=*/false);
    HorizontalPiece::mee->doHorizontalPower(cell.arrayRef);
    VerticalPiece::mee->doVerticalPower(cell.arrayRef);
}

// Makes the press the start of a drag from this cell. The swap that follows uses up the power,
// which is why its table entry leaves the count alone.
void armFreeSwitch(PieceTracker& /*pressed*/, Board& cell) {
    ExtraPack::Switchfreely = true;
    PieceTracker::dragOrigin = cell.arrayRef;
    PieceTracker::isBeingDragged = true;
}

/// The grid is a bomb merged with whatever the cell holds.
void dropGrid(PieceTracker& /*pressed*/, Board& cell) {
    // There is no second piece here, so the pressed cell is passed as both ends of the merge.
    BombPiece& bomb = *BombPiece::mee;
    const Cell centre = cell.arrayRef;
    if (cell.holds<LineClearer>()) {
        bomb.HorizontalBomb(centre, centre);
        bomb.VerticleBomb(centre, centre);
        cell.forceDestroyBox();
    } else if (cell.holds<SpecialFive>()) {
        bomb.ZovBombFive(centre, centre);
        cell.forceDestroyBox();
    } else {
        // The radius has to be read before the cell is cleared, since afterwards the bomb may be
        // gone. A bomb gives radius 2, another piece that reaches this branch gives 1.
        const int radius = cell.holds<BombPiece>() ? BombPiece::bigBlast : BombPiece::smallBlast;
        cell.forceDestroyBox();
        bomb.doBombPower(centre, radius);
    }
}

// Resets the strip itself, before the count is lowered, so its table entry does not ask for
// resetsStrip.
void changeColour(PieceTracker& pressed, Board& cell) {
    SpecialFive::mee->colorChange_zovric(cell, cell.piece->slotNum, /*visuals=*/true);
    pressed.commonCodeForPowerUps();
    cell.panelHit();
}

// One entry of the table below, which is indexed by slot number. The entries must therefore stay
// in the order of PowerSlot, and none may be missing, because an entry left out would have a null
// apply. A flag that an entry does not name keeps the default given here.
struct Power {
    void (*apply)(PieceTracker& pressed, Board& cell);
    const char* logName;
    bool sparesTreasure = false;  ///< A press on a treasure only puts the power away.
    bool isSpentByPress = true;   ///< The free switch is spent by the swap that follows.
    bool resetsStrip = false;     ///< Once it is spent.
};

/// By `PowerSlot`.
constexpr std::array<Power, PowerSlot::Count> powers{{
    {.apply = swingLollipop, .logName = "lolypop", .resetsStrip = true},
    {.apply = castMagicBall, .logName = "magicBall", .sparesTreasure = true, .resetsStrip = true},
    {.apply = launchRowRocket, .logName = "rocketH"},
    {.apply = launchColumnRocket, .logName = "rocketV"},
    {.apply = cutCross, .logName = "chocoPlus R/C", .sparesTreasure = true, .resetsStrip = true},
    {.apply = armFreeSwitch, .logName = "freeSwith", .isSpentByPress = false},
    {.apply = dropGrid, .logName = "chocoGrid", .sparesTreasure = true, .resetsStrip = true},
    {.apply = changeColour, .logName = "colorChanger"},
}};

// The strip is tested first because the slot is read through it. The slot must be usable and at
// least one power must be left.
bool isAvailable(int slot) {
    return BoosterStrip::obj && BoosterStrip::obj->slot(slot).usable && ExtraPack::powerPacks[slot] > 0;
}

/// A power that bounces off a panel stays selected for another try.
bool bouncesOff(int slot, const BoardPanel& panel) {
    // An unavailable magic ball does not count as bouncing, so makedelay goes on to its deselect
    // timer instead of keeping the ball selected.
    if (slot == PowerSlot::MagicBall) return isAvailable(slot) && panel.is<LockedPanel>();
    return slot == PowerSlot::ColorChanger && (panel.is<LockedPanel>() || panel.is<FrostPanel>());
}

// Expects a power that isAvailable has accepted, so the count is at least 1 and cannot drop below
// 0 here. A press on a spared treasure returns early: the strip is reset, but nothing is applied,
// spent or saved.
void use(int slot, PieceTracker& pressed, Board& cell) {
    const Power& power = powers[slot];
    if (power.sparesTreasure && cell.piece->hasTag(PieceTags::treasure)) return pressed.commonCodeForPowerUps();

    Log::info("------- {} using", power.logName);
    power.apply(pressed, cell);
    if (!power.isSpentByPress) return;

    const int left = --ExtraPack::powerPacks[slot];
    if (power.resetsStrip) pressed.commonCodeForPowerUps();
    StoreManager::saveBoosterArray(ExtraPack::powerPacks);
    // Using the last one takes the count from 1 to 0 and turns the label into a plus sign. Going
    // from 2 to 1 leaves the label untouched here.
    if (left < 1 && ExtraPack::mee->specialPacks_txt[slot]) ExtraPack::mee->specialPacks_txt[slot]->text = "+";
}

}  // namespace

// Carries out the selected power on the cell of this tracker. Leaving early also skips the
// deselect timer at the end, and that is what keeps the power selected. A selection that is not
// one of the strip's powers goes straight to that timer.
void PieceTracker::makedelay() {
    Log::info("after delay {}", Extrapack_btns::selectedPowerIs);
    if (const std::optional<int> slot = StoreManager::powerSlotOf(Extrapack_btns::selectedPowerIs)) {
        Board& cell = gm().board[arrayRef];
        // A cascade may have taken the piece since it was pressed; the player then keeps the power in hand.
        if (!cell.isFilled() || !cell.piece->thisPiece || bouncesOff(*slot, *cell.panel)) return;
        if (isAvailable(*slot)) use(*slot, *this, cell);
        if (slot == PowerSlot::ColorChanger) callAfter(nextColourDelay, &PieceTracker::changecolor);
    }
    callAfter(deselectDelay, &PieceTracker::makedelay_power);
}

void PieceTracker::makedelay_power() {
    // The player may have turned to another power in the meantime.
    if (!Extrapack_btns::isChoicePending()) Extrapack_btns::selectedPowerIs = Extrapack_btns::noPower;
}

// The order matters: a treasure is counted before the cell is cleared, and the direct destroy
// comes last because it is meant only for one that the clearing left behind.
void PieceTracker::AfterLollyPopAnim() {
    Board& cell = gm().board[arrayRef];
    TreasurePiece::collect(cell.piece);  // one that has fallen under the lollipop during its swing
    cell.forceDestroyBox();
    if (cell.holds<TreasurePiece>()) cell.piece->destroy();  // it has been counted, so no panel may save it
}

void PieceTracker::stoppowerMode() {
    inpowerupmode = false;
}

void PieceTracker::changecolor() {
    if (ExtraPack::mee) ExtraPack::mee->colorbomb();
}

void PieceTracker::commonCodeForPowerUps() {
    Extrapack_btns::commonCodeForPowerUps();
}

// A null kind is allowed and gives false, since dynamic_cast turns a null pointer into null. Kinds
// derived from these four count as blockers too.
bool PieceTracker::IsBlockerPanel(const PanelDefinition* kind) {
    return dynamic_cast<const RockPanel*>(kind) || dynamic_cast<const LockedPanel*>(kind) ||
           dynamic_cast<const ShadedPanel*>(kind) || dynamic_cast<const FrostPanel*>(kind);
}
