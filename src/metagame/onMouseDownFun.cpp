/*
 * Turns a press into an action by looking up the object's name in the click table, normally after
 * a short delay that lets the punch be seen. The static functions pass calls on to the board, the
 * booster panel and the scene loader.
 */
#include "metagame/onMouseDownFun.h"

#include <algorithm>
#include <array>

#include "metagame/BoosterPanel.h"
#include "metagame/ClickTable.h"
#include "metagame/MetaGame.h"
#include "metagame/TargetBoard.h"
#include "platform/input/BoxCollider.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"

namespace {
// Names must match the scene objects exactly; a button not listed gets the stronger punch of 0.5.
constexpr std::array<std::string_view, 5> largeButtons{"TR_Play", "Menu_Play", "ACH BT", "Leader Button", "G_signin"};
constexpr float largeButtonPunch = 0.1f;
constexpr float smallButtonPunch = 0.5f;
constexpr float punchTime = 0.5f;
constexpr float dispatchDelay = 0.3f;
constexpr float videoButtonRest = 20;
}  // namespace

void onMouseDownFun::wake() {
    MetaGame::setCover(false);
}

void onMouseDownFun::onPointerDown() {
    if (!EnablePress) return AfterClick();
    const bool large = std::find(largeButtons.begin(), largeButtons.end(), object().name) != largeButtons.end();
    const float punch = large ? largeButtonPunch : smallButtonPunch;
    Tween::punchScale(object(), {punch, punch, 0}, {.time = punchTime});
    // The action runs at 0.3 s, while the 0.5 s punch is still under way.
    callAfter(dispatchDelay, &onMouseDownFun::AfterClick);
}

// The first row with the name ends the search, and an unknown name does nothing. A row may carry
// either kind of action or both.
void onMouseDownFun::AfterClick() {
    for (const ClickRow& row : clickTable()) {
        if (row.name != object().name) continue;
        if (row.action) row.action();
        if (row.actionOn) row.actionOn(object());
        return;
    }
}

Routine onMouseDownFun::enabledVideobtn() {
    co_await seconds(videoButtonRest);
    // Checked after the wait, since the reference may have become empty during those 20 s.
    if (!VideoBTn) co_return;
    if (auto* collider = VideoBTn->get<BoxCollider>()) collider->setEnabled(true);
    Tween::fadeTo(*VideoBTn, 1);
}

void onMouseDownFun::ShowBooster() {
    if (BoosterPanel::obj) BoosterPanel::obj->DisplayBooster(clickBtName);
    // Cleared even without a panel, so an old name cannot reach a later call.
    clickBtName.clear();
}

void onMouseDownFun::Resettarget() {
    TargetBoard::Resettarget();
}

void onMouseDownFun::ResetValues() {
    BoosterPanel::ResetValues();
}

void onMouseDownFun::AfterNextButtonClick() {
    Scenes::load("LevelSelection");
}
