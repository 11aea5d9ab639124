#pragma once

#include <memory>

#include "board/BoardTypes.h"
#include "board/Cell.h"
#include "board/GamePiece.h"
#include "platform/scene/SceneObject.h"

class BoardPanel;
class GameManager;
class HUDPopUp;
class WinningConditions;

/// One cell of the board: a piece slot, a panel layer and links to its neighbours.
/// It joins the answers of its piece and its panel into the rules of play, and lives as long as its GameManager.
class Board final {
public:
    static constexpr float defaultScale = 1.93f;  ///< What fitting a piece into its cell comes to in the game scene.

    static inline bool IsShuffling = false;  ///< Freezes both board loops and the player's slides.
    static inline int setDelaycount = 0;     ///< Goal flights since the last swap.

    Board(GameManager& gameManager, Cell boardPosition, Vec3 pos);
    Board(Board&&) noexcept;
    ~Board();

    GameManager* gm;
    Cell arrayRef;
    Vec3 localPos;  ///< The centre, relative to the board object.
    Vec3 position;  ///< The centre in the world.

    PiecePtr piece;  ///< Null, or without a kind, in an empty cell. Change it through `setPiece`.
    std::unique_ptr<BoardPanel> panel;
    Ref<HUDPopUp> scoreHUD;

    bool isFalling = false;       ///< A piece is on its way into this cell.
    bool isActive = true;         ///< The next match pass must test it.
    bool isBeingDelayed = false;  ///< A refill or the end of a long match is due.
    bool mustWait = true;         ///< The next refill starts with the gravity delay.
    int pendingHits = 0;          ///< Timed destroys aimed here. Gravity leaves the cell alone until they land.

    Board* top = nullptr;
    Board* bottom = nullptr;
    Board* left = nullptr;
    Board* right = nullptr;
    Board* topLeft = nullptr;
    Board* topRight = nullptr;
    Board* bottomLeft = nullptr;
    Board* bottomRight = nullptr;
    BoardList allNeighbourBoards;

    static WinningConditions& wc();

    void setPiece(PiecePtr newPiece);
    bool isFilled() const { return piece && piece->pd; }
    PieceDefinition* pd() const { return piece ? piece->pd : nullptr; }
    bool justCreated() const { return isFilled() && piece->justCreated; }
    void setJustCreated(bool created);
    /// Whether the cell holds a piece of that kind, or of one derived from it.
    template <class Kind>
    bool holds() const {
        return piece && piece->is<Kind>();
    }

    /// Dresses the piece and the panel when the game starts.
    void init();
    void initNeighbourReferences();
    Board* boardEnumToReference(BoardDirection bd) const;
    Board* getBoardFromDirection(BoardDirection bd, int distance) const;
    /// Every cell from the neighbour to the edge, nearest first.
    BoardList getAllBoardInDirection(BoardDirection bd) const;
    /// The matchable pieces of one colour that follow this cell without a gap, nearest first.
    BoardList colourRun(BoardDirection bd, int slotNum) const;

    // The rules of play.
    bool causesLandslideEffect() const;
    bool allowGravity() const;
    bool replacementNeeded() const;
    /// Empty, with nothing on its way and nothing still to hit it.
    bool isVacant() const { return !isFilled() && !isFalling && !isBeingDelayed && pendingHits == 0; }
    bool canBeMatched(bool fromSuggestPiece = false) const;
    bool preStartMatched() const;

    // Clearing and converting: BoardClearing.cpp.
    /// True when the panel took the hit, or the cell was due for a match test anyway.
    bool panelHit();
    void SplashDamage();
    /// Clears the cell as a match does: with the piece's power, its goal flight and a hit on the panel.
    void destroyBox();
    /// Clears the cell for a power, whatever its panel and its kind say.
    void forceDestroyBox();
    void destroyMarked();
    void destroyAfterSomeTime();
    void convertToSpecial(PieceDefinition* kind);
    void convertToSpecial(PieceDefinition* kind, int newSlotNum);
    void convertToSpecialNoDestroy(PieceDefinition* kind, int newSlotNum);
    void setSpecialPiece(PieceDefinition* kind, int timerVal);
    void createObject(PieceDefinition* kind, int skinNum);
    void reset(PieceDefinition* kind, int skinNum);

    // Moving the piece's object: BoardMotion.cpp.
    void spawnNew(PieceDefinition* kind, Vec3 spawnPoint, float dropSpeed, int skinNum);
    void spawnNewAppear(PieceDefinition* kind, float appearSpeed, int skinNum);
    static void appearTweeningSubFunction(float val, SceneObject& go);
    /// Slides the piece's object onto this cell.
    void applyTweening(float dropSpeed);
    /// Ends a step of a fall: a new piece that has reached a floor tile is shown whole from now on.
    void finishEntering();
    /// The landing bounce.
    void applyTweeningAfterEffects();
    /// Puts the piece back to its size in a cell, or to none during a shuffle.
    void TweenAnim();
    /// Flies the piece's object into the shuffle box and back.
    Routine shuffleEffect(Ref<SceneObject> gp);
    static Routine shuffleAnimCompleted(float waitTime);
    /// How long a piece is away from its cell in a shuffle of that many pieces.
    static float shuffleRoundTrip(int pieceCount);

private:
    void createScoreLabel();
    bool powerTakesOver();
    bool catchCharacter();
    void showEntering();

    // Goal flights: BoardFlights.cpp.
    void flyToGoals();
    void flyToAnimal(SceneObject& spare);
    void helpAnimal();

    Ref<SceneObject> foxHealth;
    Ref<SceneObject> doorway;  ///< Shows its children only within this cell. Made for the first piece that enters here.
};
