#pragma once

/// The friends' strip and the adverts each have a camera of their own, which sees one layer.
struct SocialLayer {
    int layer;
    int cameraOrder;
};

inline constexpr SocialLayer friendsLayer{27, 10};
// Both lie over the cover between two scenes.
inline constexpr SocialLayer bannerLayer{29, 110};
inline constexpr SocialLayer fullScreenAdvertLayer{30, 120};
