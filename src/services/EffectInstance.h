#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

/// Sets off effects one after another, each picked at random and placed where its template stands.
class BurstSeries : public Component {
public:
    static constexpr int templateCount = 4;

    std::array<Template, templateCount> Effects;
    /// The bursts still to come.
    int Num = 0;

protected:
    Routine burstAmongFirst(int choices);
};

/// One long series of fireworks.
class EffectInstance final : public BurstSeries {
public:
    EffectInstance() { Num = defaultBursts; }

private:
    static constexpr int defaultBursts = 50;

    void start() override { startRoutine(burstAmongFirst(templateCount)); }
};

/// A short series of fireworks each time it is enabled.
class EffectInstanceSpinwheel final : public BurstSeries {
    static constexpr int bursts = 4;
    static constexpr int templatesUsed = 3;

    void onEnable() override;
};
