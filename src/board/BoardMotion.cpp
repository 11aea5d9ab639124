// How a cell moves its piece's object: entering, falling, landing and being shuffled.

#include "board/Board.h"

#include "board/BoardPanel.h"
#include "board/GameManager.h"
#include "board/PanelDefinition.h"
#include "platform/render/Clip.h"
#include "platform/tween/Tween.h"
#include "services/UIResolutionSet.h"

namespace {

// The shuffle, for one piece.
constexpr float flightTime = 0.4f;
// Counted from the start of the flight, so it covers the 0.4 seconds on the way to the box.
constexpr float timeToVanish = 0.5f;
constexpr float shortestStay = 1.2f;
constexpr float stayPerPiece = 0.02f;

// The stay grows with the number of pieces: 30 of them give 1.2 + 0.6 = 1.8 seconds.
float stayInBox(int pieceCount) {
    return shortestStay + stayPerPiece * static_cast<float>(pieceCount);
}

}  // namespace

void Board::spawnNew(PieceDefinition* kind, Vec3 spawnPoint, float dropSpeed, int skinNum) {
    isActive = true;
    // spawnPoint is an offset that is subtracted from the cell's centre, not a place in the world.
    setPiece(std::make_shared<GamePiece>(kind, this, skinNum, position - spawnPoint));
    piece->init();
    // Has to be set before applyTweening, which looks at it to hide or clip the new piece.
    piece->isEntering = true;
    applyTweening(dropSpeed);
}

// A new piece comes out from under the frame: it is unseen in the holes outside it, and cut off at the rim.
void Board::showEntering() {
    constexpr float cellAndRim = 1.1f;
    SceneObject& shown = *piece->thisPiece;
    const bool isInsideFrame = panel->pnd->hasDefaultPanel;
    shown.opacity = isInsideFrame ? 1 : 0;
    if (!isInsideFrame) return;

    // Made once and kept, so later pieces entering at this cell share the same clip.
    if (!doorway) {
        doorway = gm->object().addChild("Doorway");
        doorway->add<Clip>(Vec2{gm->size * cellAndRim}, Vec2{localPos});
    }
    shown.setParent(doorway);
}

void Board::finishEntering() {
    // A piece still in a hole outside the frame stays marked as entering, so its next step down is
    // clipped as well.
    if (!isFilled() || !piece->isEntering || !panel->pnd->hasDefaultPanel) return;
    piece->isEntering = false;
    if (piece->thisPiece) piece->thisPiece->setParent(&gm->object());
}

void Board::spawnNewAppear(PieceDefinition* kind, float appearSpeed, int skinNum) {
    isActive = true;
    setPiece(std::make_shared<GamePiece>(kind, this, skinNum, position));
    piece->init();

    SceneObject& shown = *piece->thisPiece;
    // The full size must be read before the scale is set to zero, as it is the end value of the
    // growth.
    const float fullSize = shown.localScale.x;
    Tween::stop(shown);
    shown.localScale = Vec3{0};
    Tween::value(shown, 0, fullSize, [&shown](float val) { appearTweeningSubFunction(val, shown); },
                 {.time = appearSpeed});
}

void Board::appearTweeningSubFunction(float val, SceneObject& go) {
    go.localScale = {val, val, 1};
}

void Board::applyTweening(float dropSpeed) {
    // The piece counts as being at its new place at once; only its object takes dropSpeed to get
    // there.
    if (isFilled()) piece->position = position;
    if (!isFilled() || !piece->thisPiece) {
        // With nothing to move, no landing will follow, so the cell must stop waiting for one
        // here.
        isFalling = false;
        return;
    }
    if (piece->isEntering) showEntering();
    Tween::cancelPunch(*piece->thisPiece, piece->extraEffectID);
    Tween::moveTo(*piece->thisPiece, Axes::onlyXY(position.x, position.y), {.time = dropSpeed, .ease = Ease::Linear});
}

void Board::applyTweeningAfterEffects() {
    constexpr Vec3 squash{0.5f, -0.5f, 0};  // wide and short first, then it swings back
    if (isFilled() && piece->thisPiece) {
        // The id is kept so that applyTweening can cancel the bounce if the piece moves on before
        // it ends.
        piece->extraEffectID = Tween::punchScale(*piece->thisPiece, squash);
    } else {
        isFalling = false;
    }
}

void Board::TweenAnim() {
    if (piece && piece->thisPiece)
        piece->thisPiece->localScale = IsShuffling ? Vec3{0} : Vec3{defaultScale, defaultScale, 1};
}

Routine Board::shuffleEffect(Ref<SceneObject> gp) {
    const Vec2 box{UIResolutionSet::newPosX(7.4f), -15};
    // Size and place are noted before the tweens start, because the way back has to restore them.
    const float scaleVall = gp->localScale.x;
    const Vec3 prevPos = gp->position();

    Tween::moveTo(*gp, Axes::onlyXY(box.x, box.y), {.time = flightTime, .ease = Ease::Linear});
    // The shrinking waits for the second half of the flight, from 0.2 to 0.4 seconds, and so ends
    // on arrival.
    Tween::scaleTo(*gp, Axes::onlyXY(0, 0), {.time = flightTime / 2, .delay = flightTime / 2, .ease = Ease::Linear});
    co_await seconds(timeToVanish + stayInBox(gm->noOfShufflePieces));

    // A power may have cleared the piece meanwhile, and its object may be showing another.
    if (!gp || !piece || piece->thisPiece.get() != gp.get()) co_return;
    Tween::stop(*gp);
    Tween::scaleTo(*gp, Axes::onlyXY(scaleVall, scaleVall), {.time = 0.3f, .ease = Ease::Linear});
    Tween::moveTo(*gp, Axes::onlyXY(prevPos.x, prevPos.y), {.time = flightTime, .ease = Ease::Linear});
}

// Follows the timing of shuffleEffect: for 30 pieces it waits 0.5 + 1.8 = 2.3 seconds and flies
// back in 0.4, so with the slack this gives 2.75. A change to one needs the same change to the
// other.
float Board::shuffleRoundTrip(int pieceCount) {
    constexpr float slack = 0.05f;
    return timeToVanish + stayInBox(pieceCount) + flightTime + slack;
}

// The flag is shared by all cells, so one such routine ends the freeze for the whole board;
// waitTime should cover the full round trip.
Routine Board::shuffleAnimCompleted(float waitTime) {
    co_await seconds(waitTime);
    IsShuffling = false;
}
