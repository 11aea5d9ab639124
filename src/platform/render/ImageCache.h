#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>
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

/// Artwork at one size, rasterised in the background from the moment it is asked for unless its artwork is not
/// thread-safe. Large ones take their turn, unless a frame that shows them hurries them along.
class Image final {
public:
    using Making = std::function<std::unique_ptr<Texture>()>;
    enum class Start { OnDemand, AtOnce, InTurn };

    Image(glm::ivec2 pixels, Making making, Start start);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    const glm::ivec2 size;
    std::int64_t lastUsed = 0;

    /// Begins making it beside whatever else is being made, rather than in its turn.
    void hurry();
    /// Waits for the pixels if need be.
    Texture& texture();
    /// Whether `texture` would return at once, or is made on demand.
    bool isReady() const;

private:
    struct Job {
        Making making;
        std::once_flag once;
        std::unique_ptr<Texture> texture;
        std::atomic<bool> isDone = false;

        void run();
    };

    std::shared_ptr<Job> job_;
    std::future<void> background_, hurried_;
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
    /// Once this frame has asked for all its images: frees those that have gone unused the longest, down to
    /// `spareBytes` beyond what this frame uses, before the new ones take up room.
    void endFrame(std::size_t spareBytes);

private:
    Image& make(const Artwork& artwork, glm::ivec2 size);
    /// Of those that are ready to draw, the one that needs the least scaling to `size`; unless `anyScale`, only one
    /// that scales well.
    static Image* nearestReady(std::list<Image>& sizes, glm::ivec2 size, bool anyScale);

    const Canvas& canvas_;
    std::unordered_map<std::size_t, std::list<Image>> images_;
    std::int64_t frame_ = 0;
    bool hasGrown_ = false;
};
