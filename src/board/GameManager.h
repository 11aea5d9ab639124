#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "board/Board.h"
#include "board/BoardTypes.h"
#include "board/Grid.h"
#include "platform/scene/SceneObject.h"

class AudioPlayer;
class ComboPopUp;
class CustomAnimations;
class PanelDefinition;
class Label;

/// The board object: builds the chosen level's grid and plays it.
///
/// Nothing runs each frame. Two slow loops drive the board: one lets pieces fall and notices when all is still,
/// the other finds and clears lines. They talk through the flags of the cells. Each duty has its own source file.
class GameManager final : public Component {
public:
    static constexpr int spareCount = 20;
    static constexpr int colourSlotCount = 11;

    static inline Ref<GameManager> mee;
    static inline bool gamePaused = false;            ///< A pop-up is open: no input, but the loops go on.
    static inline bool PlayerMadeAMoveCheck = false;  ///< A move was made since the board last settled.

    // Geometry, set by the scene.
    BoardType boardType = BoardType::Square;
    float size = 4;                ///< The edge of a cell.
    float spacingPercentage = 0;   ///< Kept free around everything fitted into a cell.
    float paddingPercentage = 20;  ///< Kept free around a piece as well.
    bool showCorners = false, showGrid = false, showPaddedTile = false;

    // Rules, set by the scene.
    bool usingPools = false;
    bool eliminatePreStartMatch = false;
    bool moveOnlyAfterSettle = false;
    bool movingResetsCombo = true;
    NewPieceMethod newPieceMode = NewPieceMethod::FallByGravity;
    Gravity currentGravity = Gravity::DOWN;
    bool delayedGravity = true;
    bool acceleratedVelocity = true;   ///< A piece with further to fall falls faster.
    bool pieceDropExtraEffect = true;  ///< The landing bounce.

    // Times in seconds, set by the scene.
    float appearModeDelay = 0.6f;
    float appearModeSpeed = 0.8f;
    float gravityDelayTime = 0.3f;
    float gravityDropSpeed = 0.25f;
    float matchCheckSpeed = 0.2f;
    float gameUpdateSpeed = 0.2f;
    float noMoreMoveResetTime = 2;
    float suggestionTimer = 5;
    float gemSwitchSpeed = 0.2f;
    float timeValidateMatch = 0.25f;

    // Objects, set by the scene.
    Ref<SceneObject> pieceManager, panelManager;  ///< They carry the kinds, in the order of their codes.
    Ref<SceneObject> transparentBg;               ///< Dims the board behind a tutorial step.
    Ref<SceneObject> selecetedcandyobj;           ///< Marks the pressed piece.
    Ref<SceneObject> FoxThings, Fox;              ///< The rescue level's corner, and the animal in it.
    Ref<Label> Fox_txt_health;

    // The level.
    int boardWidth = 4;
    int boardHeight = 4;
    int NumOfActiveType = 3;
    float boxPadding = 0;
    Grid<Board> board;    ///< `board[x][y]`, `board[cell]`, or `for (Board& cell : board)`.
    Grid<int> BombTimer;  ///< The start value of each countdown piece.
    std::vector<PieceDefinition*> pieceTypes;
    std::vector<PanelDefinition*> panelTypes;
    int panelCount = 0;  ///< Its parity picks the next floor tile.
    Ref<AudioPlayer> audioScript;
    Ref<CustomAnimations> animScript;
    Ref<ComboPopUp> comboScript;

    // The state of play.
    GameState gameState = GameState::GameActive;
    std::int64_t score = 0;
    int moves = 0;
    int currentCombo = 0;
    int maxCombo = 0;
    std::array<int, colourSlotCount> matchCount{};  ///< Pieces cleared so far, by colour.
    bool canMove = true;
    bool checkedPossibleMove = false;  ///< The board is at rest and has been searched for a move.
    bool isCheckingPossibleMoves = false;
    bool starOne = true, starTwo = true, starThree = true;  ///< Still to be earned.
    int noOfShufflePieces = 0;
    std::vector<Ref<SceneObject>> suggestedPieces;

    /// A ring of spare objects that fly to the goal panel in place of cleared pieces.
    std::array<Ref<SceneObject>, spareCount> _dummypieces;
    int _DummyCount = 0;

    void wake() override;
    void start() override;

    Board& iBoard(Cell cell) { return board[cell]; }
    Vec3 getBoardPosition(Cell cell) const { return board[cell].position; }
    /// A random one of the level's colours.
    int ranType() const;
    SceneObject& currentSpare() const;
    void advanceSpare();
    /// Pops a spare that has reached its goal icon, then parks it.
    void EndTweeen(SceneObject& obj);
    /// Parks a spare out of sight.
    static void DeactivateObj(SceneObject& obj);
    /// Has the cell tested for a line again in a moment.
    void MakeitActive(Cell cell);
    /// Moves the guided tutorial on to its next step.
    void callToNextInstruction();
    /// Starts one more match loop.
    void checkTheboard();

    // Set-up: GameManagerSetup.cpp.
    void PreGameBoosters();
    void setAllXMLValues();
    /// Deals the level's collect targets out to random colours.
    std::vector<int> pushToAry(std::vector<int> targets) const;
    void initializeGame();
    void preGameSetup();
    /// True when it broke up a line that starts at the cell.
    bool findPrematches(Cell cell);
    /// Recolours one piece of a line that starts at `first`, by choice one that `isFree`. False without such a line.
    bool breakUpLine(Board& first, const std::function<bool(const Board&)>& isFree);
    /// Goes over the board with `breakUpAt` until that finds no more lines, if the scene asks for a start without any.
    void removeStartingLines(const std::function<bool(Cell)>& breakUpAt);

    // Swapping: GameManagerSwap.cpp.
    /// Who asks for a swap. A character's climb stands without a line and has nothing to do with the free switch.
    enum class Mover { Player, Character };
    void draggedFromHere(Cell pos, Cell partner, Mover mover = Mover::Player);
    /// Whether the two cells' pieces are free to trade places.
    bool canSwap(Cell pos, Cell partner) const;
    /// What every swap that stands sets going: the cells' move hooks, a new search for moves, and for the player's
    /// own moves the countdowns.
    void playerMadeAMove(Mover mover = Mover::Player);
    /// Trades two merging pieces. Without `both` only the dragged one is seen to move.
    void mergePieces(Cell arrayRef1, Cell arrayRef2, bool both);
    static void commonCodeForPowerUps();

    // Matching and scoring: GameManagerMatching.cpp.
    void boardChecker();
    /// Offers the lines through `root` to kind number `checkNum`, and scores and clears them if it takes them.
    bool validateMatch(int checkNum, Cell root, const MatchLines& lines);
    /// Whether a piece of colour `mType` that moves into the cell in direction `dir` stands in a line.
    bool checkThisPosition(Cell cell, int mType, Check dir) const;
    bool checkThisPosition(const Board* cell, int type, Check dir) const;
    void increaseScore(int num, Cell cell);
    void increaseCombo();
    /// Two seconds after each score. Nothing needs that moment yet.
    void GotoIdle() {}
    void splashFromHere(Cell cell);

    // Timed destruction: GameManagerDestruction.cpp. The board does not settle while any of these is under way.
    /// Clears whatever the cell holds after `delay`; a special fires.
    void destroyInTime(Cell cell, float delay, int mScore);
    void destroyInTime(const Board& cell, float delay, int mScore);
    void destroyInTime(const GamePiece& piece, float delay, int mScore);
    /// Marks the cell's piece now and clears it after `delay`, wherever it is by then; a special does not fire.
    void destroyInTimeMarked(Cell cell, float delay, int mScore);
    void destroyInTimeMarked(const Board& cell, float delay, int mScore);
    void destroyInTimeMarked(const GamePiece& piece, float delay, int mScore);
    /// Keeps a new special safe from matches and blasts for a while.
    void lockJustCreated(Cell cell, float time);
    /// Takes away a colour clearer of the level-end bonus once its sparks are done.
    void DestroyItZov(GamePiece& piece);

    // Gravity and refill: GameManagerGravity.cpp.
    void gravityCheck();
    void dropPieces(Cell cell);
    /// The cells beyond `cell` in which a falling piece can still come to rest.
    /// With `ignoreTotalCount`, this count and the next stop at the first.
    int countBlockedUnfilled(Cell cell, bool ignoreTotalCount);
    /// The cells beyond `cell` that ask for a piece, holes and portals included.
    int countUnfilled(Cell cell, bool ignoreTotalCount);
    /// The cells that ask for a piece and follow `cell` without a gap.
    int emptyBoxesBeyond(Cell cell);
    /// One step with gravity; it may lie off the board.
    Cell nextWithGravity(Cell cell) const;
    Cell nextAgainstGravity(Cell cell) const;

    // Settling, hint and shuffle: GameManagerSettling.cpp.
    void notifyBoardHasChanged();
    void detectPossibleMoves();
    /// Shuffle after shuffle has left no move, as on a board that has drained below its locks.
    bool isHopeless() const;
    /// Whether the piece in `temp`, of colour `type`, has a move.
    bool checkNeighbourMatch(Board& temp, int type);
    /// Whether dragging the piece in `origin` onto `target` would merge the two.
    bool specialToPosition(Board* target, Board& origin);

    // Areas: GameManagerAreas.cpp.
    int boardRadiusDistance(Cell bPosA, Cell bPosB) const;
    int boardRadiusDistance(const Board& boardA, const Board& boardB) const;
    BoardList getBoardsFromDistance(Cell point, int dist);
    BoardList getBoardsFromDistance(const Board& point, int dist);
    /// The rings from `distMin` to `distMax`, inner first.
    BoardList getBoardsFromDistance(Cell point, int distMin, int distMax);
    BoardList getBoardsFromDistance(const Board& point, int distMin, int distMax);
    static Cell hexUnsquiggleArray(Cell cell);
    static Vec3 hexGetCalcVector(Cell cell);

private:
    Routine activobj(Cell cell);

    Vec3 cellCentre(Cell cell) const;
    void createSpares();

    bool askMerge(Board& origin, Board& target, bool execute);
    Routine slidePastEachOther(Board& first, Board& second);
    bool standsInLine(const Board& cell) const;
    static void spendFreeSwitch();
    Routine switchPositions(Board& first, Board& second, Mover mover);
    Routine revertMove(Board& first, Board& second);
    Routine mergePiecesRoutine(Board& first, Board& second, bool both);

    Routine boardCheckLooper();
    void offerActiveCellsTo(int kind);
    void fillStarBar(int points);

    /// Waits while the board counts as busy, and with a cell given, while gravity leaves that cell alone.
    Routine keepBusy(float time, Board* heldCell = nullptr);
    Routine destroyInTimeRoutine(Board& cell, float delay, int mScore);
    Routine destroyInTimeMarkedRoutine(Board& cell, float delay, int mScore);
    Routine lockJustCreatedRoutine(PiecePtr piece, float time);
    Routine destZov(PiecePtr piece);

    struct NewPiece {
        PieceDefinition* kind;
        int skin;
    };
    Routine updater();
    Routine movePieces(Board& target);
    Routine animateMove(Board& cell);
    Routine spawnNew(Board& cell, Vec3 spawnPoint);
    Routine appearModePieces(Board& cell);
    Board* aimGravity(const Board& target);
    Board* sideSource(const Board& cell) const;
    void slideInto(Board& target, Board& blocker);
    void pullPiece(Board& source, Board& target);
    float stepTime(int cellsToGo) const;
    void endStep(Board& cell, int cellsToGo);
    NewPiece chooseNewPiece(Cell cell);

    bool isAtRest() const;
    void searchForMove();
    Routine suggestPiece();
    static void suggestPieceScaler(float val, SceneObject& go);
    void stopHint();
    Routine resetBoard();
    static Routine makeShuffleFalse(float waitTime);

    Vec3 gravityVector{0};
    std::array<BoardDirection, 3> bd{};  ///< The two sides a piece may slide in from, then the way it falls.
    int busyCount = 0;                   ///< The `keepBusy` waits that are under way.
    int shufflesInARow = 0;
    Vec3 pieceOriginalSize{Board::defaultScale};
    bool isHintPulsing = false;
};
