#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

/// The beam of a line clearer: each time it is enabled it stretches out from nothing, then fades.
class BeamScript : public Component {
public:
    void animate();
    /// Readies the beam for its next showing.
    void init();

protected:
    explicit BeamScript(Vec2 stretchedScale) : stretched_(stretchedScale) {}

private:
    void onEnable() override { animate(); }
    void onDisable() override { init(); }

    Vec2 stretched_;
};

class horizontalAnimScript final : public BeamScript {
public:
    static constexpr Vec2 fullScale{2.2f, 4};
    horizontalAnimScript() : BeamScript(fullScale) {}
};

class verticalAnimScript final : public BeamScript {
public:
    static constexpr Vec2 fullScale{4, 4};
    verticalAnimScript() : BeamScript(fullScale) {}
};
