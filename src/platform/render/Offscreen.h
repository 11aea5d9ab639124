#pragma once

#include <memory>
#include <string>

#include "platform/render/Colour.h"

/// Draws the window's picture into memory, with no display and no graphics card.
class Offscreen final {
public:
    Offscreen();
    ~Offscreen();

    /// As the window would, one frame after another.
    void drawFrame();
    /// With every picture at its sharpest.
    void drawStill();

    /// Counted from the window's bottom left corner.
    Colour pixel(int x, int y) const;
    [[nodiscard]] bool savePng(const std::string& path) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
