#pragma once

#include "platform/scene/Component.h"

/// A flash: its object grows from nothing and vanishes again, each time it is enabled.
class ScaleOnEnable final : public Component {
    void onEnable() override;
};
