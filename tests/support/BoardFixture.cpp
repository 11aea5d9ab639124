/*
 * Turns a text drawing into a level document, loads the real game scene on it and reads the board
 * back as text. The drawing is parsed into cells, whose panels and pieces go into the document,
 * while colours and empty cells are left to a Colourist component in the scene. Drawings run from
 * the top row down but y counts from the bottom, so each step between the two flips the rows. The
 * board is reached through the static GameManager::mee, so start has to come before the other
 * methods.
 */
#include "support/BoardFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

#include "board/BoardPanel.h"
#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/KelmRelay.h"
#include "board/PanelDefinition.h"
#include "board/PieceTracker.h"
#include "goals/WinningConditions.h"
#include "metagame/LoadThisLevel.h"
#include "metagame/TargetBoard.h"
#include "pieces/SpecialFive.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "scenes/game/GameScene.h"

namespace {

// By `PieceCode` and by `PanelCode`.
constexpr std::string_view pieceLetters = " hvb*@$ct";
// The position of a letter is its code, so both strings must keep the order of their enums. Code 0
// is a space, which no token can hold: plain pieces and basic panels have no letter. Case counts,
// as b is a bomb and B a portal exit.
constexpr std::string_view panelLetters = " _FLRGABIS";
constexpr float never = 1e6f;
// Past the levels that come with help pages.
constexpr int levelNumber = 10;

using Tokens = std::vector<std::vector<std::string>>;

// Blank lines are dropped, so a drawing may begin with a line break.
Tokens tokensOf(std::string_view drawing) {
    Tokens rows;
    std::istringstream lines{std::string(drawing)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;) row.push_back(word);
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

// Reads leading digits as the colour, then letters and digits one by one: 2t5 gives colour 2,
// piece code 8 and strength 5, while R3 gives no colour, panel code 4 and strength 3. No colour is
// not the same as colour 0, since it leaves the choice to the Colourist.
struct DrawnCell {
    std::optional<int> colour;
    bool isEmpty = false;
    int piece = PieceCode::Plain;
    int panel = PanelCode::Basic;
    int strength = 1;

    explicit DrawnCell(const std::string& token) {
        std::size_t read = 0;
        if (std::isdigit(token.front())) colour = std::stoi(token, &read);
        for (const char letter : token.substr(read)) {
            if (std::isdigit(letter))
                strength = letter - '0';
            else if (const auto kind = pieceLetters.find(letter); kind != std::string_view::npos)
                piece = static_cast<int>(kind);
            else if (const auto code = panelLetters.find(letter); code != std::string_view::npos)
                panel = static_cast<int>(code);
            else if (letter == '.')
                isEmpty = true;
            else if (letter != '?')
                ADD_FAILURE() << "Not a cell: " << token;
        }
    }
};

// With three rows, y 0 reads the last one, rows[2]. The first row sets the width, and a shorter
// row after it makes at throw.
Grid<DrawnCell> cellsOf(const Tokens& rows) {
    const int height = static_cast<int>(rows.size());
    return {static_cast<int>(rows.at(0).size()), height,
            [&](Cell cell) { return DrawnCell(rows[height - 1 - cell.y].at(cell.x)); }};
}

XmlElement levelFile(const Grid<DrawnCell>& cells, std::map<std::string, std::string> attributes) {
    // Keys that are already there are kept by insert, so a test's own attributes win over these.
    attributes.insert({{"activeObj", "6"},
                       {"bid", "board"},
                       {"score", "1000000"},
                       {"moves", "50"},
                       {"timebase", ""},
                       {"treasures", ""},
                       {"collecttarget", ""}});
    XmlElement board{"board"};
    for (int y = cells.height() - 1; y >= 0; --y) {
        std::string panels, strengths, pieces;
        for (int x = 0; x < cells.width(); ++x) {
            const DrawnCell& cell = cells[Cell{x, y}];
            // Each cell gets one character, which holds as long as the codes stay below 10. S is 9
            // already.
            panels += static_cast<char>('0' + cell.panel);
            strengths += std::to_string(cell.strength);
            pieces += static_cast<char>('0' + cell.piece);
        }
        board.children.push_back({"row",
                                  {{"panels", panels},
                                   {"pStrength", strengths},
                                   {"piecpowerary", pieces},
                                   {"pieceColor", std::string(panels.size(), '0')}}});
    }
    return {"choco", {}, {{fmt::format("lv{}", levelNumber), {attributes.begin(), attributes.end()}}, board}};
}

/// Wakes last, and gives the pieces their drawn colours before they are dressed.
class Colourist final : public Component {
public:
    Colourist(Grid<DrawnCell> cells, bool shuffles) : cells_(std::move(cells)), shuffles_(shuffles) {}

private:
    // Two passes, because a filler is chosen by the colours on the board: the drawn ones must be
    // in place and the rest marked undecided before the first choice. Fillers given earlier then
    // count for the later ones.
    void wake() override {
        GameManager& gm = BoardFixture::gm();
        for (Board& cell : gm.board) {
            const DrawnCell& drawn = cells_[cell.arrayRef];
            cell.piece->slotNum = drawn.colour.value_or(cell.pd()->isSpecial ? 0 : undecided);
        }
        for (Board& cell : gm.board)
            if (cell.piece->slotNum == undecided) cell.piece->slotNum = fillerFor(cell);
    }

    // Not sooner: the board's first gravity pass comes before its panels are in place.
    void start() override {
        for (Board& cell : BoardFixture::gm().board)
            if (cells_[cell.arrayRef].isEmpty) cell.piece->removePiece();
    }

    // The shuffle's routine sleeps for good, so lifting its freeze is enough to call it off.
    void update() override {
        // A board left frozen here would never count as at rest, since isSettled asks for
        // IsShuffling to be off.
        if (shuffles_ || !Board::IsShuffling) return;
        Board::IsShuffling = false;
        BoardFixture::gm().isCheckingPossibleMoves = false;
    }

    // Best is a colour that no neighbour has, then one that is not in the drawing, then one that is not two cells away
    // either, so that a column can fall without making lines.
    int fillerFor(const Board& cell) const {
        // The arrays compare from the front, so {0, 1, 0} beats {1, 0, 0}: one equal neighbour is
        // worse than any clash in the later places. The cell itself never matches, as it is still
        // undecided.
        const auto drawbacks = [&](int colour) {
            std::array<int, 3> matchesAt{};
            for (const Board& other : cell.gm->board) {
                const Cell gap{std::abs(other.arrayRef.x - cell.arrayRef.x),
                               std::abs(other.arrayRef.y - cell.arrayRef.y)};
                if (other.piece->slotNum != colour) continue;
                matchesAt[0] += std::count(cell.allNeighbourBoards.begin(), cell.allNeighbourBoards.end(), &other);
                matchesAt[1] |= cells_[other.arrayRef].colour == colour;
                matchesAt[2] += gap == Cell{2, 0} || gap == Cell{0, 2};
            }
            return matchesAt;
        };
        int best = cell.gm->NumOfActiveType - 1;
        // Only a strictly better colour takes over, so a tie goes to the higher number. With six
        // colours and nothing against any of them, the filler is 5.
        for (int colour = best - 1; colour >= 0; --colour)
            if (drawbacks(colour) < drawbacks(best)) best = colour;
        return best;
    }

    static constexpr int undecided = -1;
    Grid<DrawnCell> cells_;
    bool shuffles_;
};

void dismissGoalPopUp() {
    const WinningConditions& goals = *WinningConditions::obj;
    for (SceneObject* part :
         {goals.HintTargetHolder, goals.TargetTint, goals.Goal_Char, GameManager::mee->transparentBg})
        if (part) part->setActive(false);
    GameManager::gamePaused = false;
}

// The position in the game's own list, which has to be in the order of the codes for the letters
// to be right. A kind that is not in the list gives the list's size.
template <class Kind>
std::size_t codeOf(const Kind* kind, const std::vector<Kind*>& kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) - kinds.begin();
}

std::string pieceText(const Board& cell) {
    const std::size_t kind = codeOf(cell.pd(), cell.gm->pieceTypes);
    std::string text = cell.pd()->isSpecial ? "" : std::to_string(cell.piece->slotNum);
    if (kind != PieceCode::Plain) text += pieceLetters[kind];
    if (kind == PieceCode::Countdown) text += std::to_string(cell.piece->tracker()->Counter);
    return text;
}

// The strength shown is the durability plus one: a rock of durability 2 prints R3, and one of 0 a
// bare R. The dot goes before a panel of a kind that starts with a piece but has none now.
std::string cellText(const Board& cell) {
    std::string text = cell.isFilled() ? pieceText(cell) : "";
    if (const std::size_t panel = codeOf(cell.panel->pnd, cell.gm->panelTypes); panel != PanelCode::Basic) {
        if (text.empty() && cell.panel->pnd->hasStartingPiece) text += '.';
        text += panelLetters[panel];
        if (cell.panel->durability > 0) text += std::to_string(cell.panel->durability + 1);
    }
    return text.empty() ? "." : text;
}

// ?G2 fits 4G2, which has digits first and then the same rest. A bare ? refuses 2h, where the h is
// left over, and an empty cell, which has no digits.
bool fits(const std::string& wanted, const std::string& actual) {
    if (wanted.front() != '?') return wanted == "x" || wanted == actual;
    const std::size_t colourEnd = std::min(actual.find_first_not_of("0123456789"), actual.size());
    return colourEnd > 0 && actual.substr(colourEnd) == wanted.substr(1);
}

Vec2 onScreen(Cell cell) {
    return Camera::main()->worldToScreen().point(BoardFixture::at(cell).position);
}

}  // namespace

void BoardFixture::start(std::string_view drawing, const BoardOptions& options) {
    if (!DruskLevelParserXML::mee) startGame();
    const Grid<DrawnCell> cells = cellsOf(tokensOf(drawing));
    // The order counts: the document and the level number are in place before the board data is
    // asked for, and all of it before the scene is built.
    DruskLevelParserXML::xmlDoc = levelFile(cells, options.level);
    DruskLevelParserXML::currentLevel = LoadThisLevel::lvlnum = levelNumber;
    TargetBoard::Resettarget();
    TargetBoard::PregameValues = DruskLevelParserXML::getMyBoardColumnsData();

    // Captures copies, since the function goes into a scene definition that may outlast this call.
    // The tune function runs after the defaults and so can change them, and the Colourist is added
    // last so that it wakes last.
    loadScene([cells, options](SceneObject& root) {
        buildGameScene(root);
        GameManager& gm = *root.getInChildren<GameManager>();
        gm.eliminatePreStartMatch = false;
        if (!options.shuffles) gm.noMoreMoveResetTime = never;
        if (options.tune) options.tune(gm);
        root.addChild("Colourist").add<Colourist>(cells, options.shuffles);
    });
    step();
    if (!options.goalPopUp) dismissGoalPopUp();
    if (options.settled) settle();
}

GameManager& BoardFixture::gm() {
    return *GameManager::mee;
}

Board& BoardFixture::at(Cell cell) {
    return gm().board[cell];
}

void BoardFixture::swipe(Cell from, Cell to) {
    drag(onScreen(from), onScreen(to));
}

void BoardFixture::tapCell(Cell cell) {
    swipe(cell, cell);
}

bool BoardFixture::isSettled() {
    const auto isBusy = [](const Board& cell) { return cell.isFalling || cell.isBeingDelayed || cell.pendingHits > 0; };
    return gm().checkedPossibleMove && KelmRelay::isStabled && !Board::IsShuffling &&
           !SpecialFive::BoardShouldNotStable && std::none_of(gm().board.begin(), gm().board.end(), isBusy);
}

void BoardFixture::settle() {
    EXPECT_TRUE(waitUntil(isSettled, 60)) << "The board never came to rest:\n" << text();
}

void BoardFixture::holdGravity() {
    gm().delayedGravity = true;
    gm().gravityDelayTime = never;
    for (Board& cell : gm().board) cell.mustWait = true;
}

std::string BoardFixture::text() {
    std::string drawing;
    for (int y = gm().boardHeight - 1; y >= 0; --y)
        for (int x = 0; x < gm().boardWidth; ++x)
            drawing += cellText(at({x, y})) + (x + 1 < gm().boardWidth ? ' ' : '\n');
    return drawing;
}

testing::AssertionResult BoardFixture::shows(std::string_view drawing) {
    const Tokens wanted = tokensOf(drawing), actual = tokensOf(text());
    // With both ends given, equal also refuses a missing or extra row or cell. The drawing comes
    // first because fits looks for ? and x only on that side.
    const auto rowFits = [](const auto& a, const auto& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), fits);
    };
    if (std::equal(wanted.begin(), wanted.end(), actual.begin(), actual.end(), rowFits))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the board is\n" << text() << "and not\n" << drawing;
}
