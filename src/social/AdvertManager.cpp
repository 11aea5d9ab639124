/*
 * Keeps one instance across scenes and drives three kinds of advert, each held in a static
 * reference and living on a child object. Which instance stays is settled in wake; start then
 * requests the adverts and hooks up the video's callbacks. A finished video pays out through
 * CountTimer.
 */
#include "social/AdvertManager.h"

#include "metagame/CountTimer.h"
#include "platform/Log.h"
#include "platform/input/DebugPanel.h"

void AdvertManager::wake() {
    if (_AdvertInstance) return object().destroy();
    object().keepAcrossScenes();
    _AdvertInstance = this;
}

void AdvertManager::start() {
    // Stops a duplicate from requesting the adverts again and replacing the shared callbacks.
    if (_AdvertInstance != this) return;
    loadRewardVideo();
    loadInterstitial();
    showBannerAd();
    // Has to follow loadRewardVideo, which creates the object that holds these callbacks.
    rewardBasedVideo->onRewarded = onRewardedVideoEvent;
    rewardBasedVideo->onClosed = {this, &AdvertManager::onadclosed};
    if (isDebug) addDebugPanel();
}

void AdvertManager::loadRewardVideo() {
    // One video object serves every load, so the callbacks set in start stay in place. An
    // interstitial is replaced on each load and gets its callbacks anew.
    if (!rewardBasedVideo) rewardBasedVideo = object().addChild("RewardedVideo").add<RewardedVideo>();
    rewardBasedVideo->load(rewardVideoAdId);
}

void AdvertManager::loadInterstitial() {
    if (interstitial) interstitial->retire();
    interstitial = object().addChild("Interstitial").add<Interstitial>();
    interstitial->load(interstitialAdId);
    interstitial->onOpening = interstitial->onClosed = {this, [] { Log::info("OnAdLoaded event received."); }};
}

void AdvertManager::showBannerAd() {
    if (bannerView) bannerView->object().destroy();
    bannerView =
        object().addChild("Banner").add<BannerView>(isOnTop ? BannerView::Edge::Top : BannerView::Edge::Bottom);
    bannerView->load(bannerAdId);
}

void AdvertManager::showInterstitial() {
    if (!interstitial || !interstitial->isLoaded()) loadInterstitial();
    // Checked again because the request above may not have finished. If it has not, nothing is
    // shown this time and a later call can show the page.
    if (interstitial->isLoaded()) interstitial->show();
}

void AdvertManager::showRewardVideo() {
    if (rewardBasedVideo && rewardBasedVideo->isLoaded()) return rewardBasedVideo->show();
    loadRewardVideo();
}

void AdvertManager::hideBannerAd() {
    if (bannerView) bannerView->hide();
}

void AdvertManager::onRewardedVideoEvent(const RewardedVideo::Reward& reward) {
    Log::info("User rewarded with: {} {}", reward.amount, reward.type);
    // The reward's amount and type are only logged: the player gets one life whatever they say.
    CountTimer::Instance().AddLives(1);
}

void AdvertManager::addDebugPanel() {
    DebugPanel& panel = object().addChild("DebugPanel").add<DebugPanel>();
    panel.addButton("Load Full", {20, 0, 100, 60}, {this, &AdvertManager::loadInterstitial});
    panel.addButton("Load Video", {20, 80, 100, 60}, {this, &AdvertManager::loadRewardVideo});
    panel.addButton("Show Banner", {20, 160, 100, 60}, {this, &AdvertManager::showBannerAd});
    panel.addButton("Show Full", {200, 0, 100, 60}, {this, &AdvertManager::showInterstitial});
    panel.addButton("Show Video", {200, 80, 100, 60}, {this, &AdvertManager::showRewardVideo});
}
