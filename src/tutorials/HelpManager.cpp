/*
 * Runs a queue of help numbers through one sliding panel while GameManager::gamePaused holds the
 * game. StartHelp fills the queue, showNext takes its front, and a routine puts up that template
 * once the panel has had time to arrive. HideHelpPopup then clears the copy and either shows the
 * next number or closes, which ends the pause and slides the panel back.
 */
#include "tutorials/HelpManager.h"

#include <sstream>

#include "board/GameManager.h"
#include "metagame/SettingPageAnim.h"
#include "pieces/NormalPiece.h"
#include "platform/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float slideTime = 0.5f;
constexpr Vec3 pieceScale{1.9f, 1.9f, 1};
constexpr int firstLoweredHelp = 17;
constexpr Vec3 loweredPlace{0, -5.67f, 0};

}  // namespace

HelpManager* HelpManager::Instance() {
    if (!_instance) _instance = Scenes::findComponent<HelpManager>();
    return _instance;
}

void HelpManager::wake() {
    // Returning here leaves defaultPos at zero and PiecesTypes empty.
    if (!isHelpNumber(CurrentHelpNo)) return;
    defaultPos = object().localPosition;
    if (const auto* plain = Scenes::findComponent<NormalPiece>()) {
        for (PieceDefinition* kind : plain->object().getAll<PieceDefinition>()) PiecesTypes.emplace_back(kind);
    }
}

void HelpManager::start() {
    DefaultScale = pieceScale;
    for (const auto& character : levelchar) character->setActive(false);
    if (!levelchar.empty()) Random::pick(levelchar)->setActive(true);
}

void HelpManager::StartHelp(std::string_view HelpNos, bool needHelpBG) {
    GameManager::gamePaused = true;
    NeedHelpBG = needHelpBG;
    std::istringstream list{std::string(HelpNos)};
    // ignore() drops the one character after each number, so "2#7#3" queues 2, 7 and 3. Reading
    // stops at the first thing that is not a number.
    for (int number = 0; list >> number; list.ignore()) currentLevelHelps.push_back(number);
    if (!currentLevelHelps.empty()) showNext(/*isOffHelp=*/true);
}

void HelpManager::showNext(bool isOffHelp) {
    createHelp(currentLevelHelps.front(), isOffHelp);
    currentLevelHelps.pop_front();
}

void HelpManager::createHelp(int helpNo, bool isOffHelp) {
    if (!isHelpNumber(helpNo)) {
        GameManager::gamePaused = false;
        return;
    }
    if (isOffHelp) ShowHelpPopup();
    // The float argument selects the routine overload. With the panel already in place the wait is
    // 0 seconds.
    startRoutine(createHelp(helpNo, isOffHelp ? slideTime : 0.f));
}

Routine HelpManager::createHelp(int helpNo, float waitTime) {
    // Raised for the length of the wait, which is what HideHelpPopup tests.
    ++templatesOnTheirWay_;
    co_await seconds(waitTime);
    --templatesOnTheirWay_;

    if (Tint) Tint->setActive(true);
    // Help numbers count from 1: number 17 takes entry 16 and is the first to stand at
    // loweredPlace.
    SceneObject& copy = HelpTemplates[helpNo - 1].instantiate(&object());
    copy.localPosition = helpNo >= firstLoweredHelp ? loweredPlace : Vec3{0};
    shown_.emplace_back(copy);
}

void HelpManager::ShowHelpPopup() {
    if (!NeedHelpBG && HelpBG) HelpBG->setActive(false);
    Tween::moveTo(object(), Axes::onlyXY(0, 0), {.time = slideTime, .ease = Ease::Linear});
}

void HelpManager::HideHelpPopup() {
    // Closed now, the pop-up would dim the screen again when the template arrives, with Continue out of reach.
    if (templatesOnTheirWay_ > 0) return;

    // The list is emptied before its copies are destroyed, so the next template starts a fresh
    // one.
    for (const auto& copy : std::exchange(shown_, {})) copy->destroy();
    if (currentLevelHelps.empty()) return close();
    showNext(/*isOffHelp=*/false);
}

void HelpManager::close() {
    if (Tint) Tint->setActive(false);
    GameManager::gamePaused = false;
    Tween::moveTo(object(), defaultPos, {.time = slideTime, .ease = Ease::Linear});
    if (Scenes::currentName() == "LevelSelection" && SettingPageAnim::obj) {
        // Waits as long as the slide started above.
        SettingPageAnim::obj->callAfter(slideTime, &SettingPageAnim::HideHelp);
    }
}

void HelpContinue::onClick() {
    if (HelpManager* popup = HelpManager::Instance()) popup->HideHelpPopup();
}
