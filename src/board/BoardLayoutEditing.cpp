/*
 * Changes the digit lists that the layout is later built from, without touching the cells of the
 * board. Panel changes go through setPanel, which also resets the strength at that position, while
 * piece and colour changes leave the strength alone. The panel functions write into lists that
 * must already have an entry for every cell; the piece and colour resets size their own.
 */
#include "board/BoardLayout.h"
#include "board/GameManager.h"
#include "board/PanelDefinition.h"
#include "platform/Random.h"

namespace {

// From the last of 4 choices a step of 1 gives 0, and from 0 a step of -1 gives 3. Any result
// below zero lands on the last choice, so larger backward steps do not wrap exactly. There must be
// at least one choice.
int cycled(int digit, int step, std::size_t choices) {
    const int count = static_cast<int>(choices);
    const int next = (digit + step) % count;
    return next < 0 ? count - 1 : next;
}

}  // namespace

void BoardLayout::randomize() {
    randomPanelCount.assign(panelScripts.size(), 0);
    for (int position = 0; position < cellCount(); ++position) setPanel(position, generateNumber());
}

int BoardLayout::generateNumber() {
    const int kind = Random::range(0, static_cast<int>(panelScripts.size()));
    // The coin toss keeps more than half of the board open.
    if (kind == PanelCode::Basic || Random::range(0, 2) != 0) return PanelCode::Basic;

    // Gives every kind a counter even if randomize has not run; existing counts are kept.
    randomPanelCount.resize(panelScripts.size());
    // A kind without an entry in the limits gets 0, and so is never scattered.
    const int limit = kind < std::ssize(randomPanelLimit) ? randomPanelLimit[kind].randomLimit : 0;
    if (randomPanelCount[kind] >= limit) return PanelCode::Basic;
    ++randomPanelCount[kind];
    return kind;
}

void BoardLayout::setDefaultStrength(int position) {
    pStrength[position] = panelScripts[panelArray[position]]->defaultStrength;
}

void BoardLayout::setPanel(int position, int val) {
    // The digit goes in first, because the default strength is looked up through it.
    panelArray[position] = val;
    setDefaultStrength(position);
}

void BoardLayout::setPiece(int position, int val) {
    pieceArray[position] = val;
}

void BoardLayout::togglePanel(int position, int val) {
    setPanel(position, cycled(panelArray[position], val, panelScripts.size()));
}

void BoardLayout::togglePiece(int position, int val) {
    setPiece(position, cycled(pieceArray[position], val, pieceScripts.size()));
}

void BoardLayout::toggleColor(int position, int val) {
    // One more than the colours in play, because 0 fixes none.
    colorArray[position] = cycled(colorArray[position], val, gm->NumOfActiveType + 1);
}

void BoardLayout::clickAll(int val) {
    for (int position = 0; position < cellCount(); ++position) togglePanel(position, val);
}

void BoardLayout::resetMe() {
    resetPanelOnly();
    resetPieceOnly();
    resetColorOnly();
}

void BoardLayout::resetPanelOnly() {
    for (int position = 0; position < cellCount(); ++position) setPanel(position, PanelCode::Basic);
}

void BoardLayout::resetPieceOnly() {
    pieceArray.assign(cellCount(), PieceCode::Plain);
}

void BoardLayout::resetColorOnly() {
    colorArray.assign(cellCount(), 0);
}
