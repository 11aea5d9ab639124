#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Label.h"
#include "platform/render/Surface.h"

/// A text broken into lines and measured. All lengths are in ems.
struct Lettering {
    struct Line {
        std::string text;
        float width = 0;
    };

    std::vector<Line> lines;
    /// Of the widest line.
    float width = 0;

    static std::shared_ptr<const Lettering> of(const std::string& text, const TextStyle& style);

    /// With room for the outline and for what rises above and hangs below the lines.
    Vec2 boxSize(const TextStyle& style) const;
    /// Fills a surface of that size with the box.
    Surface rasterise(const TextStyle& style, Colour fill, int pixelWidth, int pixelHeight) const;
};
