#pragma once

#include "platform/scene/Component.h"

/// The lives page's button that buys a full set of lives.
class RefillLives final : public Component {
    void onPointerDown() override;
    void refill();
};
