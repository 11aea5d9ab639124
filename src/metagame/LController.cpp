/*
 * Builds the level map and runs it. On waking, `NewStart` pads the stored stars, adds segments
 * until there are enough buttons, numbers them and sets their stars and locks. `StandOnLevel` then
 * places the marker or, after a first win, starts a flight that timed calls carry on through
 * `moveIconPos` to `showTargetPopup`. `WinningConditions::Maxlevelplayed` stays set during the
 * flight and holds back level taps, page buttons and progress refreshes. Each frame, `update`
 * applies waiting progress and scrolls the camera while the map takes input.
 */
#include "metagame/LController.h"

#include <algorithm>

#include "board/DruskLevelParserXML.h"
#include "goals/WinningConditions.h"
#include "metagame/LoadThisLevel.h"
#include "metagame/MetaGame.h"
#include "metagame/TargetBoard.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "services/Availability.h"
#include "services/StoreManager.h"
#include "social/InitializeBackendUser.h"

namespace {
constexpr std::size_t segmentsPerTheme = 3;
constexpr float raisedCaveY = 0.16f;

constexpr float markerDepth = -4;
constexpr float flightPeakDepth = -10;
constexpr float flightTime = 1.2f;
constexpr float arrivalDelay = 2;
constexpr float arrivalScale = 1.5f;
constexpr float arrivalBounceTime = 0.3f;
constexpr float boardDelay = 0.5f;
constexpr float friendSlideTime = 2;
constexpr float friendSlideDelay = 1;

int countButtons(const SceneObject& segment) {
    return static_cast<int>(segment.getAllInChildren<LoadThisLevel>().size());
}

Vec3 atDepth(Vec3 place, float depth) {
    return {place.x, place.y, depth};
}
}  // namespace

void LController::wake() {
    obj = this;
    unlockLvlsWithFB = false;
    MetaGame::hideFriendsStrip();
    NewStart();
}

void LController::StarsStringSet() {
    std::string stars = Prefs::getString(StoreManager::levelstarsStr);
    // A string that is long enough is left alone. With five levels, "32" becomes "32000", so
    // earlier results keep their places.
    if (std::ssize(stars) >= totallevels) return;
    stars.resize(totallevels, '0');
    Prefs::setString(StoreManager::levelstarsStr, stars);

    const Record* record = InitializeBackendUser::currentRecord();
    if (!InitializeBackendUser::mee || !record) return;
    // Stars already in the backend record are taken over from there; a record without them
    // receives the padded string.
    if (record->contains(StoreManager::levelstarsStr))
        InitializeBackendUser::mee->SetStarsFromBackend();
    else
        InitializeBackendUser::mee->saveUserDataToBackend(StoreManager::levelstarsStr, stars);
}

bool LController::isFlightDue() {
    // Winning the last level unlocks a number beyond the map: with 50 levels, 51 is unlocked and
    // there is no button to fly to.
    return isnextClicked && WinningConditions::Maxlevelplayed && MetaGame::unlockedLevel() <= totallevels;
}

bool LController::isPageOpen() {
    const bool boardIsOpen = TargetBoard::obj && TargetBoard::obj->isOpen();
    return !isEnabled || lcpause || boardIsOpen;
}

bool LController::isFreeForPage() {
    return !isPageOpen() && !WinningConditions::Maxlevelplayed;
}

void LController::NewStart() {
    StarsStringSet();

    addSegments();
    // `PathStartVal` now points one step past the last added segment, so one distance is taken
    // off. With a next place of 60, a distance of 20 and an occupancy of 8, the limit is 48.
    MaxVal = PathStartVal - PathDistance + CameraOccupancy;
    for (const auto& segment : pieces) AssignLevs(*segment);
    // The buttons must be numbered by now: stars are read by the label's number and locks by
    // `clevel`. The last segment may hold more buttons than there are levels, and the surplus is
    // hidden.
    for (const auto& level : levels) {
        LoadThisLevel& button = *level->get<LoadThisLevel>();
        button.starSetupFun();
        button.CheckLocks();
        if (button.clevel > totallevels) level->setActive(false);
    }

    readCurrentLevel();
    ShowPieces();
    if (TargetBoard::obj) {
        TargetBoard::obj->powerupUnlock = false;
        TargetBoard::obj->checkUnlock();
    }
    // This comes after the lock checks because it clears `isnextClicked`, which they need to keep
    // a newly unlocked level looking locked.
    StandOnLevel(currentLevel);
}

void LController::addSegments() {
    int buttons = pieces.empty() ? 0 : countButtons(*pieces.front());
    // A whole cycle of segments without a single button ends the loop, which would otherwise never
    // finish. With no themes the cycle is 0, so the loop, with its division by the theme count, is
    // not entered.
    const std::size_t fullCycle = Themes.size() * segmentsPerTheme;
    std::size_t emptyInARow = 0;
    while (buttons < totallevels && emptyInARow < fullCycle) {
        // Three segments in a row share a theme, counting the one from the scene. With four
        // themes, pieces 0 to 2 use the first, 3 to 5 the second, and piece 12 starts over.
        const Template& theme = Themes[pieces.size() / segmentsPerTheme % Themes.size()];
        SceneObject& segment = theme.instantiate(Vec3{PathStartVal, 0, 0});
        pieces.emplace_back(segment);
        PathStartVal += PathDistance;

        // The caves mark the borders between themes.
        const std::size_t place = pieces.size() % segmentsPerTheme;
        // The new segment is already counted, so 0 means the third of its theme and 1 the first.
        // Only the first keeps its left cave.
        if (SceneObject* cave = segment.child("RightCave"); cave && place == 0) cave->localPosition.y = raisedCaveY;
        if (SceneObject* cave = segment.child("LeftCave"); cave && place != 1) cave->setActive(false);

        const int added = countButtons(segment);
        emptyInARow = added == 0 ? emptyInARow + 1 : 0;
        buttons += added;
    }
}

void LController::AssignLevs(SceneObject& segment) {
    for (LoadThisLevel* button : segment.getAllInChildren<LoadThisLevel>()) {
        // Numbers follow the order of the visit, and the same order fills `levels`; that keeps
        // entry n - 1 the button of level n.
        button->setNumber("Level", no++);
        levels.emplace_back(button->object());
    }
}

void LController::readCurrentLevel() {
    // The lower bound is applied last, so the result is 1 even when there are no levels. With 50
    // levels and 51 unlocked it is 50.
    currentLevel = std::max(1, std::min(MetaGame::unlockedLevel(), totallevels));
}

// A refresh in mid-flight would cut the flight short and lose the board that follows it.
bool LController::isRefreshDue() const {
    return unlockLvlsWithFB && !WinningConditions::Maxlevelplayed;
}

void LController::ShowPieces() {
    if (Header) Header->setActive(true);
    MovingIcon1->setActive(true);
    if (isRefreshDue()) callLvlUnlockData();
}

void LController::callLvlUnlockData() {
    if (lvlUnlockSetupEvent.empty()) return;
    // The loop runs over a copy, because buttons add and remove themselves from the list as they
    // are enabled and disabled.
    for (const auto& button : std::vector(lvlUnlockSetupEvent))
        if (button) button->lvlsUnlockSetupEventHandler();
    readCurrentLevel();
    StandOnLevel(currentLevel);
    if (TargetBoard::obj) TargetBoard::obj->UnlockBoosters();
}

void LController::StandOnLevel(int level) {
    if (level > totallevels || level > std::ssize(levels)) return;
    moveCameraTo(buttonOf(level).position().x);

    // A flight starts at the previous level, so level 1 has none. The question must be asked
    // before `isnextClicked` is cleared below.
    const bool flies = currentLevel > 1 && isFlightDue();
    MoveIcon(*MovingIcon1, flies ? currentLevel - 1 : currentLevel, currentLevel, flies);
    isnextClicked = false;
    // During a flight this flag keeps the buttons quiet, until the new level's board opens.
    if (!flies) WinningConditions::Maxlevelplayed = false;
}

void LController::MoveIcon(SceneObject& marker, int from, int to, bool isNewLevel) {
    const Vec3 start = atDepth(labelPosition(from), markerDepth);
    marker.setPosition(start);
    if (!isNewLevel) return;

    const Vec3 end = atDepth(labelPosition(to), markerDepth);
    // The middle point lies halfway between the labels but at depth -10 instead of -4, which bends
    // the path into an arc.
    Tween::moveAlong(marker, {start, atDepth((start + end) / 2.f, flightPeakDepth), end},
                     {.time = flightTime, .ease = Ease::OutSine});
    // The flight takes 1.2 seconds, so the button bounces about 0.8 seconds after the marker
    // lands.
    callAfter(arrivalDelay, &LController::moveIconPos);
}

void LController::MoveIcon(SceneObject& marker, int from, int to) {
    marker.setPosition(labelPosition(from));
    const Vec3 end = labelPosition(to);
    Tween::moveTo(marker, Axes::onlyXY(end.x, end.y),
                  {.time = friendSlideTime, .delay = friendSlideDelay, .ease = Ease::OutSine});
}

void LController::moveIconPos() {
    readCurrentLevel();
    SceneObject& button = buttonOf(currentLevel);
    Tween::scaleFrom(button, Axes::onlyXY(arrivalScale, arrivalScale),
                     {.time = arrivalBounceTime, .ease = Ease::OutCirc});
    // `isnextClicked` has been cleared since take-off, so this check now shows the level as
    // unlocked.
    button.get<LoadThisLevel>()->CheckLocks();
    if (!TargetBoard::obj->powerupUnlock) callAfter(boardDelay, &LController::showTargetPopup);
}

void LController::showTargetPopup() {
    DruskLevelParserXML::currentLevel = LoadThisLevel::lvlnum = currentLevel;
    TargetBoard::obj->ShowElements(currentLevel);
    // The flight ends here, and taps, page buttons and refreshes work again.
    WinningConditions::Maxlevelplayed = false;
}

void LController::update() {
    for (const Ref<SceneObject>& button : pageButtons)
        if (button) showAvailable(*button, !WinningConditions::Maxlevelplayed);

    // The flag is cleared only after a refresh that had buttons to reach; until then the progress
    // keeps waiting.
    if (isRefreshDue() && MovingIcon1->isActiveInScene() && !lvlUnlockSetupEvent.empty()) {
        callLvlUnlockData();
        unlockLvlsWithFB = false;
    }

    if (lcpause || !isEnabled) return drag_.stop();
    // The camera moves against the pointer, so the map appears to follow it. After a release the
    // glide keeps the camera moving.
    moveCameraTo(levelCam->position().x - drag_.advance(Input::referencePointerPosition().x));
    // A level button reads this flag shortly after the release, so a drag that began on it opens
    // nothing.
    if (drag_.isDragging()) directClick = false;
}

void LController::moveCameraTo(float x) {
    // `MinVal` is applied last and wins if the map is too short for `MaxVal` to exceed it.
    levelCam->setPosition(Axes::onlyX(std::max(MinVal, std::min(x, MaxVal))).over(levelCam->position()));
}

SceneObject& LController::buttonOf(int level) const {
    // Levels below 1 fall back to the first button; one past the end makes `at` throw.
    return *levels.at(std::max(level, 1) - 1);
}

Vec3 LController::labelPosition(int level) const {
    return buttonOf(level).child("Lev_No")->position();
}
