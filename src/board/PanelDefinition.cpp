#include "board/PanelDefinition.h"

#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "board/PanelKinds.h"
#include "goals/WinningConditions.h"
#include "metagame/BoosterStrip.h"
#include "metagame/ExtraPack.h"
#include "metagame/Extrapack_btns.h"
#include "platform/Log.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "services/ListenerClass.h"
#include "services/StoreManager.h"
#include "services/VoskEvents.h"

namespace {

constexpr float lollipopStrikeDelay = 0.8f;

struct PanelGoal {
    int code;
    int LevelVO::*remaining;
    Ref<Label> WinningConditions::*text;
};

constexpr PanelGoal panelGoals[] = {
    {PanelCode::Frost, &LevelVO::FrozenCount, &WinningConditions::FrozenCountText},
    {PanelCode::Lock, &LevelVO::lockCount, &WinningConditions::LockCountText},
    {PanelCode::Rock, &LevelVO::rockCount, &WinningConditions::RockCountText},
    {PanelCode::Shaded, &LevelVO::ShaddedpanelCount, &WinningConditions::ShadedPanelText},
    {PanelCode::BearInIce, &LevelVO::BearCount, &WinningConditions::BearCountText},
};

void spendLollipop() {
    --ExtraPack::powerPacks[PowerSlot::Lollipop];
    StoreManager::saveBoosterArray(ExtraPack::powerPacks);
    ListenerClass::sendEventTypeOf(VoskEvents::POWERUP_BUY_STATUS, StoreManager::LOLYPOP);

    Extrapack_btns::selectedPowerIs = "none";
    Extrapack_btns::commonCodeForPowerUps();
}

}  // namespace

bool PanelDefinition::gotHit(BoardPanel& bp) {
    Log::info("---PanelDefination gotHit::{} panel", kindName);
    if (bp.is<ShadedPanel>()) Log::info("--- ShadedPanel blast from panel Defination");
    return wearDown(bp);
}

bool PanelDefinition::wearDown(BoardPanel& bp) {
    // Before the effects, which show whether this hit was the last.
    --bp.durability;
    playAudioVisuals(bp);
    return true;
}

void PanelDefinition::onPanelDestroy(BoardPanel& bp) {
    for (const PanelGoal& goal : panelGoals) {
        int& remaining = DruskLevelParserXML::currentLevelVo.*goal.remaining;
        if (bp.pnd != bp.master->gm->panelTypes[goal.code] || remaining <= 0) continue;
        --remaining;
        if (Label* text = (*KelmUtils::wc).*goal.text) text->setNumber(remaining);
    }
}

void PanelDefinition::onPanelClicked(BoardPanel& bp) {
    const std::string& power = Extrapack_btns::selectedPowerIs;
    if (power == StoreManager::LOLYPOP) return useLollipop(bp);

    // The rockets and the cross act on pieces only.
    if (power != StoreManager::ROCKET_H && power != StoreManager::ROCKET_V && power != StoreManager::CHOCO_PLUS_PWR)
        return;
    const bool isFloor = bp.is<BasicPanel>() || bp.is<ShadedPanel>();
    Log::info("{}", isFloor ? R"(locked panel????/)" : " damage done  _____________ rocket H");
}

void PanelDefinition::useLollipop(BoardPanel& bp) {
    Log::info(" damage done  _____________::{}", kindName);
    if (!BoosterStrip::LolyPopEnabled || ExtraPack::powerPacks[PowerSlot::Lollipop] < 1) return;

    // Rock and frost wait for the strike. Any other panel has to show first that it can be damaged at all.
    if (!bp.is<RockPanel>() && !bp.is<FrostPanel>()) {
        if (!bp.splashDamage()) return;
        Log::info("{} damage done  ?", Extrapack_btns::selectedPowerIs);
    }
    spendLollipop();
    callAfter(lollipopStrikeDelay, [&bp] { splashPanel(bp); });
    Log::info("lolly pop cing here.....");
    lollyPopAnim(bp.master->position);
}

void PanelDefinition::splashPanel(BoardPanel& bp) {
    // A thawed piece may already stand in a line.
    if (bp.splashDamage()) bp.master->isActive = true;
}

void PanelDefinition::lollyPopAnim(Vec3 pannelposi) {
    BoosterStrip::obj->swingLollipopAt(pannelposi);
}
