/*
 * Supplies a card for each of the three advert units, then adds one object that carries the advert
 * manager, the account set-up and the screenshot tool. The manager is given the same unit ids
 * under which the cards were supplied, so both sides have to read them from the same settings.
 */
#include "Settings.h"
#include "scenes/adverts/AdvertCards.h"
#include "scenes/social/Social.h"
#include "social/AdvertManager.h"
#include "social/InitializeBackendUser.h"
#include "social/backendSample.h"
#include "social/takeScreenShot.h"

void addOnlineServices(SceneObject& root) {
    Advert::supply(Settings::bannerUnit, bannerCard());
    Advert::supply(Settings::interstitialUnit, interstitialCard());
    Advert::supply(Settings::videoUnit, videoCard());

    // The advert manager keeps its object across scenes, and with it everything else that is added here.
    SceneObject& services = root.addChild("OnlineServices");
    AdvertManager& adverts = services.add<AdvertManager>();
    adverts.bannerAdId = Settings::bannerUnit;
    adverts.interstitialAdId = Settings::interstitialUnit;
    adverts.rewardVideoAdId = Settings::videoUnit;
    adverts.isDebug = Settings::advertDebug;

    services.add<InitializeBackendUser>();
    services.add<takeScreenShot>();
    // The sample account is optional: with an empty user name the component is not added at all.
    if (!std::string_view(Settings::probeUser).empty()) {
        services.add<backendSample>().testAccount = {Settings::probeUser, Settings::probePassword,
                                                     Settings::probeEmail};
    }
}
