#include "board/DruskLevelParserXML.h"
#include "goals/LevelTitle.h"
#include "goals/WinningConditions.h"
#include "scenes/game/Characters.h"
#include "scenes/game/LevelDisplay.h"
#include "scenes/kit/Mascot.h"

namespace {

// The tracker slides the holder to x = 2.25 and lays the goals out around (-1.6, -2.5) in it. The stage puts that on
// the right-hand part of the card, beside the mascot.
constexpr float stageScale = 1.08f;
constexpr Vec2 stagePlace{80, 110};
constexpr Vec2 holderShift{2.25f * Ui::gamePixelsPerUnit * stageScale, 0};
constexpr Vec2 screenMiddle = -stagePlace - holderShift;
constexpr float waitingX = 40;

void dressText(SceneObject& object) {
    // A little above its place, so that a caption of two lines clears the icons.
    Ui::inGame(object).heading("", {0, 0}, 46).noWiderThan(640);
}

}  // namespace

void addGoalPopUp(const Ui& screen, WinningConditions& tracker) {
    tracker.TargetTint = screen.backdrop("TargetTint");

    const Ui holder = groupAtScale(screen, "Stage", stagePlace, stageScale).group("HintTargetHolder");
    holder->localPosition.x = waitingX;
    holder.card(screenMiddle + Vec2{0, 20}, {1030, 520});
    holder.ribbon(levelTitle(), screenMiddle + Vec2{0, 270}, 620);

    const Ui figure = holder.group("Beside", {-46, 92}).group("Goal_Char", {-900, -95});
    if (DruskLevelParserXML::isanimalRescueGame)
        addRescuePortrait(figure, {0, -260});
    else
        Mascot::lively(figure, {0, -90}, 220, Mascot::Mood::Happy);

    tracker.HintTargetHolder = holder;
    tracker.Goal_Char = figure;
    tracker.textHolder2 = {"GoalText", dressText};
}
