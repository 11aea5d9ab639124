/*
 * Plays the shuffle box: it slides in, opens, shakes, closes, opens again and leaves. All steps
 * are queued at once, with delays counted from the call.
 */
#include "board/GameManager.h"
#include "goals/WinningConditions.h"
#include "platform/tween/Tween.h"
#include "services/UIResolutionSet.h"

namespace {

constexpr float shuffleLeadIn = 0.3f, shuffleTimePerPiece = 0.02f;
constexpr Vec2 boxInView{18.1f, 2.2f}, boxOutOfView{25, -5.5f};
constexpr Vec2 lidClosed{-0.95f, 0.05f}, lidOpen{-0.09f, 0.7f};
constexpr Vec3 shakeDegrees{50, 0, 50};

void slide(SceneObject& part, Vec2 to, float time, float delay) {
    Tween::moveTo(part, Axes::onlyXY(UIResolutionSet::newPosX(to.x), to.y),
                  {.time = time, .delay = delay, .ease = Ease::Linear, .space = Space::Local});
}

}  // namespace

void WinningConditions::animateShuffleBox() {
    if (!shuffleBoxImg || !shuffleBoxTopImg) return;
    SceneObject& box = *shuffleBoxImg;
    SceneObject& lid = *shuffleBoxTopImg;
    // The time allowed for the pieces, on which the later delays build: 50 pieces give 0.3 + 1 =
    // 1.3 seconds, so the box leaves at 4.3.
    const float filled = shuffleLeadIn + shuffleTimePerPiece * static_cast<float>(gm->noOfShufflePieces);

    // Steps still waiting from an earlier call would otherwise mix with the new ones.
    Tween::stop(box);
    Tween::stop(lid);
    slide(box, boxInView, 0.2f, 0);
    slide(lid, lidClosed, 0.1f, 0.23f);
    slide(lid, lidOpen, 0.2f, filled + 0.4f);
    Tween::shakeRotation(box, shakeDegrees, {.time = 1, .delay = filled + 0.7f});
    slide(lid, lidClosed, 0.1f, filled + 1.6f);
    slide(lid, lidOpen, 0.2f, filled + 2.7f);
    slide(box, boxOutOfView, 0.2f, filled + 3);
}
