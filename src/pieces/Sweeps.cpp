/*
 * Clears cells outwards from a power's own cell, along lines or in rings around it. The line
 * sweeps all come down to `toward`, which lets `setOff` fire a special at once if the mode asks
 * for it and then hands the cell to the game manager with a delay. `toward` plays no animation, so
 * a power that calls it directly shows its own beam. `destroyInRings` works without a mode and
 * never goes through `setOff`.
 */
#include "pieces/Sweeps.h"

#include "board/CustomAnimations.h"
#include "board/GameManager.h"
#include "pieces/BombPiece.h"
#include "pieces/HorizontalPiece.h"
#include "pieces/SpecialFive.h"
#include "pieces/VerticalPiece.h"
#include "platform/Log.h"
#include "services/AudioPlayer.h"

namespace {

constexpr float ringInterval = 0.05f;

GameManager& gm() {
    return PieceDefinition::gm();
}

/// A special that a sweep sets off strikes twice: once as it is cleared, and once more for the sweep.
void setOff(Board& cell, Sweep::Meets meets, BoardDirection direction) {
    if (meets == Sweep::AllAlike || meets == Sweep::SparingColourClearers) return;
    // A marked special is being spent in a merge, perhaps the very one that sends this sweep.
    if (!cell.isFilled() || cell.piece->markedForDestroy) return;

    if (cell.holds<BombPiece>()) {
        cell.forceDestroyBox();
        BombPiece::mee->doBombPower(cell.arrayRef, BombPiece::smallBlast);
    } else if (cell.holds<VerticalPiece>() && meets == Sweep::FiringBombsAndColumns) {
        Log::info("{}", direction == BoardDirection::Left ? "zovric verti2  " : "zovric verti  ");
        cell.forceDestroyBox();
        VerticalPiece::mee->doVerticalPower(cell.arrayRef);
    } else if (cell.holds<HorizontalPiece>() && meets != Sweep::FiringBombsAndColumns) {
        Log::info("************ horizontall 3rrrrr ");
        if (meets != Sweep::FiringBombsAndRows) return;
        cell.forceDestroyBox();
        HorizontalPiece::mee->doHorizontalPower(cell.arrayRef);
    }
}

}  // namespace

void Sweep::toward(Cell from, BoardDirection direction) const {
    float delay = 0;
    for (Board* cell : gm().board[from].getAllBoardInDirection(direction)) {
        // A spared colour clearer is skipped before the delay grows, so it leaves no gap: with a
        // stagger of 0.1, the cells on either side of it go 0.1 s apart.
        if (meets != AllAlike && cell->holds<SpecialFive>()) continue;
        setOff(*cell, meets, direction);
        gm().destroyInTime(*cell, delay, points);
        delay += stagger;
    }
}

void Sweep::column(Cell from) const {
    gm().animScript->doAnim(animType::ARROWV, from);
    toward(from, BoardDirection::Top);
    toward(from, BoardDirection::Bottom);
}

void Sweep::row(Cell from) const {
    gm().animScript->doAnim(animType::ARROWH, from);
    toward(from, BoardDirection::Left);
    toward(from, BoardDirection::Right);
}

void Sweep::diagonals(Cell from) const {
    gm().animScript->doAnim(animType::ARROWTLBR, from);
    gm().animScript->doAnim(animType::ARROWTRBL, from);
    for (const BoardDirection direction :
         {BoardDirection::TopLeft, BoardDirection::TopRight, BoardDirection::BottomLeft, BoardDirection::BottomRight})
        Sweep{AllAlike, points, stagger}.toward(from, direction);
}

void Sweep::across(Cell from) const {
    if (gm().boardType == BoardType::Hexagon)
        diagonals(from);
    else
        row(from);
}

void destroyInRings(Cell centre, int points) {
    gm().audioScript->bombSoundFx.play();
    gm().animScript->doAnim(animType::BOMB, centre);
    // Has to come before the loop, which reaches the centre again at i = j = 0 with plain hits.
    gm().destroyInTimeMarked(centre, 0, points);

    // The centre's row and column lie in two quarters each, so their cells take two hits.
    const auto [x, y] = centre;
    // The offsets run over the full width and height, so the wave reaches every cell from any
    // centre, and those off the board are dropped. From (2, 3), the cell (4, 2) has i = 2 and j =
    // 1 and goes after 0.15 s.
    for (int i = 0; i < gm().boardWidth; ++i)
        for (int j = 0; j < gm().boardHeight; ++j)
            for (const Cell cell : {Cell{x - i, y - j}, Cell{x + i, y + j}, Cell{x - i, y + j}, Cell{x + i, y - j}})
                if (gm().board.contains(cell))
                    gm().destroyInTime(cell, ringInterval * static_cast<float>(i + j), points);
}
