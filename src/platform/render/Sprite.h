#pragma once

#include <string>
#include <string_view>

#include "platform/Math.h"

struct Picture;

/// A picture at a size, in the units of the object that shows it. Cheap to copy; a default-made one shows nothing.
/// Pictures are named by their path under the art folder without ".svg"; a missing one logs an error.
struct Sprite {
    const Picture* picture = nullptr;
    Vec2 size{0};
    /// The point of the picture that lies on the object's position: (0, 0) is bottom left, (1, 1) top right.
    Vec2 pivot{0.5f};
    /// For a sliced sprite, the size of one pixel of its source; otherwise 0.
    float sliceScale = 0;

    Sprite() = default;
    /// The height follows from the picture's proportions.
    Sprite(std::string_view pictureName, float width);
    Sprite(std::string_view pictureName, Vec2 stretchedSize);
    /// Keeps the outer thirds of the picture at `scale` units a source pixel and stretches the middle third.
    static Sprite sliced(std::string_view pictureName, Vec2 size, float scale);
    /// For buttons and bars: scaled to the height, with the middle third stretched to the width.
    static Sprite slicedSideways(std::string_view pictureName, Vec2 size);
    /// A white rectangle, to be tinted.
    static Sprite solid(Vec2 size);

    Sprite withPivot(Vec2 newPivot) const;
    /// Empty when there is no picture.
    const std::string& name() const;
    Bounds bounds() const { return {(Vec2{0.5f} - pivot) * size, size}; }

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;
};
