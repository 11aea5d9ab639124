#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/render/Colour.h"
#include "platform/render/ImageCache.h"

struct Sprite;

struct Brush {
    Colour tint;
    bool additive = false;
    /// Its size has not changed since the last frame, so it is worth rasterising at exactly that size.
    bool atRest = true;
    Vec2 textureOffset{0};
};

/// Draws the scene on a canvas. The visuals first say what they
/// want drawn and only then is anything drawn, so that all the pictures missing from a frame are rasterised at once.
class Painter final {
public:
    explicit Painter(Canvas& canvas) : canvas_(canvas) {}

    /// A `still` is drawn as if everything in it were at rest.
    void drawFrame(bool still = false);

    // For the visuals. `area` is in the plane that `toScreen` maps to screen pixels.
    void paint(const Sprite& sprite, const Affine& toScreen, const Brush& brush);
    void paint(Artwork artwork, const Bounds& area, const Affine& toScreen, const Brush& brush);
    void paintLine(Vec2 from, Vec2 to, Colour colour);
    /// Has the sprite rasterised in the background, as `paint` would draw it at rest, without drawing it.
    void prepare(const Sprite& sprite, const Affine& toScreen);
    const Affine& worldToScreen() const { return worldToScreen_; }

    /// Whether the scale is what it was in `lastScale`, which is brought up to date.
    static bool isAtRest(const Affine& toScreen, Vec2& lastScale);

private:
    struct Order {
        Image* image;  // none for a plain rectangle
        Stroke stroke;
    };

    void gatherOrders();
    void fill(const Bounds& rect, const Brush& brush);
    void order(Image* image, const Bounds& rect, float degrees, const Brush& brush, const Bounds& window);
    void orderWrapped(Image& image, const Bounds& rect, const Brush& brush);

    Canvas& canvas_;
    ImageCache cache_{canvas_};
    std::vector<Order> orders_;
    Affine worldToScreen_;
    Bounds window_;
    bool still_ = false;
};
