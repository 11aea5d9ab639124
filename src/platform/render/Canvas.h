#pragma once

#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Colour.h"
#include "platform/render/Surface.h"

struct SDL_Window;

/// Pixels in the form that one canvas draws from.
class Texture {
public:
    virtual ~Texture() = default;
};

/// One rectangle to draw, in pixels from the window's top left corner.
struct Stroke {
    /// None for a plain, upright rectangle.
    Texture* texture = nullptr;
    /// Before it is turned about its centre.
    Bounds rect;
    float clockwiseDegrees = 0;
    Colour tint;
    bool additive = false;
    /// Nothing is drawn outside this.
    Bounds window;
};

/// What a frame is drawn on: the graphics card, or memory.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// The window's graphics card if it has one, and otherwise memory.
    static std::unique_ptr<Canvas> forWindow(SDL_Window* window);

    /// Starts a frame and returns its size.
    virtual glm::ivec2 begin() = 0;
    /// May be called on any thread.
    virtual std::unique_ptr<Texture> makeTexture(Surface pixels) const = 0;
    virtual void draw(const std::vector<Stroke>& strokes) = 0;
    virtual void present() = 0;
};
