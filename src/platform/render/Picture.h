#pragma once

#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/render/Surface.h"

/// An SVG file of the art folder. Each is read once and then stays for the whole run.
struct Picture {
    std::string name;
    /// In the file's own pixels.
    Vec2 size{1};

    /// Null, with an error in the log the first time, when there is no such picture.
    static const Picture* find(std::string_view name);
    /// The picture of solid sprites.
    static const Picture* white();
    /// Makes sure that this fraction of the art folder has been read.
    static void readAhead(float fraction);

    /// These two may run on any thread.
    Surface rasterise(int width, int height) const;
    /// Keeps the outer thirds at `scale` and stretches the middle third to make up the size.
    Surface rasteriseSliced(int width, int height, Vec2 scale) const;

    /// The file, cut just before the end of its root tag, where a new size can be put in.
    std::string head, tail;
    /// The part of the file's plane that is shown; y grows downward.
    Bounds viewBox;
};
