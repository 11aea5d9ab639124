#include <gmock/gmock.h>

#include "support/Programs.h"

namespace {

using testing::HasSubstr;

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

}  // namespace
