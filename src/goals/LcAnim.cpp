/*
 * Runs the page from the moment of winning to the change of scene. StartFun records the score,
 * then delayed calls lead through Anim and Disablechar to ShowLevelCompletepage, directly or, in a
 * challenge, by way of GoldBox. startPageAnimation moves the parts that wake has parked, and
 * ShowScores follows with the score, the stars and the request for the friends' scores. The ways
 * out meet in AfterNextButtonClick, which picks the FB pop-up, a wait or the map.
 */
#include "goals/LcAnim.h"

#include <array>

#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "board/ShuffleAnimation.h"
#include "goals/PageMotion.h"
#include "goals/PlayedLevel.h"
#include "goals/bar.h"
#include "platform/adverts/Adverts.h"
#include "platform/render/Label.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "services/FadeImage.h"
#include "services/MainCharacter.h"
#include "services/RPlayer.h"
#include "social/LcFBShare.h"
#include "social/SliderControlHorizontal.h"
#include "social/scoreLoaderScript.h"

namespace {

constexpr float offScreenX = -10;
constexpr float scoreBoardStartY = 1.6f, scoreBoardY = -1.3f;
constexpr Vec2 badgeStart{7.65f, 5.5f}, badgePlace{2.85f, 0.54f};
constexpr float inviteY = -14.5f;
constexpr float friendsStripY = 0.2f;
constexpr int levelsBetweenShares = 10;

// Each delay counts from a different moment: entryDelay from Anim, scoresDelay from
// startPageAnimation, friendsDelay from requestFriendsScores and musicDelay from StartFun. On a
// map level the friends' scores are asked for about 0.3 + 0.5 + 1.5 = 2.3 s after StartFun,
// shortly after the music.
constexpr float entryDelay = 0.3f, scoresDelay = 0.5f, friendsDelay = 1.5f, musicDelay = 2;
constexpr float sparkleLife = 1;

}  // namespace

void LcAnim::wake() {
    HidePageAnimation();
    GoodJob->setActive(false);
    Obj = this;
    if (FadeImage::Instance) FadeImage::Instance->SetFade(false);
    GPlusStrip->setActive(false);
    RatingPopup->setActive(false);
}

void LcAnim::start() {
    // The flag is static and outlives the page, so one left set by an earlier level would bring up
    // the FB pop-up here.
    IsFBscoreBeated = false;
    if (isChallenge()) BestScoreTxt->setActive(false);
    StartFun();
}

void LcAnim::HidePageAnimation() {
    Board1->localPosition.x = offScreenX;
    Board2->localPosition = Axes::onlyXY(offScreenX, scoreBoardStartY).over(Board2->localPosition);
    FbLike->localPosition = {badgeStart, FbLike->localPosition.z};
    for (SceneObject* part : {Cake, NextBtn, FBButton, Star1, Star2, Star3}) PageMotion::shrinkAway(*part);
    Score->object().setActive(false);
}

void LcAnim::StartFun() {
    ShuffleAnimation::Instance()->Reset();
    boosterunlock->setActive(false);
    Booster_Popup->setActive(false);
    BestScore->object().setActive(false);
    Level_no->text = levelTitle();
    callAfter(0, &LcAnim::Anim);
    // Has to come before ShowScore, which reads High_Score. That runs at least 0.3 + 0.5 s later,
    // so the array is filled by then.
    recordBestScore();

    // Only sound follows. Whatever must also happen without an RPlayer belongs above this line.
    if (!RPlayer::obj) return;
    RPlayer::obj->PlayClip(GeneralClip::Button);
    RPlayer::obj->PlaySource4Clip(Source4Clip::Applause);
    RPlayer::obj->PlaySource5Clip(Source5Clip::PageFanfare);
    callAfter(musicDelay, &LcAnim::playbgsndfun);
}

void LcAnim::playbgsndfun() {
    RPlayer::obj->PlayBgM(/*sloop=*/true);
}

// Joins the same chain as StartFun. If both get as far as ShowLevelCompletepage, the entered flag
// lets just the first one through.
void LcAnim::AfterWelldone() {
    if (MainCharacter* mascot = MainCharacter::Instance()) mascot->StartAnimation();
    callAfter(0, &LcAnim::Anim);
}

void LcAnim::Anim() {
    callAfter(entryDelay, &LcAnim::Disablechar);
}

void LcAnim::Disablechar() {
    if (MainCharacter* mascot = MainCharacter::Instance()) mascot->StopAnimation();
    // With a GoldBox the chain stops here until ShowLevelCompletepage is called from outside it. A
    // challenge without one goes straight to the page.
    if (isChallenge() && GoldBox) {
        GoldBox->setActive(true);  // it brings the page in once it has been opened
    } else {
        ShowLevelCompletepage();
    }
}

void LcAnim::ShowLevelCompletepage() {
    // Two quick taps on the reward box ask twice, and the entry runs once.
    if (std::exchange(entered, true)) return;
    LcPage->setActive(true);
    startPageAnimation();
    if (GoldBox) GoldBox->setActive(false);
}

// Parks nothing itself, so the parts must still be where HidePageAnimation left them in wake. Cake
// is the last to settle, at 1.6 + 0.5 = 2.1 s.
void LcAnim::startPageAnimation() {
    PageMotion::slide(*Board1, Axes::onlyX(0));
    PageMotion::slide(*Board2, Axes::onlyXY(0, scoreBoardY));
    PageMotion::slide(*Board2, Axes::onlyXY(0, scoreBoardY), 0.3f);
    if (isChallenge()) {
        GoodJob->setActive(true);
        PageMotion::popUp(*GoodJob, 1, 0.5f);
        Tween::fadeTo(*GoodJob, 1, {.time = PageMotion::entryTime, .delay = 0.5f});
    }
    PageMotion::popUp(*NextBtn, nextScale, 1.1f);
    PageMotion::popUp(*FBButton, 1, 1.3f, Ease::OutBounce);
    PageMotion::slide(*FbLike, Axes::onlyXY(badgePlace.x, badgePlace.y), 1.4f);
    PageMotion::popUp(*Cake, cakeScale, 1.6f);
    callAfter(scoresDelay, &LcAnim::ShowScores);
}

void LcAnim::ShowScores() {
    ShowScore();
    checkNewShareTick();
}

void LcAnim::ShowScore() {
    PageMotion::slide(*Invitefrnd, Axes::onlyY(inviteY), 0.3f);
    Score->object().setActive(true);
    Score->setNumber(KelmUtils::gm->score);
    // A challenge skips this, so BestScore stays hidden as StartFun left it.
    if (!isChallenge()) showAndSendBestScore();
    popStar(0);
    requestFriendsScores();
}

// The first star comes with every win; each star brings on the next that the score bar has earned.
void LcAnim::popStar(int rank) {
    // The rank runs from 0 to 2 and indexes every array below. It is also added to FirstStar, so
    // the three star clips must stay next to each other in GeneralClip.
    if (RPlayer::obj) RPlayer::obj->PlayClip(GeneralClip::FirstStar + rank);
    SceneObject& star = *std::array{Star1, Star2, Star3}[rank];
    const Callback next =
        std::array{Callback{this, &LcAnim::ShowStars2}, Callback{this, &LcAnim::ShowStars3}, Callback{}}[rank];
    Tween::scaleTo(star, Axes::onlyXY(2, 2), {.time = 0.3f});
    // Ends at 0.2 + 0.3 = 0.5 s and calls the next step only then, so three earned stars start at
    // 0, 0.5 and 1 s.
    Tween::scaleTo(star, Axes::onlyXY(1, 1), {.time = 0.3f, .delay = 0.2f, .onComplete = next});
    // One field serves all three stars. StarEffect reads it 0.2 or 0.1 s later, well before the
    // next star overwrites it at 0.5 s; a delay longer than that would put the sparkle on the
    // wrong star.
    Effect_posi = std::array{StarEff_1_posi, StarEff_2_posi, StarEff_3_posi}[rank];
    callAfter(rank == 0 ? 0.2f : 0.1f, &LcAnim::StarEffect);
}

void LcAnim::ShowStars2() {
    if (bar::StarCount >= 2) popStar(1);
}

void LcAnim::ShowStars3() {
    if (bar::StarCount == 3) popStar(2);
}

void LcAnim::StarEffect() {
    SceneObject& sparkle = Effect.instantiate(Effect_posi->position());
    sparkle.localRotation = Effect_posi->localRotation;
    sparkle.destroyAfter(sparkleLife);
}

Routine LcAnim::showStarTween(float waitTime, Ref<SceneObject> star, Vec3 targetScale, Vec3 localRotation) {
    co_await seconds(waitTime + 0.1f);
    // The resting scale is set before the tween, which starts from three times that size: a
    // targetScale of 1 starts at 3.
    star->localScale = targetScale;
    star->localRotation = localRotation;
    Tween::scaleFrom(*star, targetScale * 3.f, {.time = 0.5f});
}

void LcAnim::requestFriendsScores() {
    if (!scoreLoaderScript::obj) return;
    SliderControlHorizontal::ScoreScrollerY = friendsStripY;
    SliderControlHorizontal::CameFromLevelComplete = true;
    SliderControlHorizontal::CurrentPlayerLevelScore = static_cast<int>(KelmUtils::gm->score);
    // The strip's settings above are in place before the request goes out. The loader is looked up
    // again because it may be gone after the wait, and currentLevel is read at that later moment.
    callAfter(friendsDelay, [] {
        if (scoreLoaderScript::obj) scoreLoaderScript::obj->getAllScoresFromBackend(DruskLevelParserXML::currentLevel);
    });
}

void LcAnim::checkNewShareTick() {
    // Level 20 leaves no remainder and gets the tick; level 27 leaves 7 and does not.
    shareTickFunctonSetup(!isChallenge() && DruskLevelParserXML::currentLevel % levelsBetweenShares == 0);
}

void LcAnim::shareTickFunctonSetup(bool isTick) {
    shareOnNextBtn = isTick;
    shareTickMark->setActive(isTick);
    shareUnTickMark->setActive(!isTick);
}

void LcAnim::ShowRatepopup() {
    // Opens no pop-up but goes on as the next button does. ShowRatingPopup is the one that shows
    // RatingPopup.
    AfterNextButtonClick();
}

void LcAnim::AfterNextButtonClick() {
    // Tested again on each retry below, so a flag set while an advert is showing still leads to
    // the FB pop-up and not to the map.
    if (IsFBscoreBeated) {
        ShowFBpopup();
    } else if (FullScreenAdvert::isAnyShowing()) {
        // The marker flies as soon as the map is there, and the player should see it.
        callAfter(0, &LcAnim::AfterNextButtonClick);
    } else {
        Scenes::loadInBackground("LevelSelection");
    }
}

void LcAnim::ShowFBpopup() {
    // The page's buttons put the cover up for a change of scene that now has to wait.
    if (FadeImage::Instance) FadeImage::Instance->SetFade(false);
    FBpopup->setActive(true);
    LcFBShare::Obj->FBPopupTween();
}

void LcAnim::ShowRatingPopup() {
    RatingPopup->setActive(true);
}

void LcAnim::HideRatingPopup() {
    RatingPopup->setActive(false);
    // Closing the pop-up also leaves the page, whether the player rated or not.
    AfterNextButtonClick();
}

void LcAnim::RateNow() {
    // Written first, because HideRatingPopup may already start loading the next scene.
    Prefs::setString("rated", "true");
    HideRatingPopup();
}
