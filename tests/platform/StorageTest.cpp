#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Xml.h"
#include "support/PlatformTest.h"

namespace {

using testing::ElementsAre;

class PrefsTest : public PlatformTest {
protected:
    const std::string path = Device::dataFolder() + Prefs::fileName;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesThroughARestart) {
    Prefs::open(path);
    Prefs::setInt("coins", -7);
    Prefs::setString("stars", "0123");
    Prefs::setString("it's'; --", "");
    Prefs::setInt("gone", 1);
    step();
    Prefs::remove("gone");
    Prefs::open(path);

    EXPECT_EQ(Prefs::getInt("coins"), -7);
    EXPECT_EQ(Prefs::getString("stars"), "0123");
    EXPECT_EQ(Prefs::getInt("stars", 9), 9);
    EXPECT_TRUE(Prefs::has("it's'; --"));
    EXPECT_FALSE(Prefs::has("gone"));
}

TEST_F(PrefsTest, ArraysAreStoredAsBase64OfLittleEndianBytes) {
    Prefs::setIntArray("array", {2, -1});
    EXPECT_EQ(Prefs::getString("array"), "AQIAAAD/////");
    Prefs::setIntArray("array", {INT_MIN, INT_MAX});
    EXPECT_THAT(Prefs::getIntArray("array", 0, 5), ElementsAre(INT_MIN, INT_MAX));
    EXPECT_THAT(Prefs::getIntArray("absent", 4, 2), ElementsAre(4, 4));

    const std::pair<const char*, const char*> damaged[] = {{"", "Corrupt"},
                                                           {"AQIAAAAA", "Corrupt"},
                                                           {"not Base64!", "Corrupt"},
                                                           {"AAIAAAA=", "array is not a Int32 array"}};
    for (const auto& [text, error] : damaged) {
        Prefs::setString("array", text);
        EXPECT_TRUE(Prefs::getIntArray("array").empty());
        EXPECT_TRUE(takeError(error)) << text;
    }
}

TEST_F(PrefsTest, ADamagedStoreIsSetAsideAndANewOneBegun) {
    const std::string rubbish(5000, 'x');
    ASSERT_TRUE(Files::replace(path, rubbish));
    Prefs::open(path);
    Prefs::setInt("coins", 50);
    Prefs::open(path);
    EXPECT_EQ(Prefs::getInt("coins"), 50);
    EXPECT_EQ(Files::read(path + ".damaged-1"), rubbish);
}

TEST_F(PrefsTest, AHeaderThatForbidsWritingCostsNeitherOldValuesNorNewOnes) {
    Prefs::open(path);
    Prefs::setInt("stars", 3);
    Prefs::close();
    std::string bytes = Files::read(path).value_or("");
    bytes.at(18) = 66;
    ASSERT_TRUE(Files::replace(path, bytes));

    Prefs::open(path);
    Prefs::setInt("coins", 50);
    Prefs::open(path);
    EXPECT_EQ(Prefs::getInt("stars"), 3);
    EXPECT_EQ(Prefs::getInt("coins"), 50);

    // With the next byte gone too, it cannot even be opened.
    Prefs::close();
    bytes.at(19) = 0;
    ASSERT_TRUE(Files::replace(path, bytes));
    Prefs::open(path);
    EXPECT_TRUE(Files::exists(path + ".damaged-2"));
}

TEST_F(PrefsTest, AnUnwritableFolderGivesOneErrorAndValuesThatStillWork) {
    Prefs::open("/dev/null/prefs.db");
    EXPECT_TRUE(takeError("Cannot save"));
    Prefs::setInt("coins", 50);
    step(3);
    EXPECT_EQ(Prefs::getInt("coins"), 50);
}

TEST_F(PrefsTest, AKillLeavesWholeFramesOnly) {
    for (int round = 0; round < 40; ++round) {
        const pid_t game = fork();
        if (game == 0) {
            for (Prefs::open(path);; step()) {
                Prefs::setInt("coins", Prefs::getInt("coins") - 1);
                Prefs::setInt("goods", Prefs::getInt("goods") + 1);
            }
        }
        usleep(round * 1500);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        Prefs::open(path);
        ASSERT_EQ(Prefs::getInt("coins"), -Prefs::getInt("goods"));
        Prefs::close();
    }
    Prefs::open(path);
    EXPECT_GT(Prefs::getInt("goods"), 0);
    EXPECT_FALSE(Files::exists(path + ".damaged-1"));
}

TEST(DateTime, ReadsOnlyRealDatesAndCountsAcrossThem) {
    const DateTime eve = DateTime::parse("2024-02-28 23:59:30").value_or(DateTime{});
    EXPECT_EQ(eve.plusSeconds(45).text(), "2024-02-29 00:00:15");
    EXPECT_EQ(eve.secondsSince(eve.plusSeconds(900)), -900);
    for (const char* text : {"", "soon", "2023-02-29 10:00:00", "2024-02-28 24:00:00", "2024/02/28 10:00:00"})
        EXPECT_FALSE(DateTime::parse(text)) << text;
}

TEST(Xml, RefusesBrokenAndBottomlessDocuments) {
    std::string opening, closing;
    for (int depth = 0; depth < 100000; ++depth) {
        opening += "<a>";
        closing += "</a>";
    }
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), opening + closing})
        EXPECT_FALSE(XmlElement::parse(text));
}

}  // namespace
