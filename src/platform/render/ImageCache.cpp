#include "platform/render/ImageCache.h"

#include <malloc.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace {

constexpr float mostEnlargement = 1.25f, mostReduction = 2.5f;
/// A picture that is changing its size is rasterised larger than it is, as it is probably growing.
constexpr float headroom = 1.2f;
constexpr int longestSide = 4096;
/// Pictures this large are rasterised one after another.
constexpr int pixelsInTurn = 256 * 256;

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

void Image::Job::run() {
    std::call_once(once, [this] {
        texture = making();
        isDone = true;
    });
}

Image::Image(glm::ivec2 pixels, Making making, Start start)
    : size(pixels), job_(std::make_shared<Job>(std::move(making))) {
    if (start == Start::OnDemand) return;
    background_ = std::async(std::launch::async, [job = job_, inTurn = start == Start::InTurn] {
        // Each large picture keeps every core busy by itself, and the pixels of several at once are a lot of memory.
        static std::mutex oneAtATime;
        std::unique_lock lock(oneAtATime, std::defer_lock);
        if (inTurn) lock.lock();
        job->run();
    });
}

Image::~Image() {
    // A job that has not started yet is not worth waiting for.
    if (background_.valid()) std::call_once(job_->once, [] {});
}

void Image::hurry() {
    if (isReady() || hurried_.valid()) return;
    hurried_ = std::async(std::launch::async, [job = job_] { job->run(); });
}

bool Image::isReady() const {
    return job_->isDone || !background_.valid();
}

Texture& Image::texture() {
    job_->run();
    return *job_->texture;
}

ImageCache::ImageCache(const Canvas& canvas) : canvas_(canvas) {
    // Left alone, the allocator keeps for each rasterising thread every large buffer that it has ever freed.
    constexpr int largestKeptBuffer = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, largestKeptBuffer);
}

Image& ImageCache::get(const Artwork& artwork, glm::ivec2 size, Fit fit) {
    size = glm::clamp(size, 1, longestSide);
    std::list<Image>& sizes = images_[artwork.identity];
    Image* exact = nullptr;
    Image* near = nullptr;
    bool hasLarger = false;
    for (Image& image : sizes) {
        if (image.size == size)
            exact = &image;
        else if (misfit(image, size) < (near ? misfit(*near, size) : INFINITY))
            near = &image;
        hasLarger |= image.size.x > size.x || image.size.y > size.y;
    }
    if (!exact && fit != Fit::Near) exact = &make(artwork, size);
    const glm::ivec2 roomy = glm::min(glm::ivec2{Vec2{size} * headroom}, longestSide);
    if (!exact && !near) {
        near = &make(artwork, roomy);
    } else if (fit == Fit::Near && !hasLarger && roomy != size && artwork.isThreadSafe) {
        // A growing picture gets its next size in the background while the one it has still looks well enough.
        make(artwork, roomy).lastUsed = frame_;
    }
    if (exact) exact->lastUsed = frame_;

    Image* chosen = exact && (fit == Fit::Exact || !near || exact->isReady()) ? exact : near;
    chosen->lastUsed = frame_;  // kept while it comes
    // Rather than wait for one that is still coming, a moving picture makes do with any other size for a frame or two,
    // and one at rest with another that looks as well.
    if (fit != Fit::Exact && !chosen->isReady()) {
        if (Image* standIn = nearestReady(sizes, size, /*anyScale=*/fit == Fit::Near))
            chosen = standIn;
        else if (exact)
            chosen = exact;
    }
    chosen->lastUsed = frame_;
    return *chosen;
}

Image* ImageCache::nearestReady(std::list<Image>& sizes, glm::ivec2 size, bool anyScale) {
    const auto scaling = [size, anyScale](const Image& image) {
        if (!anyScale) return misfit(image, size);
        const Vec2 ratio = Vec2{size} / Vec2{image.size};
        return std::max(std::max(ratio.x, ratio.y), 1 / std::min(ratio.x, ratio.y));
    };
    Image* nearest = nullptr;
    for (Image& image : sizes)
        if (image.isReady() && scaling(image) < (nearest ? scaling(*nearest) : INFINITY)) nearest = &image;
    return nearest;
}

Image& ImageCache::make(const Artwork& artwork, glm::ivec2 size) {
    hasGrown_ = true;
    // Small ones are begun at once, so that the many pictures of a page that opens are rasterised side by side.
    using Start = Image::Start;
    const Start start = !artwork.isThreadSafe            ? Start::OnDemand
                        : size.x * size.y < pixelsInTurn ? Start::AtOnce
                                                         : Start::InTurn;
    auto making = [&canvas = canvas_, rasterise = artwork.rasterise, size] {
        return canvas.makeTexture(rasterise(size.x, size.y));
    };
    return images_[artwork.identity].emplace_back(size, std::move(making), start);
}

void ImageCache::endFrame(std::size_t spareBytes) {
    // Once a picture is shown at a size that is ready, the sizes that it grew or shrank through are of no more use.
    for (auto& [identity, sizes] : images_) {
        const auto isShown = [&](const Image& image) { return image.lastUsed == frame_ && image.isReady(); };
        if (std::ranges::any_of(sizes, isShown))
            sizes.remove_if([&](const Image& image) { return image.lastUsed < frame_ && image.isReady(); });
    }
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
