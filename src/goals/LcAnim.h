#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Label;

/// The level-complete page. It wakes when the level is won, records the best score, shows a challenge's reward box and
/// plays its entry: the boards, the score, then the stars one by one.
class LcAnim final : public Component {
public:
    static constexpr int DCMoney1 = 50, DCMoney2 = 100;  ///< The rewards of the early and the late challenges.
    static constexpr int lastEarlyChallenge = 10;
    static constexpr int rewardFor(int challenge) { return challenge <= lastEarlyChallenge ? DCMoney1 : DCMoney2; }
    static constexpr const char* booster1_unlock = "booster1unlock";
    static constexpr const char* booster2_unlock = "booster2unlock";
    static constexpr const char* booster3_unlock = "booster3unlock";
    // The scales at which these parts come to rest.
    static constexpr float nextScale = 1.2f, cakeScale = 0.8f;

    static inline Ref<LcAnim> Obj;
    static inline bool IsFBscoreBeated = false;  ///< A friend's score has just been passed.

    // The page, set by the scene.
    Ref<SceneObject> LcPage, Board1, Board2, NextBtn, FBButton, Cake, FbLike, Invitefrnd;
    Ref<SceneObject> Star1, Star2, Star3;
    Ref<SceneObject> StarEff_1_posi, StarEff_2_posi, StarEff_3_posi;
    Template Effect;
    Ref<Label> Score, BestScore, Level_no;
    Ref<SceneObject> BestScoreTxt, GoodJob, GoldBox;
    Ref<SceneObject> GPlusStrip, RatingPopup, FBpopup;
    Ref<SceneObject> shareTickMark, shareUnTickMark;

    // The unlock notices, set by the scene.
    Ref<SceneObject> Booster_Popup, boosterunlock, blackbg;
    Ref<Label> Booster_text, boostername, boosternametxt, boosternametxt2;
    Ref<SceneObject> lolipop_pwr, chacoplus_pwr, grid_pwr, magic_pwr, swap_pwr;

    bool shareOnNextBtn = false;

    // The entry and the ways out: LcAnim.cpp.
    void AfterWelldone();
    void ShowLevelCompletepage();
    void HidePageAnimation();
    Routine showStarTween(float waitTime, Ref<SceneObject> star, Vec3 targetScale, Vec3 localRotation);
    void shareTickFunctonSetup(bool isTick);
    void ShowRatepopup();
    void AfterNextButtonClick();
    void ShowFBpopup();
    void ShowRatingPopup();
    void HideRatingPopup();
    void RateNow();

    // What a win records: LcAnimResults.cpp.
    void delayAnalytics();

    // LcAnimNotices.cpp.
    void BoosterUnlockPopup();
    void checkUnlock();

private:
    void wake() override;
    void start() override;

    void StartFun();
    void Anim();
    void Disablechar();
    void startPageAnimation();
    void ShowScores();
    void ShowScore();
    void popStar(int rank);
    void ShowStars2();
    void ShowStars3();
    void StarEffect();
    void playbgsndfun();
    void checkNewShareTick();
    void requestFriendsScores();

    void recordBestScore();
    void SetHighScoresOnUpdate();
    int bestOfMapLevel() const;
    void showAndSendBestScore();

    void showUnlockPower();
    void hideUnlockPower();
    Routine HandleFBScroller();

    Ref<SceneObject> Effect_posi;  ///< Where the next sparkle goes.
    std::vector<int> High_Score, DailyHigh_score;
    bool entered = false;
};
