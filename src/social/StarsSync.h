#pragma once

#include "social/InitializeBackendUser.h"

/// Sits on the map, where every won level leads, and sends the stars up each time it opens. It also lets an account
/// whose install identity could not be read at start try again.
class StarsSync final : public Component {
    void start() override {
        if (!InitializeBackendUser::mee) return;
        InitializeBackendUser::mee->signInOnceIdentityIsRead();
        InitializeBackendUser::mee->SetStarsFromBackend();
    }
};
