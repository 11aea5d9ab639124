/*
 * Keeps the labels for lives and waiting time in step with CountTimer. It listens to the timer's
 * two events only while enabled, and each handler writes its text into every label of a list. Both
 * handlers write the lives texts, so the one called last decides what they say.
 */
#include "metagame/UpdateLives.h"

#include <fmt/core.h>

#include "metagame/CountTimer.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "services/StoreManager.h"

namespace {

constexpr const char* fullText = "Full";

// Endless lives count as full whatever the number is.
bool showsFull(int lives) {
    return lives == CountTimer::MAX_NO_OF_LIVES || CountTimer::livesAreEndless();
}

// Empty references and objects without a label are skipped.
void write(const std::vector<Ref<SceneObject>>& holders, const std::string& text) {
    for (const SceneObject* holder : holders)
        if (auto* label = holder ? holder->get<Label>() : nullptr) label->text = text;
}

}  // namespace

void UpdateLives::wake() {
    CountTimer::Instance().SetDefaults();
}

void UpdateLives::onEnable() {
    CountTimer::UpdateLivesText.add(this, &UpdateLives::showLives);
    CountTimer::UpdateTimerTexts.add(this, &UpdateLives::showTimeLeft);
}

void UpdateLives::onDisable() {
    CountTimer::UpdateLivesText.remove(this);
    CountTimer::UpdateTimerTexts.remove(this);
}

void UpdateLives::showLives(int lives) {
    write(LivesTexts, showsFull(lives) ? fullText : std::to_string(lives));
}

void UpdateLives::showTimeLeft(int totalSeconds) {
    const int lives = StoreManager::NoOfLives;
    const bool full = showsFull(lives);
    if (whileLivesAreFull) whileLivesAreFull->setActive(full);
    if (whileLivesAreMissing) whileLivesAreMissing->setActive(!full);
    // With lives missing and no time left, the texts keep their last content; the two optional
    // objects have already been switched.
    if (!full && totalSeconds == 0) return;
    // 125 seconds give "02 : 05".
    write(TimerTexts, full ? fullText : fmt::format("{:02} : {:02}", totalSeconds / 60, totalSeconds % 60));
    // At full lives the number replaces "Full" unless isGUIText is set; endless lives say "Full"
    // either way.
    const bool countSaysFull = CountTimer::livesAreEndless() || (full && isGUIText);
    write(LivesTexts, countSaysFull ? fullText : std::to_string(lives));
}
