/*
 * Chooses how frames reach a window and supplies both ways. With a graphics card, strokes go
 * straight to an SDL renderer, and textures are uploaded when first drawn. Otherwise
 * `MemoryCanvas` draws the frame in memory and `present` copies it to the window's surface. In
 * both, `begin` reads the current size, so a resized window is picked up at the next frame.
 */
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/render/Canvas.h"
#include "platform/render/MemoryCanvas.h"

namespace {

// Clamps before scaling, because a channel above 1 would not fit in a byte. 0.5 becomes 127.5 and
// rounds to 128.
Uint8 byte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

SDL_FRect rectOf(const Bounds& bounds) {
    return {bounds.min().x, bounds.min().y, bounds.size.x, bounds.size.y};
}

class GraphicsCardCanvas final : public Canvas {
public:
    explicit GraphicsCardCanvas(SDL_Renderer* renderer) : renderer_(renderer, SDL_DestroyRenderer) {}

    glm::ivec2 begin() override {
        glm::ivec2 size;
        SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
        return size;
    }

    std::unique_ptr<Texture> makeTexture(Surface pixels) const override {
        auto texture = std::make_unique<CardTexture>();
        texture->waiting = std::move(pixels);
        return texture;
    }

    void draw(const std::vector<Stroke>& strokes) override {
        // Strokes are drawn in list order, so later ones cover earlier ones. One without a texture
        // is a plain rectangle.
        for (const Stroke& stroke : strokes) stroke.texture ? copy(stroke) : fill(stroke);
    }

    void present() override { SDL_RenderPresent(renderer_.get()); }

private:
    /// Only the main thread may talk to the card, so the pixels wait until they are first drawn.
    struct CardTexture final : Texture {
        std::optional<Surface> waiting;
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle{nullptr, SDL_DestroyTexture};
    };

    SDL_Texture* uploaded(CardTexture& texture) {
        // Emptying `waiting` makes the upload happen once, and the copy in memory is freed at the
        // end of this block.
        if (const auto pixels = std::exchange(texture.waiting, std::nullopt)) {
            texture.handle.reset(SDL_CreateTextureFromSurface(renderer_.get(), pixels->handle()));
            SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
        }
        return texture.handle.get();
    }

    void fill(const Stroke& stroke) {
        const SDL_FRect rect = rectOf(stroke.rect);
        const auto& [red, green, blue, alpha] = stroke.tint;
        SDL_SetRenderDrawBlendMode(renderer_.get(), prepareFor(stroke));
        SDL_SetRenderDrawColor(renderer_.get(), byte(red), byte(green), byte(blue), byte(alpha));
        SDL_RenderFillRectF(renderer_.get(), &rect);
    }

    void copy(const Stroke& stroke) {
        // The cast is unchecked: the texture must come from `makeTexture` of this kind of canvas.
        SDL_Texture* handle = uploaded(static_cast<CardTexture&>(*stroke.texture));
        const SDL_FRect rect = rectOf(stroke.rect);
        SDL_SetTextureBlendMode(handle, prepareFor(stroke));
        // The tint multiplies the texture's colours, so white leaves them as they are and no tint
        // can brighten them.
        SDL_SetTextureColorMod(handle, byte(stroke.tint.r), byte(stroke.tint.g), byte(stroke.tint.b));
        SDL_SetTextureAlphaMod(handle, byte(stroke.tint.a));
        // The null source takes the whole texture, and the null centre turns it about the middle
        // of `rect`.
        SDL_RenderCopyExF(renderer_.get(), handle, nullptr, &rect, stroke.clockwiseDegrees, nullptr, SDL_FLIP_NONE);
    }

    // Sets the clip for this stroke and only returns the blend mode, since `fill` sets it on the
    // renderer but `copy` on the texture. The clip stays in force until the next stroke replaces
    // it.
    SDL_BlendMode prepareFor(const Stroke& stroke) {
        const glm::ivec2 corner = stroke.window.min(), size = stroke.window.size;
        const SDL_Rect window{corner.x, corner.y, size.x, size.y};
        SDL_RenderSetClipRect(renderer_.get(), &window);
        return stroke.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    }

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
};

/// Draws in memory and copies each finished frame to the window.
class CopyingCanvas final : public MemoryCanvas {
public:
    explicit CopyingCanvas(SDL_Window* window) : MemoryCanvas({1, 1}), window_(window) {}

    glm::ivec2 begin() override {
        // Replaces the 1 by 1 size given at construction. If the window has no surface at the
        // moment, the previous size stays.
        if (const SDL_Surface* shown = SDL_GetWindowSurface(window_)) resize({shown->w, shown->h});
        return MemoryCanvas::begin();
    }

    void present() override {
        // The window's surface is fetched anew each time, because SDL invalidates it when the
        // window is resized.
        SDL_BlitSurface(frame().handle(), nullptr, SDL_GetWindowSurface(window_), nullptr);
        SDL_UpdateWindowSurface(window_);
    }

private:
    // Not owned; the window must outlive the canvas.
    SDL_Window* window_;
};

/// Without a card OpenGL is emulated, which is several times slower than drawing in memory ourselves.
bool hasGraphicsCard() {
    // A render driver chosen through the SDL hint counts as a card, whatever devices exist.
    return SDL_GetHint(SDL_HINT_RENDER_DRIVER) || access("/dev/dri", F_OK) == 0 || access("/dev/nvidia0", F_OK) == 0;
}

}  // namespace

std::unique_ptr<Canvas> Canvas::forWindow(SDL_Window* window) {
    constexpr Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    // A renderer that cannot be created gives null too, and falls through to drawing in memory.
    if (SDL_Renderer* renderer = hasGraphicsCard() ? SDL_CreateRenderer(window, -1, flags) : nullptr)
        return std::make_unique<GraphicsCardCanvas>(renderer);
    // Must precede the first `SDL_GetWindowSurface`, or SDL may back that surface with a renderer
    // of its own. If there is no surface either, the caller gets null.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_GetWindowSurface(window) ? std::make_unique<CopyingCanvas>(window) : nullptr;
}
