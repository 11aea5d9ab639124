/*
 * Spoils what the player has saved, in two ways. fuzzValues() stores odd values under known keys
 * through Prefs and then tours the game. fuzzStore() damages the bytes of the store's files
 * instead, and checks for each copy that the store either keeps what is saved next or is left
 * alone. Both finish with visitOnSpoiltSave(), which excuses the log messages that such a save may
 * cause.
 */
#include <filesystem>
#include <fstream>

#include "platform/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "playtest/Fuzz.h"
#include "playtest/Monkey.h"
#include "playtest/Rubbish.h"
#include "playtest/Sandbox.h"

namespace {

// clang-format off
constexpr const char* numberKeys[] = {
    "GAMEKEY4COINS", "myBoosterKey1", "myBoosterKey2", "myBoosterKey3", "levelsUnlock_87",
    "levelsUnlockDaillyChallenge", "IsLolipopUnlocked", "IsChacoplusUnlocked", "IsGridUnlocked", "IsMagicUnlocked",
    "IsSwapUnlocked", "GameLifes", "GivenLives", "SpinCount", "SpinWinningsOwed", "Hour", "Minute", "Second", "newsec",
    "Date", "Month", "Year", "skey", "mkey", "Hintkey", "NotifKey", "FBLoginForFirstTime", "fbloginandinvite",
    "PlayingForFirstTime", "number", "CherryUsed", "ClimbingUsed"};
constexpr const char* textKeys[] = {
    "Crumbleton", "levelstarsdata_87", "booster1unlock", "booster2unlock", "booster3unlock", "CounterTime", "test", "",
    "rated", "userID"};
constexpr const char* arrayKeys[] = {"BOOSTERSFLUMBER", "powerPacks", "HighScore", "DailyHighScore"};
// clang-format on

enum class Kind { Number, Text, Array };

void storeRubbish(const char* key, Kind usual, Rubbish& rubbish) {
    // One value in four has its kind drawn afresh, so a number may end up where the game expects
    // an array.
    switch (rubbish.oneIn(4) ? static_cast<Kind>(rubbish.roll(3)) : usual) {
        case Kind::Number: return Prefs::setInt(key, rubbish.number());
        case Kind::Text: return Prefs::setString(key, rubbish.text());
        case Kind::Array: {
            // Lengths go from 0 to 9 or from 0 to 149, so arrays may be empty, too short or far
            // too long.
            std::vector<int> array(rubbish.roll(rubbish.oneIn(2) ? 10 : 150));
            for (int& element : array) element = rubbish.number();
            return Prefs::setIntArray(key, array);
        }
    }
}

/// Answers how many values it has stored.
int storeRubbish(int rarity, Rubbish& rubbish) {
    int stored = 0;
    const auto spoil = [&](const auto& keys, Kind usual) {
        for (const char* key : keys) {
            // A rarity of 1 spoils every key, one of 3 about a third of them.
            if (!rubbish.oneIn(rarity)) continue;
            storeRubbish(key, usual, rubbish);
            ++stored;
        }
    };
    spoil(numberKeys, Kind::Number);
    spoil(textKeys, Kind::Text);
    spoil(arrayKeys, Kind::Array);
    return stored;
}

void visitOnSpoiltSave(FuzzRound round) {
    round.sandbox.excuseErrors("Corrupt preference file");
    round.sandbox.excuseErrors("is not a Int32 array");
    round.visitGame();
}

}  // namespace

int fuzzValues(FuzzRound round) {
    // Must come before the rubbish, which would otherwise be overwritten by the invented save.
    round.monkey.inventSave();
    const int stored = storeRubbish(1 + round.rubbish.roll(3), round.rubbish);
    visitOnSpoiltSave(round);
    return stored;
}

int fuzzStore(FuzzRound round) {
    constexpr int copies = 100;
    const std::string folder = Device::dataFolder() + "/store", path = folder + Prefs::fileName;
    std::filesystem::create_directory(folder);

    // A game that was killed leaves a log of its latest frames beside the store.
    Prefs::open(path);
    storeRubbish(1, round.rubbish);
    Prefs::open(path);
    round.monkey.inventSave();
    Prefs::commit();
    // Read while the store is still open, because closing it may do away with the log.
    const std::string store = Files::read(path).value(), log = Files::read(path + "-wal").value_or("");

    for (int copy = 0; copy < copies; ++copy) {
        // The store must let go of its files before they are deleted and replaced.
        Prefs::close();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        std::string files[] = {store, round.rubbish.oneIn(2) ? log : ""};
        // Just one file is damaged per copy: the store itself when there is no log, otherwise
        // either of the two.
        round.rubbish.damage(files[files[1].empty() ? 0 : round.rubbish.roll(2)]);
        // Each stream is a temporary that closes at the end of its statement, so the bytes are in
        // the files before the store is opened.
        std::ofstream(path, std::ios::binary) << files[0];
        std::ofstream(path + "-wal", std::ios::binary) << files[1];

        Prefs::open(path);
        // The value differs from copy to copy. Opening the store again below shows whether it was
        // kept on disk and not just in memory.
        Prefs::setInt("number", copy);
        const auto saved = Prefs::all();
        const Prefs::Problem problem = Prefs::problem();
        Prefs::open(path);
        round.sandbox.checkLog();
        // Damage that reads like a table of another version's is left as it is, and nothing is saved over it.
        if (problem.trouble != Prefs::Trouble::None) {
            // The second opening must meet the same problem as the first, and the file must not
            // have been set aside under another name.
            if (Prefs::problem() != problem || Files::exists(path + ".damaged-1"))
                throw PlaytestFailure("a store that is left as it is does not stay so");
            continue;
        }
        if (Prefs::all() != saved) throw PlaytestFailure("a store that has been damaged does not keep what is saved");
    }
    visitOnSpoiltSave(round);
    return copies;
}
