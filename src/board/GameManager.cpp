/*
 * Starts the board and keeps its small services. Waking publishes the shared references first and
 * then runs the set-up steps; starting sets off the gravity loop and the match loop, which run on
 * as routines. The rest are helpers: random colours, a ring of spare objects that are popped and
 * parked rather than destroyed, and delayed requests such as another line test for a cell.
 */
#include "board/GameManager.h"

#include <algorithm>

#include "board/DruskLevelParserXML.h"
#include "board/KelmRelay.h"
#include "board/KelmUtils.h"
#include "goals/VisualManager.h"
#include "goals/WinningConditions.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/tween/Tween.h"
#include "services/Afresh.h"
#include "tutorials/ButtonsHandler.h"
#include "tutorials/NewUserHelp.h"

namespace {

constexpr float outOfSight = -1000;

}  // namespace

void GameManager::wake() {
    mee = this;
    Afresh::level();
    panelCount = 1;
    KelmUtils::gm = this;
    KelmUtils::wc = object().get<WinningConditions>();
    KelmUtils::vm = object().get<VisualManager>();

    PreGameBoosters();
    setAllXMLValues();
    KelmRelay::onPreGameStart();
    initializeGame();
    preGameSetup();
}

void GameManager::start() {
    constexpr float thawDelay = 0.01f;
    startRoutine(updater());
    startRoutine(boardCheckLooper());
    startRoutine(makeShuffleFalse(thawDelay));
    KelmRelay::onGameStart();

    if (selecetedcandyobj) selecetedcandyobj->setActive(false);
    if (FoxThings) FoxThings->setActive(DruskLevelParserXML::isanimalRescueGame);
    starOne = starTwo = starThree = true;
}

int GameManager::ranType() const {
    const int looks = static_cast<int>(pieceTypes[PieceCode::Plain]->skin.size());
    // The bound never exceeds the skins a plain piece has: with 6 active colours and 5 skins it is
    // 5.
    return Random::range(0, std::min(NumOfActiveType, looks));
}

SceneObject& GameManager::currentSpare() const {
    return *_dummypieces[_DummyCount];
}

void GameManager::advanceSpare() {
    // Wraps from 19 to 0, so the same spare comes round again after 20 steps.
    _DummyCount = (_DummyCount + 1) % spareCount;
}

void GameManager::EndTweeen(SceneObject& obj) {
    constexpr float popSize = 1.5f;
    const auto park = [spare = Ref(obj)] { DeactivateObj(*spare); };
    Tween::scaleFrom(obj, obj.localScale * popSize,
                     {.time = 0.5f, .ease = Ease::OutElastic, .onComplete = {&obj, park}});
}

void GameManager::DeactivateObj(SceneObject& obj) {
    // Only the height changes. The object stays active, so whoever uses it next has to place it
    // again.
    obj.localPosition.y = outOfSight;
}

void GameManager::MakeitActive(Cell cell) {
    startRoutine(activobj(cell));
}

Routine GameManager::activobj(Cell cell) {
    constexpr float retestDelay = 0.5f;
    // A test that came in the middle of the next swap would clear pieces that are still to be swapped back.
    co_await keepBusy(retestDelay);
    // boardChecker clears this flag at the end of each pass, so one set before the wait would be
    // used up too early.
    board[cell].isActive = true;
}

void GameManager::callToNextInstruction() {
    // This step follows a swap whose pieces need longer to land.
    constexpr int slowStep = 45;
    const float delay = NewUserHelp::CurrenthelpNumber == slowStep ? 0.8f : 0.4f;
    if (ButtonsHandler::mee) ButtonsHandler::mee->callAfter(delay, &ButtonsHandler::callnewmessage);
}

void GameManager::checkTheboard() {
    Log::info("{} :: {}", static_cast<int>(gameState), static_cast<int>(GameState::GameOver));
    startRoutine(boardCheckLooper());
}
