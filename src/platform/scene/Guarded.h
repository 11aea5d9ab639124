#pragma once

#include <exception>

#include "platform/Log.h"

/// Runs game code for the platform. A fault in it is logged and costs that one step, not the player's whole game.
template <class Work>
void guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& fault) {
        Log::error("{}", fault.what());
    }
}
