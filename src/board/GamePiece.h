#pragma once

#include <memory>
#include <string_view>

#include "board/BoardTypes.h"
#include "board/KelmUtils.h"
#include "board/PieceDefinition.h"
#include "platform/scene/SceneObject.h"

class PieceTracker;

/// One piece: its kind, its colour, the cell it stands in and the object that shows it.
/// A piece without a kind is an empty slot. Routines keep it across waits through `shared_from_this()`.
class GamePiece final : public std::enable_shared_from_this<GamePiece> {
public:
    static constexpr const char* piecePoolName = KelmUtils::piecePoolName;

    GamePiece(PieceDefinition* newPd, Board* newMaster, int type, Vec3 newPosition);

    int slotNum;                    ///< The colour, and the index of the look in the kind's `skin`.
    Ref<SceneObject> thisPiece;     ///< Empty until the piece is dressed, and again once it is gone.
    Board* master;                  ///< The cell it stands in, or stood in last.
    int extraEffectID = 0;          ///< The landing bounce, which stops when the piece moves on.
    bool markedForDestroy = false;  ///< Its power has fired; a timed destroy will take it.
    bool justCreated = false;       ///< A new special, safe from the match that made it.
    bool isEntering = false;        ///< New, and not yet wholly inside the frame.
    PieceDefinition* pd;            ///< Its kind.
    Vec3 position;                  ///< Where its object is put when it is dressed.

    template <class Kind>
    bool is() const {
        return dynamic_cast<const Kind*>(pd) != nullptr;
    }
    /// False for a piece without an object.
    bool hasTag(std::string_view tag) const;
    /// Null for a piece without an object.
    PieceTracker* tracker() const;

    void init() { dressMe(); }
    /// Replaces the piece's object by the look of its present kind and colour.
    void dressMe();
    /// Gives up the piece's object.
    void destroyCall();
    /// Clears the piece with its goal count, its kind's hook and its effect.
    /// During the level end a colour clearer keeps its cell until its sparks are done, unless `destroyit` is set.
    void destroy(bool destroyit = false);
    /// Takes the piece away without count, hook or effect.
    void removePiece();
    void resetMe(PieceDefinition* pieceType, int skinNum);
    /// Changes the kind and keeps the colour. A character converted this way counts as caught.
    void specialMe(PieceDefinition* specialType);
    /// Tells the goal tracker that a character is caught, and whether another is due.
    static void countCaughtCharacter();

private:
    int choosePooledSkin();
};
