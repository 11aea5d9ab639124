#include "platform/render/Offscreen.h"

#include <SDL_image.h>

#include "platform/render/Painter.h"
#include "platform/render/Screen.h"

struct Offscreen::Parts {
    const glm::ivec2 size = Screen::windowSize();
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer};
    Painter painter{renderer.get()};
};

Offscreen::Offscreen() : parts_(std::make_unique<Parts>()) {}

Offscreen::~Offscreen() = default;

void Offscreen::drawFrame() { parts_->painter.drawFrame(); }

void Offscreen::drawStill() { parts_->painter.drawFrame(/*still=*/true); }

Colour Offscreen::pixel(int x, int y) const {
    const SDL_Surface& surface = *parts_->surface;
    return Colour::hex(static_cast<const std::uint32_t*>(surface.pixels)[(surface.h - 1 - y) * (surface.pitch / 4) + x]);
}

bool Offscreen::savePng(const std::string& path) const { return IMG_SavePNG(parts_->surface.get(), path.c_str()) == 0; }
