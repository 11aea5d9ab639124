#include "board/DruskLevelParserXML.h"
#include "goals/PlayedLevel.h"
#include "goals/WinningConditions.h"
#include "scenes/game/Characters.h"
#include "scenes/game/LevelDisplay.h"
#include "scenes/kit/Mascot.h"

namespace {

constexpr float stageScale = 1.35f;
constexpr float stagePixelsPerUnit = Ui::gamePixelsPerUnit * stageScale;
constexpr float waitingX = 30;
constexpr Vec2 cardPlace{0, -112};

void dressText(SceneObject& object) {
    Ui::inGame(object).heading("", {0, 0}, 46).noWiderThan(610);
}

}  // namespace

void addGoalPopUp(const Ui& screen, WinningConditions& tracker) {
    tracker.TargetTint = screen.backdrop("TargetTint");

    // The tracker brings the holder, and the caption within it, to places of its own. The stage is shifted so that the
    // caption ends up in the middle of the screen.
    const bool hasScoreGoal = DruskLevelParserXML::currentLevelVo.score > 0;
    const float middle = WinningConditions::captionX(hasScoreGoal) * stagePixelsPerUnit;
    const float shift = WinningConditions::popUpX * stagePixelsPerUnit + middle;
    const Ui holder = groupAtScale(screen, "Stage", {-shift, 60}, stageScale).group("HintTargetHolder");
    holder->localPosition.x = waitingX;
    const Ui page = holder.group("Page", {middle, 0});

    // The mascot looks out over the ribbon, once the tracker has walked him in.
    const Vec2 walkedIn = Vec2{WinningConditions::figurePlace} * stagePixelsPerUnit;
    const Ui lookout = page.group("Lookout", Vec2{0, 370} - walkedIn, -WinningConditions::figurePlace.z);
    const Ui figure = lookout.group("Goal_Char", walkedIn + Vec2{400, 0});
    if (DruskLevelParserXML::isanimalRescueGame)
        addRescuePortrait(figure, {0, -70});
    else
        Mascot::lively(figure, {0, 0}, 320, Mascot::Mood::Happy);

    const Ui card = page.card(cardPlace, {980, 600});
    card.ribbon(levelTitle(), {0, 290}, 680);

    const Ui trimmings = card.group("ScoreOnly").hidden();
    trimmings.picture("items/trophy", {0, 106}, 160);
    for (const float x : {-130.f, 0.f, 130.f}) trimmings.picture("ui/star_on", {x, -156}, 116);

    tracker.HintTargetHolder = holder;
    tracker.Goal_Char = figure;
    tracker.scoreOnlyTrimmings = trimmings;
    tracker.textHolder2 = {"GoalText", dressText};
}
