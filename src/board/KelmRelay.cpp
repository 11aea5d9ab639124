/*
 * Passes the moments of a game on to the piece and panel kinds in the cells. A move or a settled
 * board reaches them through one walk over the whole grid, while a click goes to the kind in a
 * single cell. Settling does the most: it shows and records the combo, ends it, tells the kinds,
 * brings in a character that is due, and marks the board stable last. The level is reached through
 * the references in `KelmUtils`, so these must be published before a call here.
 */
#include "board/KelmRelay.h"

#include <algorithm>

#include "board/BoardPanel.h"
#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "board/PanelDefinition.h"
#include "goals/ComboPopUp.h"
#include "goals/WinningConditions.h"
#include "platform/Random.h"
#include "services/AudioPlayer.h"
#include "services/FoxAnimss.h"

namespace {

constexpr int bannerCombo = 3;
constexpr int lowCombo = 4;
constexpr int midCombo = 6;
constexpr int highCombo = 8;

// An empty cell skips the piece hook, but its panel is still told. The panel hooks are virtual, so
// a pointer to the base member reaches the kind's own override.
void tellEveryCell(void (PieceDefinition::*pieceHook)(Board&), void (PanelDefinition::*panelHook)(BoardPanel&)) {
    for (Board& cell : KelmRelay::gm().board) {
        if (cell.isFilled()) (cell.pd()->*pieceHook)(cell);
        (cell.panel->pnd->*panelHook)(*cell.panel);
    }
}

// With no piece to take over in the bottom row, the character stays due.
void bringNewCharacter(GameManager& gm) {
    BoardList FilledTile;
    for (int x = 0; x < gm.boardWidth; ++x) {
        Board& cell = gm.board[x][0];
        // Taking over a treasure would leave its goal out of reach.
        if (cell.isFilled() && cell.pd()->isDestructible) FilledTile.push_back(&cell);
    }
    if (FilledTile.empty()) return;

    Board& chosen = *Random::pick(FilledTile);
    chosen.piece->specialMe(gm.pieceTypes[PieceCode::Character]);
    chosen.isActive = true;
    KelmRelay::wc().callNewCharpiece = false;
}

}  // namespace

GameManager& KelmRelay::gm() {
    return *KelmUtils::gm;
}

WinningConditions& KelmRelay::wc() {
    return *KelmUtils::wc;
}

void KelmRelay::onGameStart() {
    for (Board& cell : gm().board) cell.init();
}

void KelmRelay::onPlayerMove() {
    tellEveryCell(&PieceDefinition::onPlayerMove, &PanelDefinition::onPlayerMove);
}

void KelmRelay::onBoardStabilize() {
    GameManager& game = gm();
    // The banner is optional. It starts at a combo of 3, one below the first combo that has a
    // sound.
    if (ComboPopUp* banner = game.comboScript; banner && game.currentCombo >= bannerCombo) {
        banner->stopRoutines(ComboPopUp::routineTag);
        banner->startRoutine(banner->displayCombo(game.currentCombo), ComboPopUp::routineTag);
    }
    // This and the banner must come before `onComboEnd`, which sets the current combo back to 0.
    game.maxCombo = std::max(game.maxCombo, game.currentCombo);
    onComboEnd();

    tellEveryCell(&PieceDefinition::onBoardStabilize, &PanelDefinition::onBoardStabilize);
    if (wc().callNewCharpiece) bringNewCharacter(game);
    if (DruskLevelParserXML::isanimalRescueGame && FoxAnimss::mee) FoxAnimss::mee->changeAnim();
    isStabled = true;
}

void KelmRelay::onComboEnd() {
    // The reset comes before the early return, so a combo too short for a sound is ended too.
    const int combo = std::exchange(gm().currentCombo, 0);
    if (combo < lowCombo) return;
    AudioPlayer& sounds = *gm().audioScript;
    (combo >= highCombo ? sounds.comboHighFx : combo >= midCombo ? sounds.comboMidFx : sounds.comboLowFx).play();
}

// The grid does not check its index, so the cell must lie on the board. A click on a cell without
// a piece does nothing.
void KelmRelay::onPieceClick(Cell cell) {
    Board& clicked = gm().board[cell];
    if (clicked.isFilled()) clicked.pd()->onPieceClicked(*clicked.piece);
}

void KelmRelay::onPanelClick(Cell cell) {
    BoardPanel& panel = *gm().board[cell].panel;
    panel.pnd->onPanelClicked(panel);
}
