#include "platform/render/ImageCache.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr float mostEnlargement = 1.25f, mostReduction = 2.5f;
/// A picture that is changing its size is rasterised larger than it is, as it is probably growing.
constexpr float headroom = 1.2f;
constexpr int longestSide = 4096;
constexpr int pixelsWorthAThread = 128 * 128;

std::size_t bytesOf(const Image& image) {
    return std::size_t{4} * image.size.x * image.size.y;
}

/// 1 for a perfect fit, and more the further the image has to be scaled; infinite when that would look bad.
float misfit(const Image& image, glm::ivec2 size) {
    const Vec2 ratio = Vec2{size} / Vec2{image.size};
    const float enlargement = std::max(ratio.x, ratio.y);
    if (enlargement > mostEnlargement || enlargement < 1 / mostReduction) return INFINITY;
    return std::max(enlargement, 1 / enlargement);
}

}  // namespace

bool Image::isReady() const {
    return texture_ || coming_.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

SDL_Texture* Image::texture(SDL_Renderer* renderer) {
    if (coming_.valid()) {
        const Surface pixels = std::exchange(coming_, {}).get();
        opaque_ = pixels.isOpaque();
        texture_.reset(SDL_CreateTexture(renderer, opaque_ ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, pixels.width(), pixels.height()),
                       SDL_DestroyTexture);
        SDL_UpdateTexture(texture_.get(), nullptr, pixels.row(0), pixels.handle()->pitch);
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    }
    return texture_.get();
}

Image& ImageCache::get(const Artwork& artwork, glm::ivec2 size, bool exact) {
    size = glm::clamp(size, 1, longestSide);
    Image* chosen = nullptr;
    Image* standIn = nullptr;
    for (Image& image : images_[artwork.identity]) {
        if (image.size == size) chosen = &image;
        if (!exact && misfit(image, size) < (standIn ? misfit(*standIn, size) : INFINITY)) standIn = &image;
    }
    if (!chosen) chosen = standIn;
    if (!chosen) chosen = &make(artwork, exact ? size : glm::min(glm::ivec2{Vec2{size} * headroom}, longestSide));
    chosen->lastUsed = frame_;
    return *chosen;
}

Image& ImageCache::make(const Artwork& artwork, glm::ivec2 size) {
    hasGrown_ = true;
    const bool inBackground = artwork.isThreadSafe && size.x * size.y >= pixelsWorthAThread;
    return images_[artwork.identity].emplace_back(
        size, std::async(inBackground ? std::launch::async : std::launch::deferred, artwork.rasterise, size.x, size.y));
}

void ImageCache::endFrame(std::size_t spareBytes) {
    if (std::exchange(hasGrown_, false)) {
        std::map<std::int64_t, std::size_t, std::greater<>> bytesByLastUse;
        for (const auto& [identity, sizes] : images_)
            for (const Image& image : sizes)
                if (image.lastUsed < frame_) bytesByLastUse[image.lastUsed] += bytesOf(image);

        std::int64_t oldestKept = frame_;
        for (const auto& [lastUsed, bytes] : bytesByLastUse) {
            if (bytes > spareBytes) break;
            spareBytes -= bytes;
            oldestKept = lastUsed;
        }
        for (auto& [identity, sizes] : images_)
            sizes.remove_if([&](const Image& image) { return image.lastUsed < oldestKept && image.isReady(); });
        std::erase_if(images_, [](const auto& entry) { return entry.second.empty(); });
    }
    ++frame_;
}
