#pragma once

#include "platform/scene/Component.h"

/// Fades its object out and in without end.
class BlinkingLight : public Component {
public:
    void LightOff();
    void LightOn();

protected:
    BlinkingLight(float fadeTime, float pause) : fadeTime_(fadeTime), pause_(pause) {}

private:
    void start() override { LightOff(); }

    float fadeTime_, pause_;
};

/// A slow glow.
class LightEffect final : public BlinkingLight {
public:
    LightEffect() : BlinkingLight(/*fadeTime=*/1, /*pause=*/0.5f) {}
};

/// A fairground flicker.
class LightsEffect final : public BlinkingLight {
public:
    LightsEffect() : BlinkingLight(/*fadeTime=*/0.15f, /*pause=*/0.01f) {}

    void stopeffect();
    void stopp();

private:
    void onEnable() override { LightOn(); }
};
