#pragma once

#include <vector>

#include "board/Cell.h"
#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "tutorials/HelpOf.h"

/// A looping demonstration of one match or merge on a board of 5 by 4 cells. It only borrows the game's piece looks and
/// effects, and draws its layout once, so that every loop is the same.
class Help final : public Component {
public:
    // Set by the template.
    HelpOf HelpType = HelpOf::THREE_MATCH;
    int SlotNum = 0;

    std::vector<Ref<SceneObject>> pieces;
    std::vector<Ref<SceneObject>> tempPieces;  ///< Scattered about for the colour clearer to find.

    void InstantiateHelp();
    /// The sliding piece has arrived.
    void tweenCompleted();
    /// Starts the loop again.
    void makeObjectActive();

private:
    void start() override { InstantiateHelp(); }
    void onEnable() override;

    void play();
    Routine destroyEffectThree();
    Routine destroyEffectPower(int powerNumber);
    Routine destroyEffectPowerUse(int powerNumber);
    Routine destroyEffectPowerMerge(int firstPower, int secondPower);
    Routine destroyEffectPowerMerge(int pieceType);
    Routine convertToSpecial(int powerNo, float waitTime, std::size_t pieceNo);
    Routine replaySoon();

    SceneObject& addPiece(int kind, Vec3 at);
    void addEffect(const Template& effect, Vec3 at);
    /// Hides the piece under an effect.
    void clear(SceneObject& piece, const Template& effect);

    Ref<SceneObject> piecesParent;
    std::vector<Vec3> piecesPositions, piecesTempPositions;
    Ref<SceneObject> slidingPiece;
    Vec3 slideTarget{0};
    std::vector<Ref<SceneObject>> fivePowerAnims;
    bool isInstantiated = false;
};
