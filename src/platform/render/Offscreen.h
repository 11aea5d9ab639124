#pragma once

#include <string>

#include "platform/render/MemoryCanvas.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"

/// Draws the window's picture into memory, with no display.
class Offscreen final {
public:
    /// As the window would, one frame after another.
    void drawFrame() { painter_.drawFrame(); }
    /// With every picture at its sharpest.
    void drawStill() { painter_.drawFrame(/*still=*/true); }

    /// Counted from the window's bottom left corner.
    Colour pixel(int x, int y) const;
    [[nodiscard]] bool savePng(const std::string& path) const;

private:
    MemoryCanvas canvas_{Screen::windowSize()};
    Painter painter_{canvas_};
};
