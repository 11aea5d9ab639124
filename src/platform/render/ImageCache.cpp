#include "platform/render/ImageCache.h"

#include <malloc.h>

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

Texture& Image::texture() {
    if (!texture_) texture_ = coming_.get();
    return *texture_;
}

ImageCache::ImageCache(const Canvas& canvas) : canvas_(canvas) {
    // Left alone, the allocator keeps for each rasterising thread every large buffer that it has ever freed.
    constexpr int largestKeptBuffer = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, largestKeptBuffer);
}

Image& ImageCache::get(const Artwork& artwork, glm::ivec2 size, Fit fit) {
    size = glm::clamp(size, 1, longestSide);
    Image* exact = nullptr;
    Image* near = nullptr;
    for (Image& image : images_[artwork.identity]) {
        if (image.size == size)
            exact = &image;
        else if (misfit(image, size) < (near ? misfit(*near, size) : INFINITY))
            near = &image;
    }
    if (!exact && fit != Fit::Near) exact = &make(artwork, size);
    if (!exact && !near) near = &make(artwork, glm::min(glm::ivec2{Vec2{size} * headroom}, longestSide));
    if (exact) exact->lastUsed = frame_;

    Image& chosen = exact && (fit == Fit::Exact || !near || exact->isReady()) ? *exact : *near;
    chosen.lastUsed = frame_;
    return chosen;
}

Image& ImageCache::make(const Artwork& artwork, glm::ivec2 size) {
    hasGrown_ = true;
    const bool inBackground = artwork.isThreadSafe && size.x * size.y >= pixelsWorthAThread;
    const auto work = [&canvas = canvas_, rasterise = artwork.rasterise, size] {
        return canvas.makeTexture(rasterise(size.x, size.y));
    };
    return images_[artwork.identity].emplace_back(
        size, std::async(inBackground ? std::launch::async : std::launch::deferred, work));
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
