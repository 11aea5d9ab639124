#pragma once

#include <string>

#include "platform/adverts/Adverts.h"

/// The game's one link to the advert client: a banner for the whole run, a page between levels, and a video that earns
/// a life. It never waits: what has not loaded is asked for again, and the game goes on without it.
class AdvertManager final : public Component {
public:
    static inline Ref<AdvertManager> _AdvertInstance;
    static inline Ref<RewardedVideo> rewardBasedVideo;
    static inline Ref<BannerView> bannerView;
    static inline Ref<Interstitial> interstitial;

    // Set by the scene.
    std::string bannerAdId, interstitialAdId, rewardVideoAdId;
    bool isDebug = false;
    bool isOnTop = false;

    void loadRewardVideo();
    void loadInterstitial();
    void showBannerAd();
    void showInterstitial();
    void showRewardVideo();
    void hideBannerAd();

private:
    void wake() override;
    void start() override;
    void addDebugPanel();
    static void onRewardedVideoEvent(const RewardedVideo::Reward& reward);
    /// A video that is closed early earns nothing, and one that ran to its end has paid already.
    void onadclosed() {}
};
