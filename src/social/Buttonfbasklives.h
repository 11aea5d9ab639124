#pragma once

#include "platform/Log.h"
#include "platform/scene/Component.h"

/// The button that would ask friends for lives. The game has no list of friends to show.
class Buttonfbasklives final : public Component {
    void onPointerDown() override { Log::info("kk Show fb friends list here in popup"); }
};
