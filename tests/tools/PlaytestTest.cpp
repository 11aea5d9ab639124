/*
 * Runs the built playtest program on short scripts and judges it by its exit status and output.
 * The first tests need no save of their own, while those on `PlatformTest` keep one in its data
 * folder and look at it through `Prefs`, which they close before another process uses the file.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <future>
#include <nlohmann/json.hpp>

#include "platform/Device.h"
#include "platform/storage/Prefs.h"
#include "support/PlatformTest.h"
#include "support/Programs.h"

namespace {

using testing::HasSubstr;

// The last run guards the one before it: if the seed changed nothing, equal output would prove
// little.
TEST(Playtest, OneSeedAndOneScriptGiveOneGame) {
    const std::string script = "pref levelsUnlock_87 8\ntap Menu_Play\ntap Level8\ntap TR_Play\nbot\nstate";
    const ProgramResult first = runPlaytest("--seed 5", script);
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(runPlaytest("--seed 5", script).output, first.output);
    EXPECT_NE(runPlaytest("--seed 6", script).output, first.output);
}

TEST(Playtest, NamesTheLineThatFailedAndWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0.1\nexpect /prefs/GAMEKEY4COINS 51", "line 2: expect /prefs/GAMEKEY4COINS 51: it is 50"},
        {"tap Menu_Play\ntap Level1\nuntil TR_Play\ntap Setting_Btn",
         "line 4: tap Setting_Btn: Setting_Btn is covered"},
        {"dance", "line 1: dance: there is no such command"}};
    for (const auto& [script, complaint] : cases) {
        const ProgramResult result = runPlaytest("", script);
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.output, HasSubstr(complaint));
    }
}

using PlaytestOnASave = PlatformTest;

TEST_F(PlaytestOnASave, FailsOnAnErrorThatTheStoreLogsWhileItOpens) {
    const std::string save = Device::dataFolder() + Prefs::fileName;
    {
        Prefs::open(save);
        Prefs::setInt("GAMEKEY4COINS", 80);
        Prefs::close();
    }
    // A save that the user who plays cannot read.
    std::filesystem::permissions(Device::dataFolder(), std::filesystem::perms(0755));
    // The folder stays open to others but the file does not, so the other user finds the save and
    // fails to read it.
    std::filesystem::permissions(save, std::filesystem::perms(0600));
    const std::string otherUser = "setpriv --reuid 65534 --regid 65534 --clear-groups ";
    // Changing user takes rights that the test may lack, so a harmless command tries it first.
    if (runCommand(otherUser + "true").status != 0) GTEST_SKIP() << "cannot play as another user here";

    const ProgramResult result = runCommand("echo 'wait 1' | " + otherUser + builtProgram("playtest") + " --data " +
                                            Device::dataFolder() + " run -");
    // Waiting cannot fail by itself, so the status comes from the logged error.
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, HasSubstr("the game logged an error"));
}

// The copies play one at a time: the second either finds the first there and stops, or, on a busy machine, begins only
// after the first has ended, from its save. Either way the save holds what the copy that ended last held, and with it
// what each copy that finished did.
TEST_F(PlaytestOnASave, TwoCopiesStartedTogetherLoseNothingThatEitherDid) {
    // Each script goes with the JSON pointer of the pref that it changes.
    const std::pair<std::string, std::string> copies[] = {
        {"tap Menu_Play\ntap Level1\ntap TR_Play\nbot\nuntil LC_Next\nstate", "/levelsUnlock_87"},
        {"tap Menu_Play\ntap SpinWheelBtn\nuntil SpinBtn\ntap SpinBtn\nwait 8\ntap Spin_Close\nstate", "/SpinCount"}};
    const std::string folder = Device::dataFolder() + "/saves";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        std::filesystem::remove_all(folder);
        std::vector<std::future<ProgramResult>> running;
        for (const auto& [script, deed] : copies)
            running.push_back(std::async(std::launch::async, runPlaytest, "--data " + folder, script));
        std::vector<ProgramResult> results;
        // Collected in the order of starting, so that `results[copy]` belongs to `copies[copy]`.
        // The save is opened only after both have ended.
        for (auto& copy : running) results.push_back(copy.get());

        Prefs::open(folder + Prefs::fileName);
        nlohmann::json saved;
        for (const auto& [key, value] : Prefs::all())
            std::visit([&, &key = key](const auto& held) { saved[key] = held; }, value);
        Prefs::close();
        std::vector<nlohmann::json> finished;
        for (std::size_t copy = 0; copy < results.size(); ++copy) {
            const ProgramResult& result = results[copy];
            // A copy may fail for one reason only: it found the other one running.
            if (result.status != 0) {
                EXPECT_THAT(result.output, HasSubstr("Another copy of the game has"));
                continue;
            }
            // The state is the last thing printed, as an object that starts a line. If the output
            // is nothing else, `rfind` gives `npos`, and adding 1 wraps round to 0, its start.
            const auto state = nlohmann::json::parse(result.output.substr(result.output.rfind("\n{") + 1));
            finished.push_back(state.at("prefs"));
            const nlohmann::json::json_pointer deed(copies[copy].second);
            // A deed missing from the save reads as null, so it shows up as a mismatch.
            EXPECT_EQ(saved.value(deed, nlohmann::json()), finished.back().at(deed)) << deed;
        }
        // Which copy ended last is unknown, so the save must equal the whole prefs of either one
        // that finished. With none finished this fails too.
        EXPECT_THAT(finished, testing::Contains(saved)) << "the save is not what the last copy held";
    }
}

}  // namespace
