#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

/// The place of each in-level power in the saved counts and on the power strip.
namespace PowerSlot {
enum : int { Lollipop, MagicBall, RocketH, RocketV, ChocoPlus, FreeSwitch, ChocoGrid, ColorChanger, Count };
}

/// The coin wallet, the price list, and the names of the saved values that several parts of the game share.
/// Everything is static; the component is in the start scene only to set up the first run.
class StoreManager final : public Component {
public:
    static constexpr const char* prev_saved_key = "Crumbleton";
    static constexpr const char* KEY_COINS = "GAMEKEY4COINS";
    static constexpr const char* KEY_LIVES = "GameLifes";
    static constexpr const char* BOOSTER_KEY1 = "myBoosterKey1";
    static constexpr const char* BOOSTER_KEY2 = "myBoosterKey2";
    static constexpr const char* BOOSTER_KEY3 = "myBoosterKey3";
    static constexpr const char* levelstarsStr = "levelstarsdata_87";
    static constexpr const char* levelsUnlockedStr = "levelsUnlock_87";
    static constexpr const char* levelsUnlockedDaillyChallenge = "levelsUnlockDaillyChallenge";
    static constexpr const char* FBLOGINPOPUP_FBINVITE = "fbloginandinvite";
    static constexpr const char* FBLOGIN_FIRSTTIME = "FBLoginForFirstTime";
    static constexpr const char* inboosterkey = "BOOSTERSFLUMBER";
    static constexpr const char* BEST_SCORES = "HighScore";
    static constexpr const char* DAILY_BEST_SCORE = "DailyHighScore";
    static constexpr const char* CherryUsed = "CherryUsed";
    static constexpr const char* ClimbingUsed = "ClimbingUsed";

    static constexpr int moves_amt = 25;
    static constexpr int life_amt = 100;
    static constexpr int time_amt = 25;
    static constexpr int row_amt = 50;
    static constexpr int column_amt = 75;
    static constexpr int colorBomb_amt = 125;
    static constexpr int lolypop_amt = 50;
    static constexpr int magicball_amt = 125;
    static constexpr int chocopluspwr_amt = 125;
    static constexpr int freeswitch_amt = 75;
    static constexpr int chocogrid_amt = 100;
    static constexpr int colorchanger_amt = 100;
    static constexpr int skiplevel_amt = 300;

    static constexpr const char* LOLYPOP = "loly_pwr";
    static constexpr const char* MAGICBALL = "magic_pwr";
    static constexpr const char* ROCKET_H = "rocketH_pwr";
    static constexpr const char* ROCKET_V = "rocketV_pwr";
    static constexpr const char* CHOCO_PLUS_PWR = "chocoplus_pwr";
    static constexpr const char* FREESWITCH = "freeSwitch_pwr";
    static constexpr const char* CHOCOGRID = "chocogrid_pwr";
    static constexpr const char* COLORCHANGER = "colorchanger_pwr";
    static constexpr std::array<const char*, PowerSlot::Count> powerKeys{
        LOLYPOP, MAGICBALL, ROCKET_H, ROCKET_V, CHOCO_PLUS_PWR, FREESWITCH, CHOCOGRID, COLORCHANGER};

    // The level whose win unlocks each power, and the key that says its notice has been given.
    static constexpr int LOLIPOP_UNLOCK_LVL = 5;
    static constexpr int CHACOPLUS_UNLOCK_LVL = 7;
    static constexpr int GRID_UNLOCK_LVL = 9;
    static constexpr int MAGIC_UNLOCK_LVL = 11;
    static constexpr int SWAP_UNLOCK_LVL = 12;
    static constexpr const char* LOLIPOP_UNLOCK_LVL_STR = "IsLolipopUnlocked";
    static constexpr const char* CHACOPLUS_UNLOCK_LVL_STR = "IsChacoplusUnlocked";
    static constexpr const char* GRID_UNLOCK_LVL_STR = "IsGridUnlocked";
    static constexpr const char* MAGIC_UNLOCK_LVL_STR = "IsMagicUnlocked";
    static constexpr const char* SWAP_UNLOCK_LVL_STR = "IsSwapUnlocked";

    /// Kept by `CountTimer`.
    static inline int NoOfLives = 0;
    /// 1 while that pre-level booster is chosen for the next level.
    static inline int isBooster1_selected = 0, isBooster2_selected = 0, isBooster3_selected = 0;
    /// The total as last loaded; `SHOWCOINS` gives the current one.
    static inline int coins = 0;
    /// Where a newer level file than the built-in one is kept.
    static inline std::string APP_PERSISTENT_PATH;

    /// Grants the starting coins, once.
    static void initKEYS();
    /// Creates the progress values that are missing, once the levels have been counted.
    static void SetPrefs();

    static int SHOWCOINS();
    static void SaveCoins(int _coins);
    static void AddCoins(int tcoins);
    /// False, with nothing taken, when the wallet holds less.
    static bool CHECK_COINS_AND_DEDUCT(int deductCoins);

    static bool GETMOVES() { return CHECK_COINS_AND_DEDUCT(moves_amt); }
    static bool GETTIME() { return CHECK_COINS_AND_DEDUCT(time_amt); }
    static bool GETLIVES() { return CHECK_COINS_AND_DEDUCT(life_amt); }
    static bool GETSKIPLEVEL() { return CHECK_COINS_AND_DEDUCT(skiplevel_amt); }
    static bool GETCOLOR_BOOSTER() { return CHECK_COINS_AND_DEDUCT(colorBomb_amt); }
    static bool GET_LOLYPOP() { return CHECK_COINS_AND_DEDUCT(lolypop_amt); }
    static bool GET_MAGICALBALL() { return CHECK_COINS_AND_DEDUCT(magicball_amt); }
    static bool GETROWCLEAR_BOOSTER() { return CHECK_COINS_AND_DEDUCT(row_amt); }
    static bool GETCOLUMNCLEAR_BOOSTER() { return CHECK_COINS_AND_DEDUCT(column_amt); }
    static bool GET_CHOCOPLUSPOWER() { return CHECK_COINS_AND_DEDUCT(chocopluspwr_amt); }
    static bool GET_FREESWITCH() { return CHECK_COINS_AND_DEDUCT(freeswitch_amt); }
    static bool GET_CHOCOGRID() { return CHECK_COINS_AND_DEDUCT(chocogrid_amt); }
    static bool GET_COLORCHANGER() { return CHECK_COINS_AND_DEDUCT(colorchanger_amt); }

    // Pre-level boosters: 1 is the colour booster, 2 the vertical one, 3 the horizontal one.
    static int GET_BOOSTER1_SAVED();
    static int GET_BOOSTER2_SAVED();
    static int GET_BOOSTER3_SAVED();
    /// The owned count while the booster is chosen, otherwise 0.
    static int GET_BOOSTER1_SELECTED();
    static int GET_BOOSTER2_SELECTED();
    static int GET_BOOSTER3_SELECTED();
    /// More than three are refused.
    static void SET_BOOSTER1(int num);
    static void SET_BOOSTER2(int num);
    static void SET_BOOSTER3(int num);
    static void DEDUCT_A_BOOSTER1();
    static void DEDUCT_A_BOOSTER2();
    static void DEDUCT_A_BOOSTER3();

    /// The owned count of each in-level power: one for every slot, however little is stored.
    static std::vector<int> getBoosterArray();
    static void saveBoosterArray(const std::vector<int>& arr);
    /// The slot of the power with that key, if there is one.
    static std::optional<int> powerSlotOf(std::string_view key);

private:
    void wake() override;
};
