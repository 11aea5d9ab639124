#include "board/GameManager.h"
#include "goals/WinningConditions.h"
#include "metagame/BoosterStrip.h"
#include "metagame/ExtraPack.h"
#include "metagame/Extrapack_btns.h"
#include "metagame/LController.h"
#include "platform/render/Label.h"
#include "platform/storage/Prefs.h"
#include "support/BoardFixture.h"

namespace {

class PowerStrip : public BoardFixture {
public:
    void startAtUnlockedLevel(int level) {
        Prefs::setInt("levelsUnlock_87", level);
        start("? ? ? ?\n? ? ? ?\n? ? ? ?\n? ? ? ?");
    }

    /// A character for each slot: '#' where the test holds.
    static std::string slotsWhere(const std::function<bool(const BoosterStrip::Slot&)>& test) {
        std::string marks;
        for (int slot = 0; slot < PowerSlot::Count; ++slot) marks += test(BoosterStrip::obj->slot(slot)) ? '#' : '.';
        return marks;
    }
    static std::string usable() {
        return slotsWhere([](const auto& slot) { return slot.usable; });
    }
    static std::string lit() {
        return slotsWhere([](const auto& slot) { return slot.highlight && slot.highlight->isActive(); });
    }
};

TEST_F(PowerStrip, PowersUnlockWithProgressOrInAChallenge) {
    LController::ChallengeMode = true;
    startAtUnlockedLevel(1);
    EXPECT_EQ(usable(), "##..###.");
    EXPECT_FALSE(Prefs::has("IsLolipopUnlocked"));

    LController::ChallengeMode = false;
    for (const auto& [level, expected] : {std::pair{5, "........"},
                                          {6, "#......."},
                                          {8, "#...#..."},
                                          {10, "#...#.#."},
                                          {12, "##..#.#."},
                                          {13, "##..###."}}) {
        startAtUnlockedLevel(level);
        EXPECT_EQ(usable(), expected) << "level " << level;
    }
    EXPECT_EQ(Prefs::getInt("IsSwapUnlocked"), 1);
}

TEST_F(PowerStrip, OnlyTheSelectedPowerIsLit) {
    startAtUnlockedLevel(13);
    tap("loly_pwr");
    tap("freeSwitch_pwr");
    EXPECT_EQ(lit(), ".....#..");

    ExtraPack::Switchfreely = true;
    tap("freeSwitch_pwr");
    EXPECT_EQ(lit(), "........");
    EXPECT_EQ(Extrapack_btns::selectedPowerIs, "None");
    EXPECT_FALSE(ExtraPack::Switchfreely);

    BoosterStrip::obj->disableMagicStick();
    tap("loly_pwr");
    tap("magic_pwr");
    EXPECT_EQ(lit(), "........");
    tap("DiscriptPopupClose");

    WinningConditions::obj->isGameOver = true;
    tap("loly_pwr");
    EXPECT_EQ(lit(), "........");
}

TEST_F(PowerStrip, EachPowerIsUsedUpAndTheNextLevelKnowsIt) {
    StoreManager::saveBoosterArray({1, 1, 0, 0, 1, 1, 1, 0});
    for (const char* power : {"loly_pwr", "chocoplus_pwr", "chocogrid_pwr", "magic_pwr"}) {
        startAtUnlockedLevel(13);
        holdGravity();
        tap(power);
        tapCell({1, 1});
        wait(3);
        EXPECT_TRUE(shows("x x x x\nx x x x\nx . x x\nx x x x")) << power;
        EXPECT_EQ(lit(), "........");
        EXPECT_FALSE(BoosterStrip::obj->lolipopanim->isActive());
    }
    startAtUnlockedLevel(13);
    tap("freeSwitch_pwr");
    swipe({0, 0}, {1, 0});
    wait(2);

    startAtUnlockedLevel(13);
    EXPECT_EQ(ExtraPack::powerPacks, std::vector<int>(PowerSlot::Count));
}

TEST_F(PowerStrip, TheBoxSellsThreeOnceOrNothing) {
    StoreManager::saveBoosterArray({});
    startAtUnlockedLevel(13);
    StoreManager::SaveCoins(199);
    const Label& count = *ExtraPack::mee->specialPacks_txt[PowerSlot::ChocoGrid];
    EXPECT_EQ(count.text, "+");

    tap("chocogrid_pwr");
    EXPECT_TRUE(GameManager::gamePaused);
    EXPECT_EQ(BoosterStrip::obj->boostercost->text, "Cost :100");
    tap("Boo_Conf_Yes");
    Extrapack_btns::ConformPurchasesBooster();
    wait(0.5f);
    EXPECT_EQ(count.text, "3");

    for (const char* answer : {"Boo_Conf_No", "Boo_Conf_Yes"}) {
        tap("magic_pwr");
        tap(answer);
        wait(0.5f);
        EXPECT_FALSE(GameManager::gamePaused);
    }
    EXPECT_EQ(StoreManager::SHOWCOINS(), 99);
    EXPECT_EQ(StoreManager::getBoosterArray(), (std::vector{0, 0, 0, 0, 0, 0, 3, 0}));
}

}  // namespace
