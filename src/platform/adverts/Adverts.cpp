/*
 * Loads supplied cards by unit, shows them under the advert's object and runs the full-screen
 * adverts from opening to closing. load() finds the template later and calls onLoaded, where a
 * banner shows itself at once; a full-screen advert waits for show(). The static showing_ lets one
 * of those be open at a time, and close() must clear it before another can open.
 */
#include "platform/adverts/Adverts.h"

#include <map>

#include "platform/adverts/AdvertCard.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

std::map<std::string, Template>& suppliedCards() {
    static std::map<std::string, Template> cards;
    return cards;
}

}  // namespace

void Advert::supply(const std::string& unitId, Template card) {
    if (!unitId.empty()) suppliedCards()[unitId] = std::move(card);
}

void Advert::load(std::string unitId) {
    callAfter(0, [this, unitId = std::move(unitId)] {
        const auto supplied = suppliedCards().find(unitId);
        // For an unknown unit the advert stays as it was, and onLoaded is not called.
        if (supplied == suppliedCards().end()) return;
        loaded_ = supplied->second;
        onLoaded();
    });
}

void Advert::showCard() {
    // Removing the old card first keeps an advert to one card at a time.
    removeCard();
    card_ = loaded_.instantiate(&object()).get<AdvertCard>();
}

void Advert::removeCard() {
    if (card_) card_->object().destroy();
    card_ = nullptr;
}

void BannerView::onLoaded() {
    showCard();
    onScreenResized();
}

void BannerView::onScreenResized() {
    if (!card_) return;
    // The distance from the middle of the view to the middle of the strip: a view 10 high and a
    // strip 2 high give 4, so the strip's outer edge lies at 5.
    const float fromCentre = (card_->camera->viewSize().y - card_->stripHeight) / 2;
    card_->strip->localPosition.y = edge_ == Edge::Top ? fromCentre : -fromCentre;
}

void FullScreenAdvert::show() {
    if (!isLoaded() || showing_) return;
    showing_ = this;
    showCard();
    // Needs the card that showCard has just made, since the input goes to its camera.
    Input::giveOnlyTo(card_->camera);
    onShown();
    onOpening();
}

void FullScreenAdvert::close() {
    if (!card_) return;
    showing_ = nullptr;
    // Ends a film that is still playing, so closing it early earns no reward.
    stopAllRoutines();
    removeCard();  // the end of its camera gives the input back
    onClosed();
    // A retire() during the showing only set the flag; the object goes here, after onClosed has
    // been told.
    if (retired_) object().destroy();
}

void FullScreenAdvert::retire() {
    retired_ = true;
    if (!card_) object().destroy();
}

void RewardedVideo::onShown() {
    startRoutine(play(card_));
}

Routine RewardedVideo::play(Ref<AdvertCard> card) {
    if (card->progress) {
        Tween::scaleFrom(*card->progress, Axes::onlyX(0), {.time = card->runningTime(), .ease = Ease::Linear});
    }
    // Three slides of 5 s make a film of 15 s; the ending and the reward come after that wait.
    co_await seconds(card->runningTime());
    card->showEnding();
    if (onRewarded) onRewarded(card->reward);
}
