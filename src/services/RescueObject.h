#pragma once

#include "platform/scene/Component.h"

/// Rests its object's animation for a while each time the clip sends "RescueEnd".
class RescueObject final : public Component {
public:
    RescueObject() { listen("RescueEnd", &RescueObject::RescueEnd); }

    void RescueEnd();
    void PlayAfter();
};
