/*
 * Reads a button's number from its object's name and answers a click with a short punch of its
 * scale, followed after 0.2 seconds by AfterClick.
 */
#include "social/TryitButton.h"

#include <charconv>

#include "goals/WinningConditions.h"
#include "metagame/TargetBoard.h"
#include "platform/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {
constexpr Vec3 punch{0.5f, 0.5f, 0};
constexpr float punchTime = 0.5f;
constexpr float actionDelay = 0.2f;
}  // namespace

void TryitButton::wake() {
    const std::string& name = object().name;
    const char* end = name.data() + name.size();
    // The whole name has to be a number: "12" gives 12, while "12a" stops before the end and gives
    // 0.
    if (std::from_chars(name.data(), end, no).ptr != end) no = 0;
}

void TryitButton::onClick() {
    if (WinningConditions::Maxlevelplayed) return;
    Tween::punchScale(object(), punch, {.time = punchTime});
    callAfter(actionDelay, &TryitButton::AfterClick);
    Log::info("MOre Games Clicked...");
}

void TryitButton::hideFreeLivesBG() {
    TargetBoard::obj->HideFreeLivesPage();
}
