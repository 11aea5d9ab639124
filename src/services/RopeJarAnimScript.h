#pragma once

#include <string>

#include "platform/scene/Component.h"

/// Swings a hanging decoration for ever: widely about `axis`, or with `ismoveto` between two angles of its own.
class RopeJarAnimScript final : public Component {
public:
    float time = 1;
    /// "x", "y" or "z".
    std::string axis = "z";
    bool ismoveto = false;
    std::string moveaxis = "z";
    float movefrom = 0, moveto = 0;
    float movetime = 1;

    void onComp1();
    void onComp2();
    void onComp3();
    void onComp4();

private:
    void start() override;
    void swingTo(float degrees, void (RopeJarAnimScript::*next)());
};
