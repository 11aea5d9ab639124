/*
 * Loads the level document and builds single levels from it on request. On waking, loadXmlData
 * tries the cached file and falls back to the built-in one; either passes through adopt, which
 * publishes the level counts and keeps the document in the static xmlDoc. Later
 * getMyBoardColumnsData reads the chosen level from there and updates the shared record only once
 * the whole level has been read.
 */
#include "board/DruskLevelParserXML.h"

#include "board/LevelReader.h"
#include "metagame/ChallengeModeCam.h"
#include "metagame/LController.h"
#include "metagame/LoadThisLevel.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "services/PetAnimation.h"
#include "services/StoreManager.h"
#include "social/InitializeBackendUser.h"

namespace {

constexpr const char* builtInLevels = "levels/chocodata.xml";
constexpr const char* hideMessageCall = "hidemsg";
constexpr float messageSeconds = 4;
// Used when the file gives no dccount.
constexpr int defaultChallengeCount = 20;
// Any more map levels would take the numbers of the challenges.
constexpr int maxLevelCount = LoadThisLevel::challengeOffset;

Label* messageLabel() {
    // Looked up afresh each time, since this component is kept across scenes and the label may not
    // be.
    const SceneObject* display = Scenes::find("messageTxt");
    return display ? display->get<Label>() : nullptr;
}

std::optional<int> levelCount(const std::string& text, int fewest) {
    // Text that is no integer, or a number outside the range, gives nothing rather than a clamped
    // value.
    const auto count = LevelReader::parseInteger(text);
    return count && *count >= fewest && *count <= maxLevelCount ? count : std::nullopt;
}

}  // namespace

void DruskLevelParserXML::wake() {
    // Set before loading, because showMessage does nothing while mee is null.
    mee = this;
    loadXmlData();
    // Only now: the best scores are sized by the level count.
    StoreManager::SetPrefs();
    if (InitializeBackendUser::mee)
        InitializeBackendUser::mee->saveUserDataToBackend(StoreManager::levelsUnlockedStr,
                                                          Prefs::getInt(StoreManager::levelsUnlockedStr, 1));
}

void DruskLevelParserXML::start() {
    object().keepAcrossScenes();
}

// The cached copy is checked as a download is, so that no level of it leaves its button doing nothing.
void DruskLevelParserXML::loadXmlData() {
    if (const auto cached = Files::read(StoreManager::APP_PERSISTENT_PATH)) {
        auto root = XmlElement::parse(*cached);
        // An unparsed file gets a fault text too, so the root is dereferenced below only when
        // there is one.
        const std::string fault = root ? faultOf(*root) : "it is not XML";
        if (fault.empty() && adopt(std::move(*root))) return;
        Log::warn("The cached level file cannot be used, as {}; reading the built-in one", fault);
    }
    readLocalData();
}

void DruskLevelParserXML::readLocalData() {
    showMessage("XML from Resources");
    // A missing resource becomes empty text, which fails to parse and ends in the same error. Only
    // the totals are checked here; a level that cannot be built is reported when it is asked for.
    if (!xmlReady(Resources::text(builtInLevels).value_or(""))) Log::error("The built-in level file cannot be read");
}

bool DruskLevelParserXML::xmlReady(const std::string& text) {
    auto root = XmlElement::parse(text);
    return root && adopt(std::move(*root));
}

bool DruskLevelParserXML::adopt(XmlElement root) {
    // Counted before it is stored, so a refused document leaves the earlier one in place.
    if (!countLevels(root)) return false;
    xmlDoc = std::move(root);
    GameIsReadyToplay = true;
    return true;
}

std::optional<DruskLevelParserXML::LevelCounts> DruskLevelParserXML::readCounts(const XmlElement& root) {
    const XmlElement* totals = root.child("totallevels");
    if (root.name != "choco" || !totals) return std::nullopt;
    const auto levels = levelCount(totals->attribute("count").value_or(""), 1);
    const std::string dccount = totals->attribute("dccount").value_or("");
    // No dccount means 20 challenges and "0" means none, but text such as "abc" makes the whole
    // file unusable. The map needs at least one level.
    const auto challenges = dccount.empty() ? defaultChallengeCount : levelCount(dccount, 0);
    if (!levels || !challenges) return std::nullopt;
    return LevelCounts{*levels, *challenges};
}

bool DruskLevelParserXML::countLevels(const XmlElement& root) {
    const auto counts = readCounts(root);
    if (!counts) return false;

    // Counts up to the first gap: with lv1, lv2 and lv4 the result is 2, whatever total the file
    // declares.
    int unbroken = 0;
    while (unbroken < maxLevelCount && root.child(fmt::format("lv{}", unbroken + 1))) ++unbroken;
    currentLevelVo.totalAvailbleLevels = unbroken;

    LController::totallevels = counts->levels;
    ChallengeModeCam::DailyChallengeTotlevels = counts->challenges;
    Log::info("Total Levels={} DCCCOUNT:={}", counts->levels, counts->challenges);
    LController::StarsStringSet();
    return true;
}

BoardRows DruskLevelParserXML::getMyBoardColumnsData(int /*levelNumber*/) {
    // Cleared first, so that a level that fails does not inherit the rescue flag of the one
    // before.
    isanimalRescueGame = false;
    if (!xmlDoc) return {};

    LevelReader level(*xmlDoc, currentLevelVo);
    try {
        level.getMyLevelDataByIndex(LoadThisLevel::lvlnum);
        level.readBoard();
        // A fault in either read above jumps past these three assignments, so record, flag and
        // background change together or not at all.
        currentLevelVo = level.record;
        isanimalRescueGame = level.isRescue;
        PetAnimation::Bgindex = level.background;
    } catch (const BadLevel& fault) {
        Log::error("Level {} cannot be built: {}", LoadThisLevel::lvlnum, fault.what());
        // The reader may have filled some rows before the fault; the caller must not get half a
        // board.
        level.rows = {};
    }
    // Uneven digits only raise a notice; the rows are returned all the same.
    if (level.hasUnevenDigits) showMessage("Digits Error in " + level.record.myBoardID);
    return level.rows;
}

void DruskLevelParserXML::showMessage(const std::string& str) {
    Label* label = messageLabel();
    // Without mee there is no timer to clear the text again, so nothing is shown.
    if (!label || !mee) return;
    label->text = str;
    // Drops the pending hide of an earlier notice. Otherwise a notice shown 3 seconds after
    // another would vanish after 1 second instead of 4.
    mee->cancelCalls(hideMessageCall);
    mee->callAfter(messageSeconds, hidemsg, hideMessageCall);
}

void DruskLevelParserXML::hidemsg() {
    if (Label* label = messageLabel()) label->text.clear();
}

void DruskLevelParserXML::CopyXmlDocument(const std::string& oldfile, const std::string& newfile) {
    Log::info("file path :: {}\n{}", newfile, oldfile);
    // The parsed tree is thrown away: parsing serves only as a test, and it runs first so that
    // broken text never reaches Files::replace.
    if (!XmlElement::parse(oldfile) || !Files::replace(newfile, oldfile))
        Log::error("No level file was saved at {}", newfile);
}
