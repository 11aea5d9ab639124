#include "goals/HUDPopUp.h"
#include "goals/VisualManager.h"
#include "goals/WinningConditions.h"
#include "scenes/game/LevelDisplay.h"

namespace {

constexpr Vec2 counterPlace{-378, 736};
constexpr Vec2 goalCardPlace{150, 776};
constexpr Colour navy = Colour::hex(0x123f7a);

/// Enough for every kind of goal at once.
constexpr int slotCount = 17;
constexpr float slotSpacing = 2.8f;
/// The tracker hangs an icon this far under its slot's position.
constexpr float slotDrop = 3.55f;

void addCounter(const Ui& screen, WinningConditions& tracker) {
    const Ui patch = screen.group("MovesNTimepatch", counterPlace);
    const auto addDial = [&](const char* picture, const char* caption, Colour outline) {
        const Ui dial = patch.picture(picture, {0, 0}, 270);
        dial.title(caption, {0, -60}, 34, Palette::white, outline);
        return dial;
    };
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

Label& dressCount(SceneObject& object) {
    const TextStyle style{.size = 1.15f, .outlineColour = Palette::plum, .outline = 0.13f, .maxWidth = 2.1f};
    return object.add<Label>("", style, Palette::white);
}

void addGoalPanel(const Ui& screen, WinningConditions& tracker) {
    const Ui card = screen.group("CollectGamePanel", goalCardPlace);
    card.picture(Sprite::sliced("ui/card", card.units({744, 196}), card.units(0.55f)), {0, 0});

    const Ui row = groupAtScale(card, "GoalRow", {-8, 16}, 0.98f).group("placeholderPanel");
    tracker.placeholderPanel = row;
    for (int slot = 0; slot < slotCount; ++slot) {
        SceneObject& board = row->addChild("GoalSlot", {static_cast<float>(slot - 2) * slotSpacing, slotDrop, 0});
        board.addChild("Doily", {0, -slotDrop, 0}).add<SpriteRenderer>(Sprite("hud/doily", slotSpacing));
        tracker.CollectObjBoards.push_back(board);
    }
    tracker.textHolder = {"GoalCount", dressCount};
    tracker.treasureText = dressCount(row->addChild("TreasureCount"));
    tracker.MergeText = dressCount(row->addChild("MergeCount"));
    tracker.scoreTagAlone = groupAtScale(card, "TargetAlone", {0, 4}, 1.7f);
}

void addTargetTag(const Ui& screen, WinningConditions& tracker, VisualManager& texts) {
    const Ui tag = screen.group("TargetBoard", goalCardPlace + Vec2{0, 116});
    tag.strip("ui/pill", {0, 0}, {370, 64});
    tag.picture("items/trophy", {-146, 2}, 56);
    tag.heading("Target", {-110, 0}, 34, Palette::cream).aligned(Align::Left);
    texts.TargetTxtObject = tag.heading("", {88, 0}, 42, Palette::gold).noWiderThan(140).label();
    texts.TargetBoard = tracker.scoreTag = tag;
}

}  // namespace

void addHud(const Ui& screen, WinningConditions& tracker, VisualManager& texts) {
    // A little farther back, so that the kitten fits between it and the goal card.
    screen.group("Awning", {}, 0.1f).picture("hud/awning", {0, 1090}, 1080);
    addCounter(screen, tracker);
    addGoalPanel(screen, tracker);
    addTargetTag(screen, tracker, texts);

    texts.scoreHUD = {"ScoreLabel", [](SceneObject& label) {
                          label.add<Label>("", TextStyle{.outlineColour = Palette::plum, .outline = 0.13f});
                          label.add<HUDPopUp>();
                      }};
}
