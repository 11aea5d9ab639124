#pragma once

#include "platform/scene/Component.h"

/// Takes an effect away once the last of its particles is gone.
class Lifespan final : public Component {
    void onEnable() override;
};

/// Makes the no-moves effect bounce up to twice its size.
class NoMoreMoves final : public Component {
    void start() override;
};

/// Glides an effect away from its parent's centre along one axis, each time it is enabled.
class Anims final : public Component {
public:
    float Speed = 0;
    float TimetoTravel = 0;  ///< Below one second it also slows the glide.
    bool IsVertical = false;

    Anims() { listen("DestroyTheParent", &Anims::DestroyTheParent); }
    void DestroyTheParent();

private:
    void onEnable() override;
    void update() override;

    double startTime = 0;
};
