#pragma once

#include "social/InitializeBackendUser.h"

/// Sits on the map, where every won level leads, and sends the stars up each time it opens.
class StarsSync final : public Component {
    void start() override {
        if (InitializeBackendUser::mee) InitializeBackendUser::mee->SetStarsFromBackend();
    }
};
