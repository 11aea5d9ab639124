#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

/// Flies its object to the one tagged "Player" and removes it a little later.
class MOveObj final : public Component {
    void start() override;
    Routine flyTo(Vec3 destination);
    Routine Check();
};
