#pragma once

#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/Grid.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class BorderController;
class GameManager;
class PanelDefinition;
class PieceDefinition;

/// The most cells that a random layout may give to one kind of panel.
struct PanelLimit {
    std::string name;
    int randomLimit = 0;
};

/// Turns a level's digits into the board's panels, its starting pieces and the frame around it.
class BoardLayout final : public Component {
public:
    // Set by the scene.
    Ref<GameManager> gm;
    std::vector<PanelDefinition*> panelScripts;  ///< The kinds, in the order of their digits.
    std::vector<PieceDefinition*> pieceScripts;
    Template BorderPanal;        ///< One piece of the frame.
    bool randomOnStart = false;  ///< Ignore the level's panels and scatter some at random.
    std::vector<PanelLimit> randomPanelLimit;

    /// One digit for each cell, row by row from the top. `colorArray` may be empty: no fixed colours.
    std::vector<int> panelArray, pStrength, pieceArray, colorArray;

    void setupGamePanels();
    void setupGamePieces();
    /// Replaces pieces until the fixed colours have left no line on the board.
    void postPrestartMatch();
    /// True when it broke up a line that starts at the cell.
    bool findPrematches(Cell cell);

    // The frame: BoardLayoutFrame.cpp.
    void BoxBorder();
    /// A frame of separate edges and corners, in place of the boxes.
    void RamScript();

    // Random layouts and edits of the digits: BoardLayoutEditing.cpp. A position is an index into the lists.
    void randomize();
    int generateNumber();
    void setDefaultStrength(int position);
    void setPanel(int position, int val);
    void setPiece(int position, int val);
    /// The toggles step a digit on by `val`, round and round.
    void togglePanel(int position, int val);
    void togglePiece(int position, int val);
    void toggleColor(int position, int val);
    void clickAll(int val);
    void resetMe();
    void resetPanelOnly();
    void resetPieceOnly();
    void resetColorOnly();

private:
    int cellCount() const;
    Cell cellAt(int position) const;
    bool isHole(Cell cell) const;
    int panelDigit(Cell cell) const;
    BorderController& addFramePiece(Cell cell, Cell sizedLike) const;
    void addEdges(Cell cell) const;
    void addCurves(Cell cell) const;

    std::vector<int> randomPanelCount;
    Grid<char> isManual;  // the level fixed this cell's piece or colour
};
