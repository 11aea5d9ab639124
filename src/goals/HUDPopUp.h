#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

class Label;

/// A cell's score label. It is invisible until `display` flashes a number on it.
class HUDPopUp final : public Component {
public:
    void display(int score);

private:
    static constexpr Vec3 hideSize{0};

    void wake() override;
    Routine showMe();

    Ref<Label> myLabel;
    Vec3 showSize{1};
};
