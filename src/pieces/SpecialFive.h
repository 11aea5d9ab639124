#pragma once

#include <vector>

#include "pieces/ShapedPiece.h"

/// The colour clearer, left behind by a line of five, and with it everything that picks out the pieces of one colour:
/// its own clear, its merges, the magic ball and the colour changer.
///
/// All of them go over the board sending a spark to each piece of the colour. They differ in what the spark does:
/// clear the piece, turn it into a special that then fires, or repaint it.
class SpecialFive final : public ShapedPiece {
public:
    static inline Ref<SpecialFive> mee;
    /// A colour routine is running: the board may be still, but goals and countdowns must wait for what is to come.
    static inline bool BoardShouldNotStable = false;

    bool matchConditions(Cell root, const MatchLines& lines) override;
    bool performPower(Cell arrayRef) override;
    void extraPiecePositioning(SceneObject& thisPiece) override;

    /// Clears every piece of a colour and, `delay` later, the piece `source` that set it off, wherever it has fallen.
    Routine specialFiveColored(PiecePtr source, int slotNum, float delay, bool visuals);

    // The merges. `thisGp` is the colour clearer and `otherGp` gives the colour.
    using PieceDefinition::powerMatched;
    bool powerMatched(Cell posA, Cell posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) override;
    Routine specialMergeFive(Cell posA, Cell posB, PiecePtr thisGp, PiecePtr otherGp);
    Routine doPowerMergeFiveVH(Cell posA, Cell posB, PiecePtr thisGp, PiecePtr otherGp, bool vertpwr);
    Routine doPowerMergeFiveBombPiece(Cell posA, Cell posB, PiecePtr thisGp, PiecePtr otherGp);
    Routine doPowerMergeFiveFive(Cell posA, Cell posB);
    /// Another merge with a bomb: a big blast, and two colours cleared in turn.
    Routine doPowerMergeFiveX(Cell posA, Cell posB, PiecePtr thisGp, PiecePtr otherGp);
    /// The merge with a bomb at a slower pace.
    Routine ZovricPowerUp(Cell posA, Cell posB, PiecePtr thisGp, PiecePtr otherGp, float delay);

    // The magic ball and the colour changer on the tapped cell `thisBd`.
    void specialfive_powerup(Board& thisBd, int slotNum, float delay, bool visuals);
    void specialfive_zov(Board& thisBd, int slotNum, bool columns);
    void specialfive_zov_bomb(Board& thisBd, int slotNum, float delay);
    void BlastFullBoard(Cell posB);
    void colorChange_zovric(Board& thisBd, int slotNum, bool visuals);

private:
    /// How a colour is turned into specials, and how those are then fired.
    struct Barrage {
        int kind;             ///< The `PieceCode` that the pieces take.
        float flightTime;     ///< Of one spark.
        float sparkInterval;  ///< From a spark to its piece's conversion and the next spark.
        float fuse;           ///< From the last conversion to the first shot.
        float shotInterval;   ///< From one shot to the next.
        /// When set, the shots come in random order, between `shotInterval` and this far apart.
        float longestShotInterval = 0;
        /// The sparks stay until the first shot, and the board stays unsettled until after the last.
        bool holdsBoard = false;
    };

    // Most routines send their sparks in one quick rattle.
    static constexpr float quickFlight = 0.02f;
    static constexpr float quickInterval = 0.03f;

    void wake() override;
    Routine convertToSpecialFive(Cell root, float delay);

    // Counted, so that of several overlapping routines the last one lets the board settle.
    void holdBoard();
    Routine releaseBoard();

    static bool hasColour(const Board& cell, int slotNum);
    static bool isUnderFrost(const Board& cell);
    /// Still on the board: neither cleared nor taken away.
    static bool isInPlay(const PiecePtr& piece);
    void sendSparksFrom(const GamePiece* piece);
    /// A spark that frost keeps from its piece stays where it starts.
    Ref<SceneObject> sendSpark(const Board& target, float flightTime, bool passesFrost = false);
    void removeSparks();

    // SpecialFiveBarrage.cpp
    static Barrage lineBarrage(bool columns);
    Routine mergeIntoBarrage(Cell posA, Cell posB, PiecePtr thisGp, PiecePtr otherGp, Barrage barrage);
    Routine tapIntoBarrage(Board* thisBd, int slotNum, Barrage barrage);
    /// Takes `source` away, converts the other pieces of the colour, and fires them, led by the partner if any.
    Routine runBarrage(PiecePtr source, PiecePtr partner, int slotNum, Barrage barrage);
    Routine fireInTurn(std::vector<PiecePtr> toBeDestroyed, Barrage barrage);

    Routine specialFiveColoredVH(Board* thisBd, int slotNum, bool columns);
    Routine specialFiveColoredBomb(Board* thisBd, int slotNum, float delay);
    Routine Zov_ColorChange(Board* thisBd, int slotNum, bool visuals);
    Routine ChangeColorInTime(Board* thisBd, float delay);

    std::vector<Ref<SceneObject>> effGMList;  ///< Sparks that sit on their pieces.
    Vec3 aa{0};                               ///< Where the sparks start.
    int routinesHoldingBoard = 0;
};
