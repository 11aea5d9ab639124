#pragma once

#include <array>

#include "platform/scene/Component.h"

/// The score bar with its three stars. The board's scoring fills it and says when a star is earned; the fill and the
/// star count outlive the level so that its result can be stored and shown.
class bar final : public Component {
public:
    static constexpr int starCount = 3;
    static constexpr float fullFill = 62;
    static constexpr std::array<float, starCount> starFills{15, 35, 60};
    static constexpr float thickness = 3.3f;  ///< The y scale of `bars`; its x scale is the fill.

    static inline Ref<bar> obj;
    static inline Ref<SceneObject> bars;
    static inline float barDisplay = 0;  ///< The fill.
    static inline int StarCount = 0;
    static inline float scalevalue = 0;  ///< The fill added by the last scoring step.
    static inline float gemscore = 0;    ///< Its points.

    // Set by the scene.
    std::array<Ref<SceneObject>, starCount> Stars;     ///< They pop up and fly; their local space is the world's.
    std::array<Ref<SceneObject>, starCount> starposi;  ///< Their marks on the bar.
    std::array<Ref<SceneObject>, starCount> litMarks;  ///< Grow out of a mark as its star arrives.
    Ref<SceneObject> YellowCircle;

    void ShowOneStar() { showStar(0); }
    void ShowTwoStar() { showStar(1); }
    void ShowThreeStar() { showStar(2); }

private:
    void start() override;
    void showStar(int star);
    void OneStar() { landStar(0); }
    void TwoStar() { landStar(1); }
    void ThreeStar() { landStar(2); }
    void landStar(int star);
    /// Flashes behind the star that landed last.
    void YellowCir();

    int index = 0;  ///< The star that landed last.
};
