/*
 * Rotates the slides of an advert card, swaps them for its ending and passes a click on the close
 * button to the advert. The rotation runs on repeating calls that start in wake() and stop in
 * showEnding().
 */
#include "platform/adverts/AdvertCard.h"

#include <map>

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

void popIn(SceneObject& part) {
    constexpr float startScale = 0.85f;
    part.setActive(true);
    Tween::scaleFrom(part, Axes::onlyXY(startScale, startScale), {.time = 0.3f, .ease = Ease::OutBack});
}

}  // namespace

void AdvertCard::wake() {
    // Leaving here also protects showNextSlide from a division by zero.
    if (slides.empty()) return;
    showNextSlide();
    if (secondsPerSlide > 0) callRepeating(secondsPerSlide, secondsPerSlide, &AdvertCard::showNextSlide);
}

void AdvertCard::showNextSlide() {
    // The counts are static and kept by object name, so they outlive a card: after two of three
    // slides, the next card of that name starts with the third.
    static std::map<std::string, std::size_t> slidesShown;
    for (const auto& slide : slides) slide->setActive(false);
    popIn(*slides[slidesShown[object().name]++ % slides.size()]);
}

void AdvertCard::showEnding() {
    // Must stop the rotation, or the next call would bring a slide back over the ending.
    cancelAllCalls();
    for (const auto& slide : slides) slide->setActive(false);
    if (whilePlaying) whilePlaying->setActive(false);
    if (ending) popIn(*ending);
}

void AdvertCloseButton::onClick() {
    // The card is created under the advert's object, so the walk up through the parents reaches
    // the advert.
    for (const SceneObject* above = &object(); above; above = above->parent()) {
        if (auto* advert = above->get<FullScreenAdvert>()) return advert->close();
    }
}
