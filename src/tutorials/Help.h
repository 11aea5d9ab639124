#pragma once

#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "tutorials/HelpLayout.h"

/// A looping demonstration of one match or merge on a little board. It only borrows the game's piece looks and effects,
/// and draws its layout once, so that every loop is the same. Pieces and effects alike follow this object's scale.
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
    /// Around the cells that its pieces stand on, in this object's units. Nothing until it has been built.
    std::optional<Bounds> usedArea() const;

private:
    void start() override { InstantiateHelp(); }
    void onEnable() override;

    void play();
    Routine effectRoutine();
    Routine destroyEffectThree();
    Routine destroyEffectPower(int powerNumber);
    Routine destroyEffectPowerUse(int powerNumber);
    Routine destroyEffectPowerMerge(int firstPower, int secondPower);
    Routine destroyEffectPowerMerge(int pieceType);
    Routine convertToSpecial(int powerNo, float waitTime, std::size_t pieceNo);
    Routine replaySoon();

    SceneObject& addPiece(int kind, Cell cell);
    /// The effect with which a piece of that kind goes.
    void addEffect(int kind, Vec3 at);
    void clear(SceneObject& piece, int kind);

    HelpLayout layout_;
    Ref<SceneObject> piecesParent;
    std::vector<Ref<SceneObject>> fivePowerAnims;
    bool isInstantiated = false;
};
