#include "platform/render/ImageCache.h"

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <vector>

namespace {

using Fit = ImageCache::Fit;
using testing::Contains;

struct SizedTexture final : Texture {
    explicit SizedTexture(glm::ivec2 pixels) : size(pixels) {}
    glm::ivec2 size;
};

/// Makes textures that remember their size, without any pixels.
class CountingCanvas final : public Canvas {
public:
    glm::ivec2 begin() override { return {1, 1}; }
    std::unique_ptr<Texture> makeTexture(Surface pixels) const override {
        return std::make_unique<SizedTexture>(glm::ivec2{pixels.width(), pixels.height()});
    }
    void draw(const std::vector<Stroke>&) override {}
    void present() override {}
};

/// Artwork whose rasterising can be held up, and which notes every size it is rasterised at.
class SlowArtwork final {
public:
    explicit SlowArtwork(std::size_t identity) {
        artwork.identity = identity;
        artwork.isThreadSafe = true;
        artwork.rasterise = [this](int width, int height) {
            std::unique_lock lock(mutex_);
            made_.emplace_back(width, height);
            opened_.wait(lock, [this] { return isOpen_; });
            return Surface(width, height);
        };
    }
    ~SlowArtwork() { open(); }

    void hold() {
        const std::lock_guard lock(mutex_);
        isOpen_ = false;
    }
    void open() {
        const std::lock_guard lock(mutex_);
        isOpen_ = true;
        opened_.notify_all();
    }
    std::vector<glm::ivec2> made() {
        const std::lock_guard lock(mutex_);
        return made_;
    }

    Artwork artwork;

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool isOpen_ = true;
    std::vector<glm::ivec2> made_;
};

constexpr std::size_t plenty = std::size_t{1} << 30;

glm::ivec2 sizeOf(Image& image) {
    return static_cast<SizedTexture&>(image.texture()).size;
}

bool eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 1000 && !condition(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

class ImageCacheTest : public testing::Test {
protected:
    // The artworks are let go before the cache, which waits for what is being rasterised.
    ~ImageCacheTest() override {
        for (SlowArtwork* art : {&glow, &rays, &map, &card}) art->open();
    }

    /// Asks for the artwork in a frame, as the painter does: the cache tidies up before the pixels are needed.
    Image& frame(SlowArtwork& art, int side, Fit fit) {
        Image& image = cache.get(art.artwork, {side, side}, fit);
        cache.endFrame(plenty);
        return image;
    }

    SlowArtwork glow{1}, rays{2}, map{3}, card{4};
    CountingCanvas canvas;
    ImageCache cache{canvas};
};

TEST_F(ImageCacheTest, AGrowingPictureMakesDoWithWhatItHasWhileItsNextSizeComes) {
    EXPECT_EQ(sizeOf(frame(glow, 100, Fit::Near)), glm::ivec2(120));

    // Past the size it has, the next one is begun before the picture outgrows this one.
    glow.hold();
    EXPECT_EQ(sizeOf(frame(glow, 130, Fit::Near)), glm::ivec2(120));
    EXPECT_TRUE(eventually([&] { return std::ranges::count(glow.made(), glm::ivec2(156)) == 1; }));

    // Grown beyond what looks well, it is still not held up by the sizes that are coming; at rest, it would be.
    Image& shown = frame(glow, 170, Fit::Near);
    EXPECT_TRUE(shown.isReady());
    EXPECT_EQ(sizeOf(shown), glm::ivec2(120));
    EXPECT_EQ(frame(glow, 170, Fit::ExactSoon).size, glm::ivec2(170));

    glow.open();
    EXPECT_TRUE(eventually([&] { return cache.get(glow.artwork, {170, 170}, Fit::Exact).isReady(); }));
    EXPECT_EQ(sizeOf(frame(glow, 170, Fit::ExactSoon)), glm::ivec2(170));
}

TEST_F(ImageCacheTest, AStillWaitsForTheExactSize) {
    EXPECT_EQ(sizeOf(frame(rays, 300, Fit::Exact)), glm::ivec2(300));
    rays.hold();
    const Image& still = frame(rays, 320, Fit::Exact);
    EXPECT_EQ(still.size, glm::ivec2(320));
    EXPECT_FALSE(still.isReady());
}

TEST_F(ImageCacheTest, APictureNeededNowDoesNotQueueBehindOneInTheBackground) {
    map.hold();
    std::ignore = frame(map, 400, Fit::ExactSoon);
    ASSERT_TRUE(eventually([&] { return !map.made().empty(); }));

    // Whether it is hurried along or simply drawn.
    Image& hurried = frame(card, 400, Fit::ExactSoon);
    hurried.hurry();
    EXPECT_TRUE(eventually([&] { return hurried.isReady(); }));
    Image& drawn = frame(card, 700, Fit::ExactSoon);
    auto drawing = std::async(std::launch::async, [&drawn] { return sizeOf(drawn); });
    ASSERT_EQ(drawing.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(drawing.get(), glm::ivec2(700));
}

TEST_F(ImageCacheTest, TheSizesThatAPictureGrewThroughAreLetGo) {
    const auto show = [&](std::initializer_list<int> sides) {
        for (int again = 0; again < 2; ++again) {
            for (const int side : sides) std::ignore = sizeOf(cache.get(rays.artwork, {side, side}, Fit::Exact));
            cache.endFrame(plenty);
        }
    };
    const auto timesMadeAt = [&](int side) { return std::ranges::count(rays.made(), glm::ivec2(side)); };
    for (const int side : {200, 240, 300}) show({side});

    // Shown at 300, it no longer keeps 200, though there is room.
    show({200});
    EXPECT_EQ(timesMadeAt(200), 2);

    // Two sizes on show at once both stay, and so does everything while it is out of sight.
    show({200, 300});
    cache.endFrame(plenty);
    show({200, 300});
    EXPECT_EQ(timesMadeAt(200), 2);
    EXPECT_EQ(timesMadeAt(300), 2);
}

}  // namespace
