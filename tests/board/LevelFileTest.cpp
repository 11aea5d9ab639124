/*
 * Checks how level files are accepted and how a single level is turned into the shared level
 * record and the rows of digits. Tests of the cached copy write a file and let the parser judge it
 * as a whole, falling back to the built-in levels if it is refused. The other tests hand the
 * parser a small text directly and read one level at a time. As the record is static, several
 * tests read two levels in a row to see what the second leaves or overwrites.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "board/DruskLevelParserXML.h"
#include "metagame/ChallengeModeCam.h"
#include "metagame/LController.h"
#include "metagame/LoadThisLevel.h"
#include "metagame/TargetBoard.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "services/PetAnimation.h"
#include "services/StoreManager.h"
#include "support/PlatformTest.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// A small file for edits. It announces four levels, but there is no lv3 and lv4 has neither
// attributes nor rows, so it can be read level by level but not accepted as a whole.
const std::string levelFile = R"(<choco>
  <totallevels count="4"/>
  <lv1 activeObj="2" bid="first" score="500" moves="12" timebase="" treasures="3_1" collecttarget="10__5"
       charCheck="2_5" meregethings="4" ingamebg="3"/>
  <lv2 activeObj="6" bid="second" score="800X" moves="" timebase="45" treasures="3" collecttarget="" showhelp="2"
       ingamebg="1234567890"/>
  <lv4/>
  <first>
    <row panels="9234" pStrength="1231" piecpowerary="0800"/>
    <row panels="5589" pStrength="1111" piecpowerary="0004"/>
  </first>
  <second><row panels="090" pStrength="111" piecpowerary="000" pieceColor="051"/></second>
</choco>)";

// Replaces the first occurrence only, so "4" hits the level count and not the later meregethings.
// A text that does not occur makes replace throw, which exposes a stale edit.
std::string edited(const std::string& from, const std::string& to) {
    return std::string(levelFile).replace(levelFile.find(from), from.size(), to);
}

class LevelFile : public PlatformTest {
protected:
    LevelFile() { startGame(); }

    // Takes the path of a real cached file, including the decision whether it is usable, which
    // use() below bypasses.
    static void cache(const std::string& text) {
        ASSERT_TRUE(Files::replace(StoreManager::APP_PERSISTENT_PATH, text));
        DruskLevelParserXML::mee->ReadXML();
    }

    /// Reads levels from the text as if it had been taken for the level file, although some of them cannot be built.
    static void use(const std::string& text) { DruskLevelParserXML::xmlDoc = XmlElement::parse(text); }

    // The targets are reset before each read so that those of the previous level cannot show up in
    // the result.
    static BoardRows read(int number) {
        TargetBoard::Resettarget();
        LoadThisLevel::lvlnum = number;
        return DruskLevelParserXML::getMyBoardColumnsData(1);
    }

    // Refers to the parser's own static record, so it shows the outcome of the latest read without
    // being fetched again.
    const LevelVO& level = DruskLevelParserXML::currentLevelVo;
};

/// The file with only its first two levels on the map, and challenges 1 to `challenges`.
std::string withChallenges(int challenges, const std::string& dccount) {
    // The dccount text lands inside the totallevels tag right after the count, so it has to bring
    // its own leading space.
    std::string text = edited(R"(count="4")", R"(count="2")" + dccount);
    for (int challenge = 1; challenge <= challenges; ++challenge)
        text.insert(text.find("</choco>"), fmt::format(R"(<lv{} activeObj="3" bid="second" score="100" moves="5" )"
                                                       R"(timebase="" treasures="" collecttarget=""/>)",
                                                       LoadThisLevel::challengeOffset + challenge));
    return text;
}

TEST_F(LevelFile, TheCachedCopyIsCounted) {
    cache(withChallenges(20, ""));
    EXPECT_EQ(LController::totallevels, 2);
    EXPECT_EQ(level.totalAvailbleLevels, 2);
    // Without a dccount the file is expected to hold 20 challenges; the second copy announces its
    // 7 explicitly.
    EXPECT_EQ(ChallengeModeCam::DailyChallengeTotlevels, 20);
    cache(withChallenges(7, R"( dccount="7")"));
    EXPECT_EQ(ChallengeModeCam::DailyChallengeTotlevels, 7);
    EXPECT_THAT(read(LoadThisLevel::challengeOffset + 7)[RowList::Panels], ElementsAre(0, 9, 0));
}

TEST_F(LevelFile, ALevelFillsTheRecordAndTheRows) {
    use(levelFile);
    const BoardRows rows = read(1);
    EXPECT_THAT(rows[RowList::Panels], ElementsAre(0, 2, 3, 4, 5, 5, 8, 9));
    EXPECT_THAT(rows[RowList::Strengths], ElementsAre(1, 2, 3, 1, 1, 1, 1, 1));
    EXPECT_THAT(rows[RowList::Pieces], ElementsAre(0, 8, 0, 0, 0, 0, 0, 4));
    // The first board gives no colours, so each of its 8 cells gets a 9.
    EXPECT_EQ(rows[RowList::Colours], std::vector(8, 9));
    // activeObj counts from zero, so "2" means three colours. The two rows of four digits make the
    // board 4 wide and 2 high.
    EXPECT_EQ(std::tie(level.activeCandyNums, level.bwidth, level.bheight, level.moves), std::tuple(3, 4, 2, 12));
    // A plain score of 500 is also the goal, and the stars are measured against twice that, 1000.
    EXPECT_EQ(std::tie(level.score, level.starsScoreNumber), std::tuple(500, 1000));
    // The first number of "3_1" is the total of treasures and the second is how many are on the
    // board at once.
    EXPECT_EQ(std::tie(level.treasuresCount, level.treasuresonStage), std::tuple(3, 1));
    EXPECT_EQ(std::tie(level.CharCount, level.mergeCount, PetAnimation::Bgindex), std::tuple(2, 4, 3));
    // The empty part between the two underscores of "10__5" is skipped and does not become a
    // target.
    EXPECT_THAT(level.collectTargets, ElementsAre(10, 5));
    EXPECT_EQ(std::tie(level.FrozenCount, level.lockCount, level.rockCount, level.ShaddedpanelCount, level.BearCount),
              std::tuple(1, 1, 1, 2, 1));
    EXPECT_TRUE(level.isGlassToBreak);
    EXPECT_TRUE(DruskLevelParserXML::isanimalRescueGame);
}

TEST_F(LevelFile, NothingOfOneLevelIsLeftInTheNext) {
    use(levelFile);
    read(1);
    EXPECT_THAT(read(2)[RowList::Colours], ElementsAre(0, 5, 1));
    // The X in "800X" means that there is no score goal, just 800 as the measure for the stars.
    // The empty moves of this timed level read as 200.
    EXPECT_EQ(std::tie(level.score, level.starsScoreNumber, level.moves, level.timebase), std::tuple(0, 800, 200, 45));
    // These were set by level 1, apart from what level 2 gives in an unusable form: a background
    // number that is too large and treasures without a second number. All of them must end as 0.
    EXPECT_THAT((std::vector{level.CharCount, level.mergeCount, level.treasuresCount, level.rockCount, level.BearCount,
                             PetAnimation::Bgindex}),
                Each(0));
    EXPECT_THAT(level.collectTargets, IsEmpty());
    EXPECT_FALSE(DruskLevelParserXML::isanimalRescueGame);
    EXPECT_TRUE(wasLogged("Error in Treasure values should be like 3_1 or 4_2"));
}

TEST_F(LevelFile, ExtraDigitsAreIgnoredWithANotice) {
    use(edited(R"(pStrength="1111")", R"(pStrength="11119")"));
    // The label has to exist before the level is read, because the notice is written into it
    // during the read.
    const Label& notice = Scenes::create("messageTxt").add<Label>();
    EXPECT_EQ(read(1)[RowList::Strengths].size(), 8u);
    // Looking at 3.9 and then at 4.1 seconds brackets the moment when the notice disappears.
    wait(3.9f);
    EXPECT_EQ(notice.text, "Digits Error in first");
    wait(0.2f);
    EXPECT_EQ(notice.text, "");
}

TEST_F(LevelFile, AnUnusableCachedCopyGivesWayToTheBuiltInOne) {
    const int builtInCount = LController::totallevels;
    const auto stored = Prefs::all();
    // Covers an empty file, a truncated one, a wrong root, absent or impossible counts, and
    // finally two well-formed files that promise more than they hold: the first lacks level 3 and
    // the second has 19 of the 20 challenges.
    for (const std::string& text :
         {std::string(), levelFile.substr(0, 200), std::string("<cake/>"), edited("totallevels", "levels"),
          edited(R"("4")", R"("-1")"), edited(R"("4")", R"("2000000000")"), edited(R"("4")", R"("many")"),
          edited(R"("4")", R"("500" dccount="-3")"), levelFile, withChallenges(19, "")}) {
        SCOPED_TRACE(text);
        cache(text);
        EXPECT_EQ(LController::totallevels, builtInCount);
        EXPECT_THAT(read(5)[RowList::Panels], Not(IsEmpty()));
        // Refusing a copy must not touch the player's stored values either.
        EXPECT_EQ(Prefs::all(), stored);
    }
    // A warning, not an error: the game goes on with its own levels.
    EXPECT_TRUE(wasLogged("cannot be used, as level 3 cannot be built"));
    EXPECT_TRUE(wasLogged("cannot be used, as challenge 20 cannot be built"));
}

TEST_F(LevelFile, ALevelThatCannotBeBuiltSaysWhyAndChangesNothing) {
    // Each entry is one edit of the sample file and a part of the message it must cause. Except
    // for this edit level 1 is valid, so the message belongs to it.
    const struct {
        const char *from, *to, *why;
    } faults[] = {
        {"<lv1 ", "<lv9 ", "not in the level file"},
        {R"(bid="first")", R"(bid="*")", "its board"},
        {R"(bid="first")", R"(bid="second/../first")", "its board"},
        {R"(bid="first")", R"(bid="lv4")", "no cells"},
        {R"(moves="12")", "", R"("moves" is missing)"},
        {R"(moves="12")", R"(moves="1e3")", "not a whole number"},
        {R"(moves="12")", R"(moves="2000000000")", "out of range"},
        {R"(score="500")", R"(score="2147483647")", "out of range"},
        {R"(activeObj="2")", R"(activeObj="7")", "more than 6 colours"},
        {"3_1", "311", "two numbers"},
        {"3_1", "-3_1", "out of range"},
        {R"(collecttarget=")", R"(collecttarget="-2147483648_)", "out of range"},
        {"10__5", "1_1_1_1_1_1_1_1_1_1", "too many"},
        {"5589", "558", "differ in length"},
        {"9234", "0000000000", "more than 9 columns"},
        {"5589", "55-9", "other than 0 to 9"},
        {"0004", "0009", "other than 0 to 8"},
        {"1231", "123", "too short"},
        {R"(ingamebg="3")", R"(showhelp="1")", R"("pieceColor" is missing)"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.to);
        use(edited(fault.from, fault.to));
        // Puts the valid second level into the record first, so that the checks below can tell an
        // untouched record from one that the failed read has half filled.
        read(2);
        EXPECT_THAT(read(1), Each(IsEmpty()));
        EXPECT_TRUE(takeError(fault.why));
        EXPECT_EQ(std::tie(level.levelName, level.bwidth, level.score), std::tuple("lv2", 3, 0));
        EXPECT_FALSE(DruskLevelParserXML::isanimalRescueGame);
    }
    EXPECT_TRUE(wasLogged("Level 1 cannot be built"));
}

TEST_F(LevelFile, EveryBuiltInLevelCanBeBuilt) {
    // Without this, a count of zero would let the loop below pass without reading anything.
    ASSERT_GT(LController::totallevels, 0);
    for (int number = 1; number <= LController::totallevels; ++number)
        EXPECT_THAT(read(number), Each(Not(IsEmpty()))) << number;
    for (int challenge = 1; challenge <= ChallengeModeCam::DailyChallengeTotlevels; ++challenge)
        EXPECT_THAT(read(LoadThisLevel::challengeOffset + challenge), Each(Not(IsEmpty()))) << challenge;
}

}  // namespace
