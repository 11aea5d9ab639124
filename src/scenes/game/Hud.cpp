/*
 * Lays out the top of the screen: the awning, the counter for moves or time, and the goal card.
 * The counter's parts go to the WinningConditions tracker, which writes the numbers; the
 * VisualManager gets a template for score labels, whose text starts empty.
 */
#include "goals/HUDPopUp.h"
#include "goals/VisualManager.h"
#include "goals/WinningConditions.h"
#include "scenes/game/LevelDisplay.h"

namespace {

// Shared by the dials and their numbers, which are separate objects, so a change here moves both.
constexpr Vec2 counterPlace{-378, 736};
constexpr Colour navy = Colour::hex(0x123f7a);

void addCounter(const Ui& screen, WinningConditions& tracker) {
    const Ui patch = screen.group("MovesNTimepatch", counterPlace);
    // Both dials are built on the same spot and neither is hidden here; the tracker holds each of
    // them by its own reference.
    const auto addDial = [&](const char* picture, const char* caption, Colour outline) {
        const Ui dial = patch.picture(picture, {0, 0}, 270);
        dial.title(caption, {0, -60}, 34, Palette::white, outline);
        return dial;
    };
    // The number hangs on the screen, not on the patch, so it needs the full position: 736 + 12 =
    // 748 up. The return type must be spelled out, as plain deduction would drop the reference and
    // yield a copy of the label.
    const auto addCount = [&](const char* name, Colour outline) -> Label& {
        return screen.title("", counterPlace + Vec2{0, 12}, 104, Palette::white, outline)
            .named(name)
            .noWiderThan(160)
            .label();
    };
    tracker.MovesNTimepatch = patch;
    tracker.movesLabel2 = addDial("hud/counter_moves", "Moves", Palette::plum);
    tracker.timeLabel = addDial("hud/counter_time", "Time", navy);
    tracker.movesText = addCount("MovesLeft", Palette::plum);
    tracker.timeText = addCount("TimeLeft", navy);
}

}  // namespace

void addHud(const Ui& screen, WinningConditions& tracker, VisualManager& texts) {
    // A little farther back, so that the kitten fits between it and the goal card.
    screen.group("Awning", {}, 0.1f).picture("hud/awning", {0, 1090}, 1080);
    addCounter(screen, tracker);
    addGoalCard(screen, tracker, texts);

    texts.scoreHUD = {"ScoreLabel", [](SceneObject& label) {
                          label.add<Label>("", TextStyle{.outlineColour = Palette::plum, .outline = 0.13f});
                          label.add<HUDPopUp>();
                      }};
}
