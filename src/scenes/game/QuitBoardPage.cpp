/*
 * Builds the pop-up that asks whether to leave the level: a root that carries the backdrop, and on
 * it a card with its own PopIn. The buttons get names here but no handlers, so renaming one can
 * break whatever looks it up.
 */
#include "goals/PopIn.h"
#include "goals/QuitBoard.h"
#include "scenes/game/LevelDisplay.h"
#include "scenes/kit/Mascot.h"

void addQuitBoard(const Ui& screen) {
    const Ui board = screen.group("QuitBoard");
    board->add<QuitBoard>();
    board.backdrop();

    const Ui card = board.dialog("Leave the level?", {0, 20}, {880, 1060});
    card->add<PopIn>();
    Mascot::lively(card, {0, 170}, 280, Mascot::Mood::Sad);
    card.picture("items/heart_broken", {-270, -50}, 92);
    card.text("Giving up costs a life.", {44, -50}, 52);
    card.button("Quit_No", "Keep playing", {0, -200}, Glaze::Green, {620, 160});
    card.button("Quit_Yes", "Give up", {-80, -376}, Glaze::Pink, {440, 136});
    card.roundButton("HomeBT", "icons/home", {230, -376}, Glaze::Blue, 140);
}
