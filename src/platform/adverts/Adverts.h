#pragma once

#include <functional>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

class AdvertCard;

/// Base of the three advert formats. An advert loads the card that has been supplied for its unit,
/// and shows it under its own object. What the cards look like is the game's business.
class Advert : public Component {
public:
    /// `card` must carry an `AdvertCard`. A unit that nobody has supplied never loads.
    static void supply(const std::string& unitId, Template card);

    /// The advert arrives a moment later, if at all.
    void load(std::string unitId);
    bool isLoaded() const { return static_cast<bool>(loaded_); }

protected:
    virtual void onLoaded() {}

    void showCard();
    void removeCard();
    void unload() { loaded_ = {}; }

    Ref<AdvertCard> card_;

private:
    Template loaded_;
};

/// A strip along one edge of the screen. It shows as soon as it has loaded.
class BannerView final : public Advert {
public:
    enum class Edge { Top, Bottom };

    explicit BannerView(Edge edge) : edge_(edge) {}

    void hide() { object().setActive(false); }

private:
    void onLoaded() override;
    void onScreenResized() override;

    Edge edge_;
};

/// An advert that covers the screen and keeps all input from the game until it is closed.
class FullScreenAdvert : public Advert {
public:
    Callback onOpening;
    Callback onClosed;

    /// Does nothing unless it is loaded and no other full-screen advert is showing.
    void show();
    static bool isAnyShowing() { return static_cast<bool>(showing_); }
    void close();
    /// Destroys its object: now or, while the player is looking at it, once it is closed.
    void retire();

protected:
    virtual void onShown() = 0;

private:
    static inline Ref<FullScreenAdvert> showing_;

    bool retired_ = false;
};

/// A page between two levels. It is good for one showing.
class Interstitial final : public FullScreenAdvert {
    void onShown() override { unload(); }
};

/// A short film that earns a reward when it is watched to its end. It can be shown again and again.
class RewardedVideo final : public FullScreenAdvert {
public:
    struct Reward {
        int amount = 1;
        std::string type;
    };

    std::function<void(const Reward&)> onRewarded;

private:
    void onShown() override;
    Routine play(Ref<AdvertCard> card);
};
