/*
 * Puts the game's statics back to their first values at three moments: the start of a run, of a
 * scene and of a level. One constant list pairs a reference to a static with a copy of its first
 * value and the moment that restores it. A scene or a level restores just the rows marked with its
 * own kind, while a run goes through the whole list and then drops the backend connection. Scene
 * builders get the scene start by being wrapped in sceneBuiltBy. A static that has no row is
 * untouched by the list.
 */
#include "services/Afresh.h"

#include "board/Board.h"
#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/KelmRelay.h"
#include "board/PieceTracker.h"
#include "goals/ComboPopUp.h"
#include "goals/LcAnim.h"
#include "goals/PopUpNavigator.h"
#include "goals/WinningConditions.h"
#include "goals/bar.h"
#include "metagame/BoosterPanel.h"
#include "metagame/BoosterStrip.h"
#include "metagame/ChallengeModeCam.h"
#include "metagame/CountTimer.h"
#include "metagame/ExtraPack.h"
#include "metagame/Extrapack_btns.h"
#include "metagame/LController.h"
#include "metagame/LoadThisLevel.h"
#include "metagame/Spinit.h"
#include "metagame/TargetBoard.h"
#include "metagame/onMouseDownFun.h"
#include "pieces/SpecialCharPiece.h"
#include "pieces/SpecialFive.h"
#include "pieces/TimerBombPiece.h"
#include "pieces/Zov_charpiece.h"
#include "platform/backend/Backend.h"
#include "services/EventManager.h"
#include "services/FoxAnimss.h"
#include "services/Loading.h"
#include "services/PetAnimation.h"
#include "services/SETTINGUTILS.h"
#include "services/SoundManager.h"
#include "services/StoreManager.h"
#include "services/UIResolutionSet.h"
#include "services/Wait.h"
#include "social/SliderControlHorizontal.h"
#include "social/randomFBPopup.h"
#include "social/scoreLoaderScript.h"
#include "tutorials/NewUserHelp.h"

namespace {

// The kinds do not include one another: a Level row is restored by level() and run(), but not by
// scene(). A row has one kind, so a static that must start afresh with both a scene and a level
// needs two rows.
enum class Start { Run, Scene, Level };

/// A static, with the value it held when the app began.
struct Kept {
    // The lambda holds the static by reference and its value by copy, both taken as the row is
    // built. A static that holds 3 at that moment and later grows to 8 is assigned 3 again,
    // however often the row is restored. So the type must be copyable, and the variable must live
    // as long as the list does, which a local would not.
    template <class T>
    Kept(Start start, T& value) : start(start), restore([&value, first = value] { value = first; }) {}

    // Compared for equality alone; the order of the enumerators means nothing.
    Start start;
    // Hides the type of the static, so that flags, numbers and containers fit in one vector. It
    // can be called on a const row because it changes the static and not the row.
    std::function<void()> restore;
};

// Made as the program starts, once the statics above have their first values: each is defined in a header included
// before this point, so it is initialised before this list is.
const std::vector<Kept> statics = {
    // A level is begun by no other: the last one may have been left in the middle of anything.
    {Start::Level, TimerBombPiece::TimerStop},
    {Start::Level, KelmRelay::isStabled},
    {Start::Level, KelmRelay::CanCheckPossibleMatches},
    {Start::Level, GameManager::PlayerMadeAMoveCheck},
    {Start::Level, PieceTracker::isBeingDragged},
    {Start::Level, PieceTracker::EnemyMove},
    {Start::Level, PieceTracker::inpowerupmode},
    {Start::Level, SpecialFive::BoardShouldNotStable},
    {Start::Level, ComboPopUp::IsColorBombUsed},
    {Start::Level, WinningConditions::islevelfinish},
    {Start::Level, WinningConditions::isoutofMovesAndTime},
    {Start::Level, WinningConditions::Maxlevelplayed},
    {Start::Level, onMouseDownFun::EndCLick},
    {Start::Level, WinningConditions::prevX},
    {Start::Level, WinningConditions::prevY},
    {Start::Level, bar::gemscore},
    {Start::Level, bar::scalevalue},
    {Start::Level, bar::barDisplay},
    {Start::Level, PopUpNavigator::prevPop1},
    {Start::Level, PopUpNavigator::prevPop2},
    {Start::Level, Extrapack_btns::selectedPowerIs},
    {Start::Level, Extrapack_btns::clickcount},

    // A scene: no page of the last one is open any more, and no tutorial message is on screen.
    {Start::Scene, LController::isEnabled},
    {Start::Scene, LController::lcpause},
    {Start::Scene, TargetBoard::IsHelpShowing},
    {Start::Scene, bar::StarCount},

    // The rest is kept for the whole run. The chosen level and its board travel from the map to the game, and the
    // flags of a won level back; the wallet, the lives, the settings and the level file stay as they were read.
    {Start::Run, Board::IsShuffling},
    {Start::Run, Board::setDelaycount},
    {Start::Run, PieceTracker::dragOrigin},
    {Start::Run, DruskLevelParserXML::currentLevel},
    {Start::Run, DruskLevelParserXML::currentLevelVo},
    {Start::Run, DruskLevelParserXML::xmlDoc},
    {Start::Run, DruskLevelParserXML::GameIsReadyToplay},
    {Start::Run, DruskLevelParserXML::Dummies_ShowHelp},
    {Start::Run, DruskLevelParserXML::isanimalRescueGame},
    {Start::Run, DruskLevelParserXML::downloadData},
    {Start::Run, DruskLevelParserXML::DownLoadSpeed},
    {Start::Run, GameManager::gamePaused},
    {Start::Run, LcAnim::IsFBscoreBeated},
    {Start::Run, PopUpNavigator::isContinuedGame},
    {Start::Run, scoreLoaderScript::AppFriendsIDAry},
    {Start::Run, scoreLoaderScript::PlayerCurrentLevel},
    {Start::Run, scoreLoaderScript::currentPlayingFriends},
    {Start::Run, randomFBPopup::RandomPopup},
    {Start::Run, SliderControlHorizontal::IsForcedHide},
    {Start::Run, SliderControlHorizontal::ScoreScrollerY},
    {Start::Run, SliderControlHorizontal::CurrentPlayerLevelScore},
    {Start::Run, SliderControlHorizontal::CurrentPlayerLevelBestScore},
    {Start::Run, SliderControlHorizontal::CameFromLevelComplete},
    {Start::Run, SliderControlHorizontal::beatedPersonName},
    {Start::Run, SliderControlHorizontal::beatedScore},
    {Start::Run, SliderControlHorizontal::beatedPersonFbId},
    {Start::Run, SliderControlHorizontal::beatedPushtoken},
    {Start::Run, EventManager::created},
    {Start::Run, UIResolutionSet::Multiplier},
    {Start::Run, UIResolutionSet::isDefaultResolution},
    {Start::Run, Wait::NextScene},
    {Start::Run, StoreManager::NoOfLives},
    {Start::Run, StoreManager::isBooster1_selected},
    {Start::Run, StoreManager::isBooster2_selected},
    {Start::Run, StoreManager::isBooster3_selected},
    {Start::Run, StoreManager::coins},
    {Start::Run, StoreManager::APP_PERSISTENT_PATH},
    {Start::Run, FoxAnimss::StopAnimating},
    {Start::Run, FoxAnimss::PlayHittingAnim},
    {Start::Run, SETTINGUTILS::music},
    {Start::Run, SETTINGUTILS::sound},
    {Start::Run, Loading::LoadScene},
    {Start::Run, SoundManager::SetVolumeEvent},
    {Start::Run, SoundManager::MuteEvent},
    {Start::Run, PetAnimation::Bgindex},
    {Start::Run, AfterAnimation::num},
    {Start::Run, SpecialCharPiece::MovedBySpecialChar},
    {Start::Run, SpecialCharPiece::switchChar},
    {Start::Run, SpecialCharPiece::Charcheckgotofail},
    {Start::Run, Zov_charpiece::switchChar},
    {Start::Run, Zov_charpiece::Charcheckgotofail},
    {Start::Run, Zov_charpiece::ReadyForDie},
    {Start::Run, ChallengeModeCam::DailyChallengeTotlevels},
    {Start::Run, TargetBoard::LevelNo},
    {Start::Run, TargetBoard::PregameValues},
    {Start::Run, TargetBoard::Hint},
    {Start::Run, TargetBoard::Notification},
    {Start::Run, BoosterStrip::LolyPopEnabled},
    {Start::Run, BoosterStrip::MagicStickEnabled},
    {Start::Run, BoosterStrip::RocketHEnabled},
    {Start::Run, BoosterStrip::RocketVEnabled},
    {Start::Run, BoosterStrip::ChacoPlusEnabled},
    {Start::Run, BoosterStrip::FreeSwitchEnabled},
    {Start::Run, BoosterStrip::ChacoGridEnabled},
    {Start::Run, BoosterStrip::ColorChangerEnabled},
    {Start::Run, Extrapack_btns::powerOnpanel},
    {Start::Run, LoadThisLevel::lvlnum},
    {Start::Run, BoosterPanel::selectedButton},
    {Start::Run, ExtraPack::Switchfreely},
    {Start::Run, ExtraPack::ColorPowerNumber},
    {Start::Run, ExtraPack::powerPacks},
    {Start::Run, CountTimer::UpdateTimerTexts},
    {Start::Run, CountTimer::UpdateLivesText},
    {Start::Run, LController::totallevels},
    {Start::Run, LController::directClick},
    {Start::Run, LController::isnextClicked},
    {Start::Run, LController::ChallengeMode},
    {Start::Run, LController::lvlUnlockSetupEvent},
    {Start::Run, Spinit::spincount},
    {Start::Run, Spinit::betAmount},
    {Start::Run, Spinit::raisemoney},
    {Start::Run, onMouseDownFun::clickBtName},
    {Start::Run, NewUserHelp::CurrenthelpNumber},
};

// Assigns the rows of exactly one kind, in the order of the list. Passing Start::Run would reach
// the Run rows alone, which is why run() has a loop of its own.
void restore(Start start) {
    for (const Kept& kept : statics)
        if (kept.start == start) kept.restore();
}

}  // namespace

// Needs the list to be built already, so it must not be called from the initialiser of a static in
// another source file, whose order against this one is not fixed.
void Afresh::run() {
    for (const Kept& kept : statics) kept.restore();
    // The connection is no row of the list and needs this call; without it, a second game in the
    // same process would begin with the first one's connection.
    Backend::disconnect();
}

// Level rows stay as they are here: PieceTracker::isBeingDragged, for one, passes through a scene
// load unchanged until level() runs.
void Afresh::scene() {
    restore(Start::Scene);
}

// Scene rows such as bar::StarCount are left alone. Called too late, this would wipe what the
// level's setup had already written, for example to bar::gemscore.
void Afresh::level() {
    restore(Start::Level);
}

// Nothing is restored when this is called, but each time the returned function runs. The builder
// is moved into that function, which therefore owns it and can be stored and called repeatedly.
std::function<void(SceneObject&)> Afresh::sceneBuiltBy(std::function<void(SceneObject&)> build) {
    return [build = std::move(build)](SceneObject& root) {
        // Has to come before the build: a builder may set some of these statics for its scene, and
        // restoring them afterwards would undo that.
        scene();
        // An empty builder throws std::bad_function_call here, after the statics have been
        // restored.
        build(root);
    };
}
