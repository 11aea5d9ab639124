// What the magic ball and the colour changer ask of the colour clearer.

#include "board/GameManager.h"
#include "metagame/ExtraPack.h"
#include "pieces/HazardPiece.h"
#include "pieces/SpecialFive.h"
#include "pieces/Sweeps.h"
#include "platform/Log.h"
#include "platform/scene/SceneObject.h"
#include "services/AudioPlayer.h"

namespace {

constexpr float paintInterval = 0.2f;
constexpr float paintDelay = 0.1f;
/// Repainted pieces are left unmatched this long, so that more of the colour joins their lines.
constexpr float dryingTime = 3;

}  // namespace

void SpecialFive::specialfive_powerup(Board& thisBd, int slotNum, float delay, bool visuals) {
    startRoutine(specialFiveColored(thisBd.piece, slotNum, delay, visuals));
}

void SpecialFive::specialfive_zov(Board& thisBd, int slotNum, bool columns) {
    startRoutine(specialFiveColoredVH(&thisBd, slotNum, columns));
}

void SpecialFive::specialfive_zov_bomb(Board& thisBd, int slotNum, float delay) {
    startRoutine(specialFiveColoredBomb(&thisBd, slotNum, delay));
}

void SpecialFive::BlastFullBoard(Cell posB) {
    destroyInRings(posB, scorePerCube);
}

void SpecialFive::colorChange_zovric(Board& thisBd, int slotNum, bool visuals) {
    sendSparksFrom(thisBd.piece.get());
    Log::info("({}, {}) >>> zovric  ", aa.x, aa.y);
    startRoutine(Zov_ColorChange(&thisBd, slotNum, visuals));
}

Routine SpecialFive::Zov_ColorChange(Board* thisBd, int slotNum, bool visuals) {
    if (visuals) gm().audioScript->matchFiveSoundFx.play();
    startRoutine(ChangeColorInTime(thisBd, paintInterval));
    thisBd->isActive = true;
    co_await seconds(paintInterval);

    for (Board& cell : gm().board) {
        if (!hasColour(cell, slotNum)) continue;
        const Ref<SceneObject> spark = sendSpark(cell, paintInterval, /*passesFrost=*/true);
        co_await seconds(paintInterval);
        startRoutine(ChangeColorInTime(&cell, paintDelay));
        spark->destroy();
    }
}

Routine SpecialFive::ChangeColorInTime(Board* thisBd, float delay) {
    co_await seconds(delay);
    // Colourless specials have no colour to change, and countdowns and characters lack a look for some colours.
    if (!thisBd->isFilled() || thisBd->pd()->isSpecial || thisBd->holds<HazardPiece>()) co_return;

    // The piece changes its object: a repainted one would go back to its pool and turn up again in the wrong colour.
    thisBd->piece->slotNum = ExtraPack::ColorPowerNumber;
    thisBd->piece->dressMe();
    co_await seconds(dryingTime);
    thisBd->isActive = true;
}
