#pragma once

#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

/// One piece of the board's frame. Its parts are its children, all hidden until they are asked for.
/// An upright edge is named for the side of it on which the cell lies.
class BorderController final : public Component {
public:
    // The names of the children.
    static constexpr const char* top_left_curve = "BORDER_top_left";
    static constexpr const char* top_right_curve = "BORDER_top_right";
    static constexpr const char* bottom_left_curve = "BORDER_bottom_left";
    static constexpr const char* bottom_right_curve = "BORDER_bottom_right";
    static constexpr const char* boader_top = "Border_top";
    static constexpr const char* boader_right = "Border_right";
    static constexpr const char* boader_down = "Border_down";
    static constexpr const char* boader_left = "Border_left";
    static constexpr const char* BoarderBox = "Boxx";

    void hideAll();
    void showTopLeftCurve() { show(top_left_curve, true); }
    void showTopRightCurve() { show(top_right_curve, true); }
    void showBottomLeftCurve() { show(bottom_left_curve, true); }
    void showBottomRightCurve() { show(bottom_right_curve, true); }
    void ShowTop() { show(boader_top, true); }
    void ShowRight() { show(boader_right, true); }
    void ShowDown() { show(boader_down, true); }
    void ShowLeft() { show(boader_left, true); }
    void RemoveUp() { show(boader_top, false); }
    void RemoveRight() { show(boader_right, false); }
    void RemoveDown() { show(boader_down, false); }
    void RemoveLeft() { show(boader_left, false); }
    void ShowBox() { show(BoarderBox, true); }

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
