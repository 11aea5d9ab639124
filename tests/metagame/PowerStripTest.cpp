/*
 * Tests the strip of powers inside a level: when a slot unlocks, which one is lit, how stock is
 * used up and how the box sells more. Unlock progress and stock are saved first and a level is
 * started, because the strip takes both over at the start. From there taps select a power or open
 * the box, and the results are read from the slots, the saved stock, the coins and the pause flag.
 * Several tests press again while an earlier action is still finishing.
 */
#include <algorithm>

#include "board/GameManager.h"
#include "goals/WinningConditions.h"
#include "metagame/BoosterStrip.h"
#include "metagame/ExtraPack.h"
#include "metagame/Extrapack_btns.h"
#include "metagame/LController.h"
#include "metagame/PowerCatalogue.h"
#include "platform/render/Label.h"
#include "platform/storage/Prefs.h"
#include "playtest/Player.h"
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
        // The eight slots become one string in slot order, so a wrong slot can be seen at once in
        // a failed comparison.
        std::string marks;
        for (int slot = 0; slot < PowerSlot::Count; ++slot) marks += test(BoosterStrip::obj->slot(slot)) ? '#' : '.';
        return marks;
    }
    static bool reads(const std::string& text) { return std::ranges::count(Player::visibleTexts(), text) > 0; }
    static std::string usable() {
        return slotsWhere([](const auto& slot) { return slot.usable; });
    }
    static std::string lit() {
        // A slot may have no highlight, so the pointer is checked first.
        return slotsWhere([](const auto& slot) { return slot.highlight && slot.highlight->isActive(); });
    }
};

TEST_F(PowerStrip, PowersUnlockWithProgressOrInAChallenge) {
    // A challenge opens the same powers as level 13 although the progress is 1, and it must not
    // save them as unlocked.
    LController::ChallengeMode = true;
    startAtUnlockedLevel(1);
    EXPECT_EQ(usable(), "##..###.");
    EXPECT_FALSE(Prefs::has("IsLolipopUnlocked"));

    LController::ChallengeMode = false;
    // The slots open in the order 0, 4, 6, 1, 5, at levels 6, 8, 10, 12 and 13. Slots 2, 3 and 7
    // stay closed.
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

    // Stands for mittens that are already armed; a second tap on the selected power must put them
    // away and disarm them.
    ExtraPack::Switchfreely = true;
    tap("freeSwitch_pwr");
    EXPECT_EQ(lit(), "........");
    EXPECT_EQ(Extrapack_btns::selectedPowerIs, "None");
    EXPECT_FALSE(ExtraPack::Switchfreely);

    BoosterStrip::obj->disableMagicStick();
    tap("loly_pwr");
    // The disabled power explains itself in a pop-up instead of lighting up, and the earlier
    // choice goes out too. The pop-up has to be closed before the strip can be used again.
    tap("magic_pwr");
    EXPECT_EQ(lit(), "........");
    tap("DiscriptPopupClose");

    WinningConditions::obj->isGameOver = true;
    step();
    EXPECT_FALSE(Player::canReach("loly_pwr"));
    EXPECT_EQ(lit(), "........");
}

TEST_F(PowerStrip, EachPowerIsUsedUpAndTheNextLevelKnowsIt) {
    // The stock is saved once and not between the levels, so each new start has to load what the
    // last one left.
    StoreManager::saveBoosterArray({1, 1, 0, 0, 1, 1, 1, 0});
    for (const char* power : {"loly_pwr", "chocoplus_pwr", "chocogrid_pwr", "magic_pwr"}) {
        startAtUnlockedLevel(13);
        // Without gravity the hole stays where the piece was removed, at column 1 and row 1 from
        // the bottom.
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
    // The mittens need two cells, so they are used with a swipe outside the loop.
    swipe({0, 0}, {1, 0});
    wait(2);

    startAtUnlockedLevel(13);
    // A fresh start shows zero in every slot, so the use was saved and not just counted in the
    // level.
    EXPECT_EQ(ExtraPack::powerPacks, std::vector<int>(PowerSlot::Count));
}

TEST_F(PowerStrip, EachPowerSaysWhenItUnlocksAndIsThenSoldAtItsPrice) {
    StoreManager::saveBoosterArray({});
    for (const PowerOffer& offer : powerOffers) {
        SCOPED_TRACE(offer.name);
        // At the unlock level itself the power is still closed, for example 5 for the lollipop; it
        // opens one level later.
        startAtUnlockedLevel(offer.unlockLevel);
        tap(StoreManager::powerKeys[offer.slot]);
        wait(1);
        EXPECT_TRUE(reads(offer.name) && reads("Unlocks After Level " + std::to_string(offer.unlockLevel)));

        startAtUnlockedLevel(offer.unlockLevel + 1);
        // Exactly the price, so the purchase must succeed and leave nothing.
        StoreManager::SaveCoins(offer.price);
        tap(StoreManager::powerKeys[offer.slot]);
        tap("Boo_Conf_Yes");
        wait(0.5f);
        EXPECT_EQ(StoreManager::SHOWCOINS(), 0);
    }
    // A purchase adds three. The slots that stay 0 have no offer.
    EXPECT_EQ(StoreManager::getBoosterArray(), (std::vector{3, 3, 0, 0, 3, 3, 3, 0}));
}

TEST_F(PowerStrip, PuttingAUsedPowerAwayLeavesTheNextChoiceAlone) {
    // Two lollipops, one for each call below. The chocoplus power has stock and is selected by a
    // tap, while the magic one has none and opens the box.
    StoreManager::saveBoosterArray({2, 0, 0, 0, 1, 1, 0, 0});
    const auto useLollipopThenTap = [this](const char* power) {
        startAtUnlockedLevel(13);
        holdGravity();
        tap("loly_pwr");
        tapCell({1, 1});
        // The light goes out before the used power has been fully put away, and the next tap falls
        // into that gap.
        ASSERT_TRUE(waitUntil([] { return lit() == "........"; }));
        tap(power);
        wait(2);
    };
    useLollipopThenTap("chocoplus_pwr");
    // The late clean-up of the lollipop must not clear the choice made after it.
    EXPECT_EQ(Extrapack_btns::selectedPowerIs, "chocoplus_pwr");

    useLollipopThenTap("magic_pwr");
    StoreManager::SaveCoins(StoreManager::magicball_amt);
    tap("Boo_Conf_Yes");
    wait(0.5f);
    // The box opened in that gap must still sell the power it was opened for.
    EXPECT_EQ(ExtraPack::powerPacks[PowerSlot::MagicBall], 3);
}

TEST_F(PowerStrip, ArmedMittensAreDroppedForAnotherPower) {
    startAtUnlockedLevel(13);
    tap("freeSwitch_pwr");
    // The first cell only arms the mittens; they wait for a second one.
    tapCell({1, 1});
    ASSERT_TRUE(ExtraPack::Switchfreely);
    tap("loly_pwr");
    EXPECT_FALSE(ExtraPack::Switchfreely);
}

TEST_F(PowerStrip, TheBoxSellsThreeOnceOrNothing) {
    StoreManager::saveBoosterArray({});
    startAtUnlockedLevel(13);
    // One coin short of two boxes at 100, so a second sale would also fail for lack of money.
    StoreManager::SaveCoins(199);
    const Label& count = *ExtraPack::mee->specialPacks_txt[PowerSlot::ChocoGrid];
    EXPECT_EQ(count.text, "+");

    tap("chocogrid_pwr");
    EXPECT_TRUE(GameManager::gamePaused);
    EXPECT_EQ(BoosterStrip::obj->boostercost->text, "Cost :100");
    tap("Boo_Conf_Yes");
    // Confirms again behind the closed box; the stock must stay at 3 and not become 6.
    Extrapack_btns::ConformPurchasesBooster();
    wait(0.5f);
    EXPECT_EQ(count.text, "3");

    // Refusing buys nothing, and neither does agreeing with the 99 coins left, but both must let
    // the level go on.
    for (const char* answer : {"Boo_Conf_No", "Boo_Conf_Yes"}) {
        tap("magic_pwr");
        tap(answer);
        wait(0.5f);
        EXPECT_FALSE(GameManager::gamePaused);
    }
    EXPECT_EQ(StoreManager::SHOWCOINS(), 99);
    EXPECT_EQ(StoreManager::getBoosterArray(), (std::vector{0, 0, 0, 0, 0, 0, 3, 0}));
}

TEST_F(PowerStrip, PressesThatActLateNeverLetTheLevelRunBehindTheBox) {
    StoreManager::saveBoosterArray({});
    startAtUnlockedLevel(6);
    const Vec2 lollipop = Player::until("loly_pwr");

    Player::tapAt(Player::until("Ingame_Exit"));
    // Both presses are made before the exit button has acted. The box wins, and the pause page
    // must not open as well.
    Player::tapAt(lollipop);
    wait(1);
    EXPECT_FALSE(reads("Paused"));
    tap("Boo_Conf_No");

    // At level 6 this power is still locked, so the tap brings up its description and not the box.
    tap("magic_pwr");
    const Vec2 close = Player::until("DiscriptPopupClose");
    Player::tapAt(close);
    Player::step(8);
    // The second press on the close button is still pending when the lollipop opens its box. When
    // it acts, it must not resume the level.
    Player::tapAt(close);
    Player::tapAt(lollipop);
    wait(1);
    ASSERT_TRUE(Player::canReach("Boo_Conf_No"));
    EXPECT_TRUE(GameManager::gamePaused);
}

}  // namespace
