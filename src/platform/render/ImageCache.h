#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <unordered_map>

#include "platform/Math.h"
#include "platform/render/Canvas.h"

/// Something that can be rasterised at any size.
struct Artwork {
    /// Equal for equal artwork.
    std::size_t identity = 0;
    std::function<Surface(int width, int height)> rasterise;
    /// Whether `rasterise` may run on another thread.
    bool isThreadSafe = false;

    template <class... Parts>
    static std::size_t identityOf(const Parts&... parts) {
        std::size_t hash = 0;
        ((hash = (hash ^ std::hash<Parts>{}(parts)) * 0x9e3779b97f4a7c15 + (hash >> 29)), ...);
        return hash;
    }
};

/// Artwork at one size. Large ones are rasterised in the background from the moment they are asked for.
class Image final {
public:
    Image(glm::ivec2 pixels, std::future<std::unique_ptr<Texture>> coming) : size(pixels), coming_(std::move(coming)) {}

    const glm::ivec2 size;
    std::int64_t lastUsed = 0;

    /// Waits for the pixels if need be.
    Texture& texture();
    bool isReady() const;

private:
    std::future<std::unique_ptr<Texture>> coming_;
    std::unique_ptr<Texture> texture_;
};

/// Keeps rasterised artwork for as long as it is in use, and within a budget after that.
class ImageCache final {
public:
    explicit ImageCache(const Canvas& canvas);

    enum class Fit {
        /// Any size that scales well, so that a growing or pulsing picture is not rasterised anew in every frame.
        Near,
        /// The same for now, while the exact size is made in the background.
        ExactSoon,
        Exact
    };

    Image& get(const Artwork& artwork, glm::ivec2 size, Fit fit);
    /// Frees the images that have gone unused the longest, down to `spareBytes` beyond what this frame has used.
    void endFrame(std::size_t spareBytes);

private:
    Image& make(const Artwork& artwork, glm::ivec2 size);

    const Canvas& canvas_;
    std::unordered_map<std::size_t, std::list<Image>> images_;
    std::int64_t frame_ = 0;
    bool hasGrown_ = false;
};
