#pragma once

#include <vector>

#include "platform/adverts/Adverts.h"

class Camera;

/// The face of an advert, on the root of its template: the parts that the advert client moves.
class AdvertCard final : public Component {
public:
    Ref<Camera> camera;  ///< Sees this card and nothing else.

    /// Shown one at a time, in a circle that goes on from wherever the last card of this name stopped.
    std::vector<Ref<SceneObject>> slides;
    float secondsPerSlide = 0;  ///< 0 keeps one slide up.

    // A banner's parts.
    Ref<SceneObject> strip;
    float stripHeight = 0;

    // A video's parts. It lasts until each slide has had its turn.
    Ref<SceneObject> progress;  ///< Its width is scaled from 0 to 1.
    Ref<SceneObject> whilePlaying;
    Ref<SceneObject> ending;  ///< Takes the place of the slides and of `whilePlaying`.
    RewardedVideo::Reward reward;

    float runningTime() const { return secondsPerSlide * static_cast<float>(slides.size()); }
    void showEnding();

private:
    void wake() override;
    void showNextSlide();
};

/// Closes the full-screen advert whose card it is on.
class AdvertCloseButton final : public Component {
    void onClick() override;
};
