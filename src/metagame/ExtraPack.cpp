/*
 * Loads the stored power counts at the start, writes them on the strip's labels and draws the
 * colour that the colour changer gives.
 */
#include "metagame/ExtraPack.h"

#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "board/PieceDefinition.h"
#include "platform/Random.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr const char* firstCountsKey = "powerPacks";

}  // namespace

void ExtraPack::start() {
    powerPacks = StoreManager::getBoosterArray();
    // This copy is written only while its key is absent, so later starts leave the first counts as
    // they were.
    if (!Prefs::has(firstCountsKey)) Prefs::setIntArray(firstCountsKey, powerPacks);
    updatePowerpackText();
}

void ExtraPack::updatePowerpackText() {
    // The method is static and may be called before an instance has woken and set `mee`.
    if (!mee) return;
    for (int slot = 0; slot < PowerSlot::Count; ++slot)
        if (Label* count = mee->specialPacks_txt[slot])
            count->text = powerPacks[slot] < 1 ? "+" : std::to_string(powerPacks[slot]);
}

void ExtraPack::colorbomb() {
    ColorPowerNumber = Random::range(0, DruskLevelParserXML::currentLevelVo.activeCandyNums + 1);
    const Template& look = KelmUtils::gm->pieceTypes.front()->getSkin(ColorPowerNumber);
    const auto* treat = look.prototype().getInChildren<SpriteRenderer>();
    // The colour is drawn even if a renderer is missing; the icon then keeps its old picture.
    auto* icon = colorchangerPwr ? colorchangerPwr->getInChildren<SpriteRenderer>() : nullptr;
    if (icon && treat) icon->sprite.picture = treat->sprite.picture;
}
