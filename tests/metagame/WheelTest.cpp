/*
 * Plays the wheel page through its buttons and compares the balance with the multiplier on the
 * slice that ends on top. SetUp starts the game and opens the page, and most tests then spin to
 * rest, cut a spin short or reopen the page. Since openPage loads the scene again, it also looks
 * up the Spinit component that the other helpers read. Stored values and the clock are changed
 * directly to reach interrupted spins and the daily free spin.
 */
#include "metagame/SpinWheelAnim.h"
#include "metagame/Spinit.h"
#include "platform/render/Label.h"
#include "platform/storage/Prefs.h"
#include "playtest/Player.h"
#include "services/StoreManager.h"
#include "support/PlatformTest.h"

namespace {

constexpr double day = 24 * 3600;

class Wheel : public PlatformTest {
public:
    void SetUp() override {
        startGame();
        openPage();
    }

    void openPage() {
        Scenes::load("LevelSelection");
        step();
        tap("SpinWheelBtn");
        wait(2);
        spin = Scenes::findComponent<Spinit>();
        ASSERT_TRUE(spin);
    }

    // A failed assertion leaves this helper but not the test that called it.
    void spinToTheEnd() {
        tap("SpinBtn");
        ASSERT_TRUE(waitUntil([this] { return spin->rott == Spinit::State::Idle; }));
    }

    std::string bet() const { return spin->BetAmount->text; }

    /// The multiplier that the player reads under the pointer: the one on the highest slice.
    float shownOnTop() const {
        // Needs at least one child named Slice. The label's first character is dropped, as
        // std::stof must start at the number.
        const SceneObject* top = nullptr;
        for (const SceneObject* part : spin->SpinWheel->children())
            if (part->name == "Slice" && (!top || part->position().y > top->position().y)) top = part;
        return std::stof(top->getInChildren<Label>()->text.substr(1));
    }

    Ref<Spinit> spin;
};

TEST_F(Wheel, PaysTheSliceItStopsOnAndTheFirstSpinIsFree) {
    EXPECT_EQ(bet(), "Free");
    spinToTheEnd();
    // The bet of 5 is not taken for the free spin, so the winnings come on top of the untouched 50
    // coins.
    EXPECT_EQ(StoreManager::SHOWCOINS(), 50 + static_cast<int>(shownOnTop() * 5));

    wait(1);
    for (int press = 0; press < 5; ++press) tap("Spin_Plus");
    wait(1);
    EXPECT_EQ(bet(), "20");
    for (int round = 0; round < 16; ++round) {
        // The balance equals the bet, so the stake empties it and the final balance is the prize
        // alone: a multiplier of 2 would give 20 - 20 + 40 = 40.
        StoreManager::SaveCoins(20);
        spinToTheEnd();
        EXPECT_EQ(StoreManager::SHOWCOINS(), shownOnTop() * 20);
    }
    // One free spin and sixteen paid ones make seventeen, yet the stored count stands at 10.
    EXPECT_EQ(Prefs::getInt("SpinCount"), 10);

    // One coin less than the bet of 20: the press must neither start the wheel nor touch the
    // balance.
    StoreManager::SaveCoins(19);
    tap("SpinBtn");
    EXPECT_EQ(spin->rott, Spinit::State::Idle);
    EXPECT_EQ(StoreManager::SHOWCOINS(), 19);
}

// Every spin here starts from rest and is cut short, which is how a player might try to beat the wheel.
TEST_F(Wheel, ASpinCutShortIsPaidOnTopOfTheCoinsOfThatMomentAndAveragesAboutOne) {
    constexpr int rounds = 400;
    Prefs::setInt("SpinCount", 1);
    float sum = 0;
    for (int round = 0; round < rounds; ++round) {
        tap("SpinBtn");
        // Replaces the balance after the stake has been dealt with. A prize worked out from the
        // balance at the press would overwrite the 1000.
        StoreManager::SaveCoins(1000);
        // Hiding the page ends the spin at once. No frame passes before the check, so the payment
        // has to happen inside this call.
        spin->object().setActive(false);
        ASSERT_EQ(StoreManager::SHOWCOINS(), 1000 + static_cast<int>(shownOnTop() * 5));
        sum += shownOnTop();
        spin->object().setActive(true);
    }
    EXPECT_NEAR(sum / rounds, 1, 0.15);
}

// On a first run the page is there, out of sight, from the moment the map opens.
TEST_F(Wheel, ShowsTheCoinsOfTheMomentItOpens) {
    Prefs::remove("");
    Scenes::load("LevelSelection");
    step();
    wait(1);
    // The coins change after the scene has loaded, so a total filled in at load time would be out
    // of date.
    StoreManager::SaveCoins(40);
    tap("SpinWheelBtn");
    wait(2);
    spin = Scenes::findComponent<Spinit>();
    EXPECT_EQ(spin->TotalMoney->text, "40");
}

// The spin button does nothing in mid-spin, and the bet cannot change then or on a free spin.
TEST_F(Wheel, TheButtonsThatCannotActTakeNoPress) {
    const auto reachable = [] {
        std::string marks;
        for (const char* name : {"SpinBtn", "Spin_Minus", "Spin_Plus"}) marks += Player::canReach(name) ? '#' : '.';
        return marks;
    };
    // The marks follow the order spin, minus, plus: a free spin can be started, but its bet cannot
    // be changed.
    EXPECT_EQ(reachable(), "#..");
    tap("SpinBtn");
    step();
    EXPECT_EQ(reachable(), "...");
    EXPECT_LT(spin->object().opacity, 1);
    ASSERT_TRUE(waitUntil([this] { return spin->rott == Spinit::State::Idle; }));
    wait(1);
    EXPECT_EQ(reachable(), "###");
    EXPECT_EQ(spin->object().opacity, 1);
}

TEST_F(Wheel, ASpinIsPaidEvenWhenItsPeriodOrItsSceneEnds) {
    spinToTheEnd();
    int spinsPaid = 0;
    for (int round = 0; round < 6; ++round) {
        // Exactly one bet of 5. Once the stake has gone, a balance above zero shows that a prize
        // arrived, while a spin that wins nothing is not counted.
        StoreManager::SaveCoins(5);
        Prefs::setInt("SpinCount", 1);
        tap("SpinBtn");
        Spinit::checkhours();
        step();
        openPage();
        spinsPaid += StoreManager::SHOWCOINS() > 0 ? 1 : 0;
    }
    EXPECT_GE(spinsPaid, 3);
}

TEST_F(Wheel, AGameKilledInMidSpinPaysTheSameOnceItIsBack) {
    spinToTheEnd();
    int spinsWon = 0;
    for (int round = 0; round < 5; ++round) {
        // Five stakes of 5 take at most 25 coins, which the opening 50 cover even if no spin wins.
        tap("SpinBtn");
        const auto savedInMidSpin = Prefs::all();
        const int coinsInMidSpin = StoreManager::SHOWCOINS();
        ASSERT_TRUE(waitUntil([this] { return spin->rott == Spinit::State::Idle; }));
        const int coinsAfter = StoreManager::SHOWCOINS();
        spinsWon += coinsAfter > coinsInMidSpin ? 1 : 0;

        // Puts the integers saved in mid-spin back, as if the game had died there. Reopening the
        // page must then reach the same balance as the spin that ran to its end.
        for (const auto& [key, value] : savedInMidSpin)
            if (const int* number = std::get_if<int>(&value)) Prefs::setInt(key, *number);
        openPage();
        EXPECT_EQ(StoreManager::SHOWCOINS(), coinsAfter);
    }
    EXPECT_GT(spinsWon, 0);
}

TEST_F(Wheel, TheFreeSpinComesBackADayAfterItWasTaken) {
    // Moves the spin half a day away from the start of the game, so that the day is seen to count
    // from the spin.
    moveClock(day / 2);
    spinToTheEnd();
    moveClock(day - 60);
    openPage();
    EXPECT_EQ(bet(), "5");

    // The clock now stands at a day - 60 + 120 seconds, one minute past the full day.
    moveClock(120);
    openPage();
    EXPECT_EQ(bet(), "Free");
}

TEST_F(Wheel, AStoredDateThatIsNoDateStartsANewPeriod) {
    spinToTheEnd();
    Prefs::setInt("Month", 13);
    openPage();
    EXPECT_EQ(bet(), "5");
    // The page stays open here, so it has to notice by itself that the new period has run out.
    moveClock(day + 2);
    step(2);
    EXPECT_EQ(bet(), "Free");
}

// Each pair of calls comes without a frame between them, so the second has to cancel the movement
// that the first began.
TEST_F(Wheel, OfAnEntranceAndAnExitInQuickSuccessionTheLaterWins) {
    SpinWheelAnim& page = *SpinWheelAnim::obj;
    page.HideSpinWheel();
    page.ShowSpinWheel();
    wait(3);
    EXPECT_FLOAT_EQ(page.object().localPosition.y, SpinWheelAnim::shownY);

    page.ShowSpinWheel();
    page.HideSpinWheel();
    wait(3);
    EXPECT_FALSE(page.object().isActive());
}

}  // namespace
