/*
 * Shows the goal card at the start of a level and leads from it to the help. `ShowHintTarget`
 * pauses the game, starts `hidehintTarget` as a timer, then slides the card in and fills it with a
 * caption and a row of goals. The goals are filtered and sorted first, because both the caption
 * and the row depend on the result. When the time is up, `hidehintTarget` sends the card away,
 * lets the game run and starts the help lists that match the level.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "goals/Goal.h"
#include "goals/PopUpNavigator.h"
#include "goals/WinningConditions.h"
#include "metagame/LoadThisLevel.h"
#include "metagame/TargetBoard.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "services/RPlayer.h"
#include "tutorials/HelpManager.h"

namespace {

using Kind = Goal::Kind;

constexpr float goneX = -50;
constexpr float shownFor = 3;
constexpr float helpDelay = 0.5f;

constexpr float contentZ = -4;
constexpr float iconSize = 2.5f, iconSpacing = 3;
constexpr float iconY = -2.5f, treasureIconY = -2.3f, countY = -4.2f;
constexpr float highCaptionY = -0.5f, lowCaptionY = -2.3f;
constexpr float roomForSecondLine = 0.6f;
constexpr float iconsAtFullSize = 5;

/// The pop-up's order of goals, and each one's entry in `hintTargetText`; colours count on from theirs.
struct RowPlace {
    Kind kind;
    int textSlot;
};
// The order of entries is the order on the card. Colour 3 writes to entry 0 + 3 of
// `hintTargetText`; colours have 0 to 5 to themselves, since 6 belongs to rocks.
constexpr std::array<RowPlace, 9> rowPlaces{{{Kind::Colour, 0},
                                             {Kind::Rock, 6},
                                             {Kind::Treasure, 7},
                                             {Kind::Lock, 8},
                                             {Kind::Frost, 9},
                                             {Kind::Character, 13},
                                             {Kind::Merge, 14},
                                             {Kind::Bear, 10},
                                             {Kind::Glass, 12}}};

// The result points into `rowPlaces`, so comparing two results compares their places on the card.
// A kind without an entry would yield the end of the table, which `addGoalRow` must not
// dereference, so a new kind needs an entry.
const RowPlace* placeOf(const Goal& goal) {
    return std::find_if(rowPlaces.begin(), rowPlaces.end(), [&](RowPlace place) { return place.kind == goal.kind; });
}

// A key without a list starts nothing and leaves the pause menus alone.
void startHelpFor(int key, const std::map<int, const char*>& lists, bool withBackdrop) {
    const auto list = lists.find(key);
    if (list == lists.end() || !HelpManager::Instance()) return;
    // The player may have paused in the moment between the goal pop-up and the help.
    if (PopUpNavigator::obj) PopUpNavigator::obj->closePauseMenus();
    HelpManager::Instance()->StartHelp(list->second, withBackdrop);
}

}  // namespace

void WinningConditions::ShowHintTarget() {
    if (RPlayer::obj) RPlayer::obj->PlayClip(GeneralClip::Button);
    GameManager::gamePaused = true;
    // Started before the check for the holder, so that the pause set above ends even in a scene
    // without a card.
    startRoutine(hidehintTarget());
    if (!HintTargetHolder) return;

    TargetTint->opacity = 0;
    Tween::fadeTo(*TargetTint, 1, {.time = 0.1f, .delay = 0.5f});
    // The card sets off after one second and arrives after two, which leaves about one second at
    // rest before `hidehintTarget` moves it off at three.
    Tween::moveTo(*HintTargetHolder, Axes::onlyX(popUpX), {.time = 1, .delay = 1, .space = Space::Local});
    Tween::moveTo(*Goal_Char, figurePlace, {.time = 0.5f, .delay = 0.2f, .ease = Ease::OutQuad, .space = Space::Local});

    std::vector<Goal> goals = Goal::listFor(*this, *gm);
    // Only the card drops this goal; `setUpTypes` uses the unfiltered list for the panel.
    std::erase_if(goals, [this](const Goal& goal) { return goal.kind == Kind::Glass && !isClearShadedGame; });
    // All colours share one place, so the sort has to be stable to keep them in the order of
    // `Goal::listFor`.
    std::stable_sort(goals.begin(), goals.end(), [](const Goal& a, const Goal& b) { return placeOf(a) < placeOf(b); });
    // Must be set before `addCaption`, which reads it to decide on the second line. A level with
    // only character or merge goals has icons on the card but no such line.
    IscollectObjectMode = std::any_of(goals.begin(), goals.end(), [](const Goal& goal) {
        return goal.kind != Kind::Character && goal.kind != Kind::Merge;
    });
    addCaption(/*aboveIcons=*/!goals.empty());
    addGoalRow(goals);
    scoreOnlyTrimmings->setActive(goals.empty());
}

void WinningConditions::addCaption(bool aboveIcons) {
    SceneObject& caption = textHolder2.instantiate(HintTargetHolder);
    collectTargetTxt = caption.getInChildren<Label>();
    std::string& text = collectTargetTxt->text;

    // Zero means that there is no score goal, so the text speaks of objects alone.
    if (scoreToReach == 0) {
        text = DruskLevelParserXML::isanimalRescueGame ? "Match this objects to kill the bear" : "Collect All Objects ";
        caption.localPosition = {captionX(/*withScoreGoal=*/false), highCaptionY, contentZ};
        return;
    }
    // With a score of 5000 and 20 moves this reads "Score 5000 in 20 Moves"; a timed level names
    // its seconds instead.
    text = isTimerGame ? fmt::format("Score {} in {} Seconds", scoreToReach, TimeGiven)
                       : fmt::format("Score {} in {} Moves", scoreToReach, allowedMoves);
    if (IscollectObjectMode) text += isTimerGame ? "\n And Collect All Objects" : "\nCollect All Objects";
    // Without a row of icons beneath it, the caption sits lower, at -2.3 instead of -0.5.
    caption.localPosition = {captionX(/*withScoreGoal=*/true), aboveIcons ? highCaptionY : lowCaptionY, contentZ};
}

// The row is centred under the caption, and shrinks once it holds more than fits the card.
void WinningConditions::addGoalRow(const std::vector<Goal>& goals) {
    const auto count = static_cast<float>(goals.size());
    SceneObject& row =
        HintTargetHolder->addChild("GoalRow", {captionX(scoreToReach != 0), iconY - roomForSecondLine, contentZ});
    // Up to five goals keep full size; eight give 5 / 8 = 0.625. The maximum also keeps an empty
    // list from dividing by zero.
    row.localScale = Vec3{iconsAtFullSize / std::max(count, iconsAtFullSize)};

    const float step = iconSpacing * Xpos;
    // Half the row lies on either side of zero: three goals with a step of 3 stand at -3, 0 and 3.
    float x = -step * (count - 1) / 2;
    for (const Goal& goal : goals) {
        const float y = goal.kind == Kind::Treasure ? treasureIconY : iconY;
        // The row already carries `iconY`, so it is taken off here: a treasure ends up 0.2 above
        // the other icons, and the numbers 1.7 below them.
        Goal::makeIcon(goal.popUpIcon, row, iconSize).localPosition = {x, y - iconY, 0};

        SceneObject& number = textHolder2.instantiate(&row);
        number.localPosition = {x, countY - iconY, 0};
        const bool isColour = goal.kind == Kind::Colour;
        // A reference into the array, so the label assigned next stays reachable there after the
        // card is built.
        Ref<Label>& text = hintTargetText[placeOf(goal)->textSlot + (isColour ? goal.colour : 0)];
        text = number.getInChildren<Label>();
        // When colours are not counted, the label keeps the text it came with from the template.
        if (!isColour || countsColours()) text->setNumber(goal.count);
        if (goal.kind == Kind::Treasure) text->text.insert(0, " ");
        x += step;
    }
}

Routine WinningConditions::hidehintTarget() {
    co_await seconds(shownFor);
    if (HintTargetHolder) {
        Tween::moveTo(*HintTargetHolder, Axes::onlyX(goneX), {.time = 0.5f, .space = Space::Local});
        Tween::fadeTo(*TargetTint, 0, {.time = 0.1f, .delay = 0.3f});
        Tween::scaleTo(*TargetTint, Axes::onlyXY(0, 0), {.time = 1, .delay = 0.5f});
        // The clock runs from now on, so the fading backdrop must not swallow the first swap.
        if (auto* shield = TargetTint->get<BoxCollider>()) shield->setEnabled(false);
    }
    // Outside the check for the holder, as the game was paused with or without a card.
    GameManager::gamePaused = false;

    const int helpId = DruskLevelParserXML::currentLevelVo.showhelp;
    // The backdrop is switched off here only when no help follows.
    if (helpId < 1 || !DruskLevelParserXML::Dummies_ShowHelp || !TargetBoard::Hint) {
        if (gm->transparentBg) gm->transparentBg->setActive(false);
        co_return;
    }

    // As long as the card takes to slide out, so the help does not start over it.
    co_await seconds(helpDelay);
    static const std::map<int, const char*> byHelpId{{2, "18"}, {3, "19"}, {4, "20"}, {5, "21"},  {6, "22"},
                                                     {7, "24"}, {8, "25"}, {9, "26"}, {10, "23"}, {11, "17"}};
    static const std::map<int, const char*> byLevel{{1, "1"}, {2, "2#7#3#8#11"}, {3, "4#9#5#9"}, {4, "6#10#14#15#16"}};
    startHelpFor(helpId, byHelpId, /*withBackdrop=*/false);
    // Both lookups run. Level 2 with a `showhelp` of 2 starts "18" and then its own list; a
    // `showhelp` of 1 has no entry in the first map, so only the level's list can start.
    startHelpFor(LoadThisLevel::lvlnum, byLevel, /*withBackdrop=*/true);
}
