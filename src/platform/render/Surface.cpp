/*
 * Both constructors leave a non-null ARGB8888 surface or throw, so the other methods read the
 * pixels as 32-bit words without checking. The changing operations build a new surface and leave
 * this one alone.
 */
#include "platform/render/Surface.h"

#include <SDL.h>

#include <algorithm>
#include <new>

namespace {

constexpr Uint32 format = SDL_PIXELFORMAT_ARGB8888;

SDL_Surface* blank(int width, int height) {
    // Sizes below 1 are raised, so `resized(0, 20)` gives 1 by 20.
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, format);
    if (!made) throw std::bad_alloc();
    return made;
}

}  // namespace

Surface::Surface(int width, int height) : surface_(blank(width, height), SDL_FreeSurface) {}

Surface::Surface(SDL_Surface* loaded) : surface_(loaded, SDL_FreeSurface) {
    // `reset` frees `loaded` only after the conversion has read it. A failed conversion leaves
    // null, which the next line replaces.
    if (loaded && loaded->format->format != format) surface_.reset(SDL_ConvertSurfaceFormat(loaded, format, 0));
    if (!surface_) surface_.reset(blank(1, 1));
}

int Surface::width() const {
    return surface_->w;
}
int Surface::height() const {
    return surface_->h;
}

std::uint32_t* Surface::row(int y) const {
    // The pitch counts bytes, padding included, so rows must be stepped by it and not by the
    // width.
    return static_cast<std::uint32_t*>(surface_->pixels) + std::ptrdiff_t{y} * (surface_->pitch / 4);
}

Surface Surface::resized(int newWidth, int newHeight) const {
    Surface result(newWidth, newHeight);
    SDL_SoftStretchLinear(handle(), nullptr, result.handle(), nullptr);
    return result;
}

Surface Surface::reoriented(bool transpose, bool flipX, bool flipY) const {
    Surface result = transpose ? Surface(height(), width()) : Surface(width(), height());
    const int lastX = result.width() - 1, lastY = result.height() - 1;
    for (int y = 0; y <= lastY; ++y) {
        std::uint32_t* out = result.row(flipY ? lastY - y : y);
        // The flips act on the result, after the transpose: `transpose` with `flipX` sends the top
        // left pixel to the top right, a quarter turn clockwise.
        for (int x = 0; x <= lastX; ++x) out[flipX ? lastX - x : x] = transpose ? row(x)[y] : row(y)[x];
    }
    return result;
}
