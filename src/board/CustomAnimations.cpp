/*
 * Turns an effect kind and a cell into a copy of a template at that cell. doAnim finds the
 * position and hands plain kinds straight to play, which spawns from the pool or instantiates; the
 * pop, the group of beams, the shuffle notice and the key have helpers of their own. wake
 * registers the holder and fetches the GameManager from the same object, and doAnim depends on
 * that GameManager for the board.
 */
#include "board/CustomAnimations.h"

#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "board/ShuffleAnimation.h"
#include "goals/WinningConditions.h"
#include "pieces/PerabolicPath.h"
#include "platform/Log.h"
#include "platform/scene/Pool.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"

namespace {

// Seconds until a pooled copy is taken back.
constexpr float popTime = 1;
constexpr float panelHitTime = 2;
constexpr float longEffectTime = 3;

constexpr float keyScale = 1.5f;
constexpr float keyFlightTime = 1;
// Outlasts the flight of 1 second, so the key is still there for 1.5 seconds after it.
constexpr float keyLifetime = 2.5f;
constexpr float handMoveTime = 0.5f;
// Slightly longer than the move, so that the hand arrives before it is put back.
constexpr float handShowTime = 0.55f;

}  // namespace

CustomAnimations* CustomAnimations::Instance() {
    // The search runs only while no holder is known. If it finds none, the next call searches
    // again.
    if (!_instance) _instance = Scenes::findComponent<CustomAnimations>();
    return _instance;
}

void CustomAnimations::wake() {
    _instance = this;
    gm = object().get<GameManager>();
}

void CustomAnimations::doAnim(animType type, Cell cell, int slotNum) {
    // Looked up for every kind, even NOMOREMOVES, which makes no use of it.
    const Vec3 centre = gm->board[cell].position;
    // A beam spans the whole board, whichever cell fired it.
    const Vec3 rowCentre{0, centre.y, centre.z};
    const Vec3 columnCentre{centre.x, 0, centre.z};

    switch (type) {
        case animType::GLOBALDESTROY: return playPop(centre, slotNum);
        case animType::NOMOREMOVES: return playNoMoreMoves();
        case animType::ARROWH: return play(horizontalAnim, rowCentre);
        case animType::ARROWV: return play(verticalAnim, columnCentre);
        case animType::ARROWVH:
            // Both beams or neither: one missing template silences the whole cross.
            if (!verticalAnim || !horizontalAnim) return;
            play(verticalAnim, columnCentre);
            return play(horizontalAnim, rowCentre);
        case animType::ARROWTX: return playBeamsAround(cell);
        case animType::STAR: return play(starAnim, centre);
        case animType::RAINBOW: return play(rainbowAnim, centre);
        case animType::BOMB: return play(bombAnim, centre);
        case animType::ARROWTRBL: return play(TRBLAnim, centre);
        case animType::ARROWTLBR: return play(TLBRAnim, centre);
        case animType::ROCKHIT: return play(rockAnim, centre, panelHitTime);
        case animType::LOCKHIT: return play(lockAnim, centre, panelHitTime);
        case animType::ICEHIT: return play(iceAnim, centre, panelHitTime);
        case animType::SHADEHIT: return play(shadedAnim, centre, panelHitTime);
        case animType::CONVERTSPEC: return play(convertingAnim, centre, longEffectTime);
        case animType::TREASURECOLLECTED: return play(treasureCollectedAnim, centre, longEffectTime);
        case animType::FINDKEY: return flyKey(centre);
    }
}

void CustomAnimations::play(const Template& effect, Vec3 position, std::optional<float> returnAfter) {
    if (!effect) return;
    if (!KelmUtils::isPooling()) {
        effect.instantiate(position);
        return;
    }
    SceneObject& copy = Pool::named(animPoolName).spawn(effect, position);
    // Applies to pooled copies only. Kinds played without a time, such as the star and the bomb,
    // are not sent back from here.
    if (returnAfter) DeSpawn(copy, *returnAfter);
}

void CustomAnimations::DeSpawn(SceneObject& copy, float waitTime) {
    Pool::named(animPoolName).despawnAfter(copy, waitTime);
}

void CustomAnimations::playPop(Vec3 centre, int slotNum) const {
    play(PieceDestroyEffect, centre, popTime);
    // The default slot of -1 fails the range test, so only the common pop plays.
    if (slotNum >= 0 && slotNum < std::ssize(PieceDestroyEffects)) play(PieceDestroyEffects[slotNum], centre, popTime);
}

void CustomAnimations::playBeamsAround(Cell cell) const {
    if (!verticalAnim || !horizontalAnim) return;
    const auto playAt = [this](const Template& beam, Cell at) {
        if (gm->board.contains(at)) play(beam, gm->board[at].position, longEffectTime);
    };
    // From cell (4, 4) this fires vertical beams at columns 4, 3 and 5 and horizontal ones at rows
    // 4, 3 and 5. Places off the board are skipped, so a cell in column 0 gets only two vertical
    // beams.
    for (const int step : {0, -1, 1}) {
        playAt(verticalAnim, {cell.x + step, cell.y});
        playAt(horizontalAnim, {cell.x, cell.y + step});
    }
}

void CustomAnimations::playNoMoreMoves() {
    // The notice appears where its own template lies, not at the cell. The shuffle below runs even
    // when no notice is set.
    if (noMoreMoves) play(noMoreMoves, noMoreMoves.prototype().localPosition);
    startRoutine(ShuffleAnimation::Instance()->PlayAnim());
}

void CustomAnimations::flyKey(Vec3 from) const {
    Log::info("--- custom anim Find key anim 111::");
    // Comes before the checks, so the bear shows even when there is no icon for the key to fly to.
    if (FreedBearAnim) FreedBearAnim.instantiate(from);
    const WinningConditions& goals = *KelmUtils::wc;
    if (!FindKeyAnim || goals.KeyTargetRef >= std::ssize(goals.TargetRef)) return;
    const SceneObject& icon = *goals.TargetRef[goals.KeyTargetRef];

    Log::info("--- custom anim Find key anim 222::");
    SceneObject& key = FindKeyAnim.instantiate(from);
    if (icon.parent()) {
        Log::info("--- custom anim Find key anim make parent::");
        key.setParent(icon.parent());
    }
    key.localScale *= keyScale;
    PerabolicPath::FollowTarget(key, MovePath::Perabolic, icon.position(), keyFlightTime);
    // The key was instantiated directly rather than spawned, so it is destroyed and not returned
    // to the pool.
    key.destroyAfter(keyLifetime);
}

Routine CustomAnimations::HandAnimSwitchFree(Vec3 from, Vec3 to) {
    // Read before the first move, because the end of the routine puts the hand back here. Both
    // ends of the move take its z, so the hand keeps its depth.
    const Vec3 parked = HandPower->position();
    from.z = to.z = parked.z;
    HandPower->setPosition(from);
    Tween::moveTo(*HandPower, to, {.time = handMoveTime});
    co_await seconds(handShowTime);
    HandPower->setPosition(parked);
}
