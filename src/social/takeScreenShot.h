#pragma once

#include "platform/scene/Component.h"

/// Saves a numbered picture of the screen in the data folder when G is pressed.
class takeScreenShot final : public Component {
    void update() override;
};
