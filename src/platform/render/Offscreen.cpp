/*
 * Reads the drawn frame back, as single pixels or as a PNG.
 */
#include "platform/render/Offscreen.h"

#include <SDL_image.h>

Colour Offscreen::pixel(int x, int y) const {
    const Surface& frame = canvas_.frame();
    // Rows count from the top: in a frame 100 high, y = 0 reads row 99.
    return Colour::hex(frame.row(frame.height() - 1 - y)[x]);
}

bool Offscreen::savePng(const std::string& path) const {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> withoutAlpha(
        SDL_ConvertSurfaceFormat(canvas_.frame().handle(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
    return IMG_SavePNG(withoutAlpha.get(), path.c_str()) == 0;
}
