#pragma once

#include <array>
#include <functional>
#include <vector>

#include "board/BoardTypes.h"
#include "board/Cell.h"
#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class GameManager;
class Label;
struct Goal;

/// The goal tracker. It sits beside the board, which copies the level's goals into it; it shows them, runs the level
/// clock, and decides on a settled board whether the level is won or an offer of more moves or seconds is due.
/// Every level ends through its `gameOver`. Each duty has its own source file.
class WinningConditions final : public Component {
public:
    static constexpr int colourGoalCount = 9;
    static constexpr int extraMoves = 5;
    static constexpr int extraSeconds = 15;

    // Where the level-start pop-up, its figure and its caption come to rest, each within its parent.
    static constexpr float popUpX = 2.25f;
    static constexpr Vec3 figurePlace{-10.5f, -1.95f, -3.5f};
    static constexpr float captionX(bool withScoreGoal) { return withScoreGoal ? -1.2f : -2; }

    /// Where an icon hangs from its slot board, and where the goal panel stands when that many slots are in use.
    static constexpr Vec3 iconInSlot{0, -3.55f, 0};
    static Vec3 panelPlace(std::size_t slots);

    /// Which limit has run out.
    enum class Limit { Moves, Time };

    static inline Ref<WinningConditions> obj;
    static inline bool islevelfinish = false;        ///< The level has been won.
    static inline bool isoutofMovesAndTime = false;  ///< An offer is due or open.
    static inline bool Maxlevelplayed = false;       ///< The last win unlocked a map level.
    static inline int prevX = -1, prevY = -1;        ///< The cell of the special that the level end fired last.

    // Tuning, set by the scene.
    float checkSpeed = 1;  ///< Seconds between two goal checks.
    bool isMaxMovesGame = false;
    bool specialTheLeftovers = true;
    float secondsPerSpecial = 5;
    int movesPerSpecial = 1;
    bool popSpecialsBeforeEnd = true;
    int chanceToSpawn = 10;          ///< Of a treasure, in percent.
    float Xpos = 1;                  ///< Spreads the icons of the level-start pop-up.
    std::vector<Cell> treasureGoal;  ///< One cell for each column.

    // The goals, written by the board when it wakes.
    bool isScoreGame = false;
    int scoreToReach = 0;
    bool isTimerGame = false;
    float TimeGiven = 120;
    int allowedMoves = 40;
    bool isClearShadedGame = false;
    bool isGetTypesGame = false;
    std::vector<int> numToGet = std::vector<int>(colourGoalCount);  ///< By colour slot.
    bool isTreasureGame = false;
    int numOfTreasures = 3;
    int maxOnScreen = 2;
    bool ismergeGame = false;
    int numOfmerges = 3;
    bool isCharGame = false;
    int numOfChar = 3;

    // Progress.
    float timeKeeper = 0;  ///< Seconds used.
    int MergesCollected = 0;
    int charsCollected = 0;
    int treasuresCollected = 0;
    int treasuresSpawned = 0;
    bool callNewCharpiece = false;  ///< One was caught and the next is due.
    bool ZovCharEscaped = false;
    int charToCome = 0;  ///< The character's look in the goal icons.
    std::vector<PiecePtr> CharList;
    std::vector<PiecePtr> treasureList;  ///< Those on the board, oldest first.
    std::vector<Cell> MyTreasurePanels;  ///< The goal cells that exist on this board.

    // A goal that is met stays met, and one that the level does not have counts as met.
    bool bscoredone = false, bshadeddone = false, btypesdone = false;
    bool btreasuresdone = false, mergegamedone = false, CharGamedone = false;
    bool btimedone = false, bmovesdone = false;  ///< The limit ran out on a settled board.
    bool isGameOver = false;                     ///< The goal check and the clock stand still.

    // The moves or time counter, set by the scene.
    Ref<SceneObject> MovesNTimepatch, timeLabel, movesLabel2;
    Ref<Label> timeText, movesText;

    // The goal panel, set by the scene.
    Ref<SceneObject> placeholderPanel;
    std::vector<Ref<SceneObject>> CollectObjBoards;
    Template textHolder;
    Ref<SceneObject> treasureLabel;
    Ref<Label> treasureText, MergeText;
    Vec3 countInSlot{1, -4.95f, 0};  ///< Where a count hangs from its slot board.
    /// The scene's chance to fit the slots and the counts to this level's goals, just before the panel is filled.
    std::function<void(const std::vector<Goal>&)> arrangeSlots;

    // What the goal panel is filled with.
    std::array<Ref<Label>, colourGoalCount> desc;
    Ref<Label> RockCountText, LockCountText, FrozenCountText, BearCountText, ShadedPanelText, CharText;
    std::vector<Ref<SceneObject>> TargetRef;  ///< The icons that cleared pieces fly to, named after their looks.
    int KeyTargetRef = 0;
    Vec3 treasurepos{0};

    // The level-start pop-up: set by the scene, then filled.
    Ref<SceneObject> HintTargetHolder, TargetTint, Goal_Char;
    Ref<SceneObject> scoreOnlyTrimmings;  ///< Shown when there is nothing to collect.
    Template textHolder2;
    std::array<Ref<Label>, 15> hintTargetText;
    Ref<Label> collectTargetTxt;
    bool IscollectObjectMode = false;  ///< There is more to collect than merges and characters.

    // Further objects, set by the scene.
    Template TreassurePickUp;  ///< Marks a cell that takes treasures.
    Ref<SceneObject> TreasureArrowHolder;
    Ref<SceneObject> shuffleBoxImg, shuffleBoxTopImg;
    Template splPieceConvertObj;  ///< Flies from the counter to each bonus special.

    // The goal check and the clock: WinningConditions.cpp.
    bool CanMakeMove() const;
    /// Looks at every goal now, without waiting for the next check.
    bool goalsMet();
    /// The entries of `numToGet` that stand for colours of this level.
    int colourSlotsInPlay() const;
    void collectMerge();
    void collectChar();

    // Treasures: WinningConditionsTreasure.cpp.
    bool canSpawnTreasure() const;
    int treasuresLeft() const;

    // Offers: WinningConditionsOffers.cpp.
    /// An offer is due or open, and has been neither paid nor turned down.
    bool awaitsAnswer() const { return isoutofMovesAndTime && !isEnding; }
    /// Both pay for the open offer and resume play. False, and nothing changes, when the coins are short.
    bool GAMECONTINUE();
    bool TIME_GAMECONTINUE();
    /// Turns the offer down. The level is lost unless `extra` grants moves or seconds.
    void GAMEOVER(int extra);
    /// Leaves exactly that many seconds on the clock.
    void AddExtraTime(int secs);

    // WinningConditionsShuffleBox.cpp.
    void animateShuffleBox();

    // The level end: WinningConditionsEnding.cpp.
    /// Ends the level, lost (`isOverd`) or won, after `aa` seconds. Only the first start counts.
    Routine gameOver(bool isOverd, float aa);
    /// Wins or loses a settled level on the spot.
    void checkGameOver();
    void CallGameOver();
    /// Stops the level where it stands, for a player who quits.
    void abandon();
    bool hasRemainingSpecials() const;
    void popASpecialPiece();

private:
    void wake() override;
    void start() override;
    void update() override;

    static bool boardIsSettled();
    float secondsLeft() const { return TimeGiven - timeKeeper; }
    int movesLeft() const;
    void showLimit();
    void restartChecks();
    Routine routineCheck();
    Routine timer();
    void checkTime();
    void checkMoves();
    void checkScore();
    void checkShaded();
    void checkNumsOfType();
    void checkTreasures();
    bool countsColours() const;
    void showColourCounts();
    void showMovesLeft();
    void showSeconds(float left);
    void win();

    // The goal panel and the counter: WinningConditionsPanel.cpp.
    void setUpTypes();
    void addToPanel(const Goal& goal, Vec3 slot);
    Ref<Label>& panelTextOf(const Goal& goal);
    void TimeNMoveAnim();
    void TimeNMoveAnim2();
    void pulse(Label& count, void (WinningConditions::*afterwards)());
    void indicateTime();
    void indicatemoves();

    // The level-start pop-up: WinningConditionsPopUp.cpp.
    void ShowHintTarget();
    void addCaption(bool aboveIcons);
    void addGoalRow(const std::vector<Goal>& goals);
    Routine hidehintTarget();

    // Treasures.
    Routine collectTreasure();
    /// Marks the goal cells.
    void TreasureZov2Board();
    /// Collects every treasure that rests on a goal cell. False when there was none.
    bool bringInTreasures();
    void bringIn(PiecePtr treasure);

    // Offers.
    void CheckAddMovesTime();
    Routine PopUpCheck(Limit t);
    void resume(const char* event);

    // The level end.
    Routine showFlumber(float waitTime);
    Routine untilAtRest(float pollInterval);
    Routine spendLeftovers(Limit limit);
    Routine finalPops();
    bool convertTime();
    bool convertMoves();
    Routine randomSpecialABoard();
    Board* getRandomBoard() const;
    Board* firstSpecial() const;
    void finish(bool lost);

    Ref<GameManager> gm;
    bool isEnding = false;    ///< The level's end has been asked for; nobody else may end it now.
    float remainingTime = 0;  ///< Seconds that the bonus has yet to spend.
    int PCountt = 0;          ///< How often the same colour clearer has been passed over.
};
