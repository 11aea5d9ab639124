#pragma once

#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

/// One piece of the board's frame. Its parts are its children, all hidden until they are asked for.
/// An upright edge is named for the side of it on which the cell lies.
class BorderController final : public Component {
public:
    static constexpr const char* topLeftCurve = "BORDER_top_left";
    static constexpr const char* topRightCurve = "BORDER_top_right";
    static constexpr const char* bottomLeftCurve = "BORDER_bottom_left";
    static constexpr const char* bottomRightCurve = "BORDER_bottom_right";
    static constexpr const char* topEdge = "Border_top";
    static constexpr const char* rightEdge = "Border_right";
    static constexpr const char* bottomEdge = "Border_down";
    static constexpr const char* leftEdge = "Border_left";
    static constexpr const char* box = "Boxx";

    void hideAll();
    void showTopLeftCurve() { show(topLeftCurve, true); }
    void showTopRightCurve() { show(topRightCurve, true); }
    void showBottomLeftCurve() { show(bottomLeftCurve, true); }
    void showBottomRightCurve() { show(bottomRightCurve, true); }
    void ShowTop() { show(topEdge, true); }
    void ShowRight() { show(rightEdge, true); }
    void ShowDown() { show(bottomEdge, true); }
    void ShowLeft() { show(leftEdge, true); }
    void RemoveUp() { show(topEdge, false); }
    void RemoveRight() { show(rightEdge, false); }
    void RemoveDown() { show(bottomEdge, false); }
    void RemoveLeft() { show(leftEdge, false); }
    void ShowBox() { show(box, true); }

private:
    void wake() override { hideAll(); }
    void show(std::string_view part, bool shown);
};

/// Gives its object the sprite that goes with the level's background.
class BoarderPannel final : public Component {
public:
    std::vector<Sprite> pannels;  ///< By `PetAnimation::Bgindex`.

private:
    void start() override;
};
