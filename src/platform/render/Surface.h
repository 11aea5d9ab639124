#pragma once

#include <cstdint>
#include <memory>

struct SDL_Surface;

/// Pixels in memory, top row first, as 0xAARRGGBB with the colours not multiplied by the alpha.
class Surface final {
public:
    Surface(int width, int height);
    /// Takes over a surface of any format. Null gives one transparent pixel.
    explicit Surface(SDL_Surface* loaded);

    int width() const;
    int height() const;
    std::uint32_t* row(int y) const;
    SDL_Surface* handle() const { return surface_.get(); }

    Surface resized(int newWidth, int newHeight) const;
    /// Mirrors it; with `transpose`, its rows first become its columns.
    Surface reoriented(bool transpose, bool flipX, bool flipY) const;

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};
