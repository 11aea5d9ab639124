#pragma once

#include <array>
#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

/// Slides a banner of praise across the screen after a long combo. Banners start at this object's position.
class ComboPopUp final : public Component {
public:
    /// Places in `skin`.
    enum Skin { ComboOfFour, ColourClearer, LongCombo, OtherLongCombo, ComboOfFive, SkinCount };

    /// The tag under which the board starts and stops `displayCombo`.
    static constexpr const char* routineTag = "displayCombo";

    static inline Ref<ComboPopUp> obj;
    static inline bool IsColorBombUsed = false;  ///< A colour clearer has taken part since the last banner.

    std::array<Template, SkinCount> skin;  // set by the scene

    Routine displayCombo(int num);

private:
    void start() override { obj = this; }
    static std::optional<Skin> chooseSkin(int num);

    Ref<SceneObject> comboObj;
};

/// One wave of the arm by the character on a combo banner.
class ComboCharAnim final : public Component {
public:
    Ref<SceneObject> Ch_Joint;  // set by the scene

private:
    void start() override;
    void AngleOne();
    void AngleTwo();
};
