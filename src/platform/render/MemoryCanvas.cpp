#include "platform/render/MemoryCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Four pixels are worked on at once. They are split into their blue-red and green-alpha halves, which gives every
// channel sixteen bits: room to multiply it by a weight from 0 to 256.
using Pixel = std::uint32_t;
using Quad = Pixel __attribute__((vector_size(16)));
using PixelPairs = std::uint64_t __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));
using SignedChannels = std::int16_t __attribute__((vector_size(16)));

constexpr int quadSize = 4;
constexpr Pixel opaque = 0xff000000;

struct Halves {
    Channels blueRed, greenAlpha;

    static Halves of(Quad pixels) { return {Channels(pixels) & 0xff, Channels(pixels) >> 8}; }
    /// The same weight for all channels of each pixel.
    static Halves weights(Quad each) { return {Channels(each | each << 16), Channels(each | each << 16)}; }

    Quad alphas() const { return Quad(greenAlpha) >> 16; }
    Halves operator*(Halves by) const { return {blueRed * by.blueRed >> 8, greenAlpha * by.greenAlpha >> 8}; }
    Halves operator+(Halves more) const { return {blueRed + more.blueRed, greenAlpha + more.greenAlpha}; }

    Quad joined() const {
        const auto capped = [](Channels half) {
            return Channels(SignedChannels(half) > 255 ? 255 : SignedChannels(half));
        };
        return Quad(capped(blueRed) | capped(greenAlpha) << 8);
    }
};

/// From `from` at a weight of 0 to `to` at 256.
inline Halves mix(Halves from, Halves to, Quad weight) {
    const Channels towards = Halves::weights(weight).blueRed, away = 256 - towards;
    return {(from.blueRed * away + to.blueRed * towards) >> 8, (from.greenAlpha * away + to.greenAlpha * towards) >> 8};
}

inline Quad load(const Pixel* from, int count = quadSize) {
    Quad pixels{};
    std::memcpy(&pixels, from, count * sizeof(Pixel));
    return pixels;
}

/// Lays pixels whose colours are already multiplied by their alpha over a row of the frame, in a stroke's tint.
class Blender final {
public:
    explicit Blender(const Stroke& stroke) : isPlain_(stroke.tint == Colour{} && !stroke.additive) {
        const auto weight = [&](float channel) {
            return static_cast<Pixel>(std::lround(std::clamp(channel * stroke.tint.a, 0.f, 1.f) * 256));
        };
        // Light that is added hides nothing: it is a colour without any alpha.
        const Pixel alpha = stroke.additive ? 0 : weight(1);
        tint_ = {Channels(Quad{} + (weight(stroke.tint.b) | weight(stroke.tint.r) << 16)),
                 Channels(Quad{} + (weight(stroke.tint.g) | alpha << 16))};
    }

    /// `next` gives the source pixels, four with each call.
    template <class Source>
    void blendRow(Pixel* row, int count, Source next) const {
        const Blender local = *this;  // which the compiler can keep in registers
        for (; count >= quadSize; count -= quadSize, row += quadSize) local.blend(row, next(), quadSize);
        if (count > 0) blend(row, next(), count);
    }

private:
    [[gnu::always_inline]] void blend(Pixel* under, Quad source, int count) const {
        // Most of a picture is either empty or solid.
        const auto pairs = PixelPairs(source);
        if ((pairs[0] | pairs[1]) == 0) return;
        constexpr std::uint64_t bothOpaque = std::uint64_t{opaque} << 32 | opaque;
        if (!isPlain_ || (pairs[0] & pairs[1] & bothOpaque) != bothOpaque) {
            const Halves over = Halves::of(source) * tint_;
            const Quad cover = over.alphas() + (over.alphas() >> 7);
            source = (over + Halves::of(load(under, count)) * Halves::weights(256 - cover)).joined();
        }
        std::memcpy(under, &source, count * sizeof(Pixel));
    }

    bool isPlain_;
    Halves tint_;
};

/// Colours multiplied by their alpha, inside a transparent border that gives turned pictures smooth edges and lets
/// four pixels be read at the end of any row.
struct MemoryTexture final : Texture {
    static constexpr int border = quadSize;

    glm::ivec2 size;
    std::ptrdiff_t stride = size.x + 2 * border;
    std::vector<Pixel> pixels = std::vector<Pixel>(stride * (size.y + 2 * border));

    explicit MemoryTexture(const Surface& source) : size(source.width(), source.height()) {
        for (int y = 0; y < size.y; ++y) {
            const Pixel* in = source.row(y);
            Pixel* out = &pixels[indexOf(0, y)];
            for (int x = 0; x < size.x; ++x) {
                // The rasteriser leaves covered pixels a step or two short of opaque.
                const Pixel alpha = in[x] >> 24;
                const bool covers = alpha > 0xf8;
                out[x] = covers ? in[x] | opaque
                                : alpha << 24 | ((in[x] & 0xff00ff) * alpha >> 8 & 0xff00ff) |
                                      ((in[x] & 0xff00) * alpha >> 8 & 0xff00);
            }
        }
    }

    std::ptrdiff_t indexOf(int x, int y) const { return (y + border) * stride + x + border; }
};

/// Reads a texture along a straight line, blending the four pixels around each point.
class Sampler final {
public:
    Sampler(const MemoryTexture& texture, Vec2 start, Vec2 step) : texture_(texture) {
        const glm::ivec2 at = (start + static_cast<float>(MemoryTexture::border)) * fixedOne, by = step * fixedOne;
        constexpr Positions lanes{0, 1, 2, 3};
        x_ = at.x + lanes * by.x;
        y_ = at.y + lanes * by.y;
        step_ = by * quadSize;
    }

    [[gnu::always_inline]] Quad operator()() {
        // The last call of a row looks past its end, so the points are kept within the border.
        const Positions column = within(x_ >> 16, texture_.size.x), row = within(y_ >> 16, texture_.size.y);
        const Quad across = Quad(x_) >> 8 & 0xff, down = Quad(y_) >> 8 & 0xff;
        x_ += step_.x;
        y_ += step_.y;

        const auto cornerOf = [&](int lane) {
            return texture_.pixels.data() + row[lane] * texture_.stride + column[lane];
        };
        const Pixel *a = cornerOf(0), *b = cornerOf(1), *c = cornerOf(2), *d = cornerOf(3);
        const auto gather = [&](std::ptrdiff_t offset) {
            return Halves::of(Quad{a[offset], b[offset], c[offset], d[offset]});
        };
        return mix(mix(gather(0), gather(1), across), mix(gather(texture_.stride), gather(texture_.stride + 1), across),
                   down)
            .joined();
    }

private:
    /// In 65,536ths of a pixel.
    using Positions = std::int32_t __attribute__((vector_size(16)));
    static constexpr float fixedOne = 1 << 16;

    static Positions within(Positions value, int size) {
        const int last = size + MemoryTexture::border;
        return value < 0 ? 0 : value > last ? last : value;
    }

    const MemoryTexture& texture_;
    Positions x_, y_;
    glm::ivec2 step_;
};

/// Whole pixels of the frame, from `min` up to but not including `max`.
struct Area {
    glm::ivec2 min, max;

    Area(const Bounds& wanted, const Stroke& stroke, const Surface& frame) {
        const Bounds seen =
            wanted.intersection(stroke.window).intersection(Bounds::between({0, 0}, {frame.width(), frame.height()}));
        min = glm::round(seen.min());
        max = seen.isEmpty() ? min : glm::ivec2{glm::round(seen.max())};
    }

    int width() const { return max.x - min.x; }
};

void copy(const MemoryTexture& texture, const Stroke& stroke, const Surface& frame) {
    const Area area(stroke.rect, stroke, frame);
    const glm::ivec2 corner = stroke.rect.min();
    const Blender blender(stroke);
    for (int y = area.min.y; y < area.max.y; ++y) {
        const Pixel* in = &texture.pixels[texture.indexOf(area.min.x - corner.x, y - corner.y)];
        blender.blendRow(frame.row(y) + area.min.x, area.width(),
                         [in]() mutable { return load(std::exchange(in, in + quadSize)); });
    }
}

void resample(const MemoryTexture& texture, const Stroke& stroke, const Surface& frame) {
    const Vec2 size = texture.size, scale = stroke.rect.size / size;
    const Vec2 right{std::cos(glm::radians(stroke.clockwiseDegrees)), std::sin(glm::radians(stroke.clockwiseDegrees))};
    Affine toFrame{right * scale.x, Vec2{-right.y, right.x} * scale.y};
    toFrame.origin = stroke.rect.centre - toFrame.direction((size - 1.f) / 2.f);  // whole numbers are pixels' middles
    const Affine toTexture = toFrame.inverse();
    const Vec2 step = toTexture.xAxis;

    const Area area(toFrame.around(Bounds::between({-1, -1}, size)), stroke, frame);
    const Blender blender(stroke);
    for (int y = area.min.y; y < area.max.y; ++y) {
        // The stretch of this row that crosses the picture.
        const Vec2 start = toTexture.point(Vec2{area.min.x, y} + 0.5f);
        float first = 0, end = static_cast<float>(area.width());
        for (const int axis : {0, 1}) {
            if (std::abs(step[axis]) < 1e-6f) continue;
            const float enters = (-1 - start[axis]) / step[axis], leaves = (size[axis] - start[axis]) / step[axis];
            first = std::max(first, std::ceil(std::min(enters, leaves)));
            end = std::min(end, std::ceil(std::max(enters, leaves)));
        }
        if (first < end)
            blender.blendRow(frame.row(y) + area.min.x + static_cast<int>(first), static_cast<int>(end - first),
                             Sampler(texture, start + step * first, step));
    }
}

void fill(const Stroke& stroke, const Surface& frame) {
    const Area area(stroke.rect, stroke, frame);
    const Blender blender(stroke);
    for (int y = area.min.y; y < area.max.y; ++y)
        blender.blendRow(frame.row(y) + area.min.x, area.width(), [] { return ~Quad{}; });
}

void drawWithin(const Bounds& band, Stroke stroke, const Surface& frame) {
    const float reach = stroke.clockwiseDegrees == 0 ? stroke.rect.size.y : glm::length(stroke.rect.size);
    if (std::abs(stroke.rect.centre.y - band.centre.y) > (reach + band.size.y) / 2 + MemoryTexture::border) return;
    stroke.window = stroke.window.intersection(band);
    if (!stroke.texture) return fill(stroke, frame);

    const auto& pixels = static_cast<const MemoryTexture&>(*stroke.texture);
    const bool fitsExactly = stroke.clockwiseDegrees == 0 && stroke.rect.size == Vec2{pixels.size} &&
                             glm::fract(stroke.rect.min()) == Vec2{0};
    (fitsExactly ? copy : resample)(pixels, stroke, frame);
}

}  // namespace

void MemoryCanvas::resize(glm::ivec2 size) {
    if (size != MemoryCanvas::begin()) frame_ = Surface(size.x, size.y);
    SDL_SetSurfaceBlendMode(frame_.handle(), SDL_BLENDMODE_NONE);
}

std::unique_ptr<Texture> MemoryCanvas::makeTexture(Surface pixels) const {
    return std::make_unique<MemoryTexture>(pixels);
}

// A band at a time: its pixels stay in the processor's cache through all the strokes, and the cores can share the work.
void MemoryCanvas::draw(const std::vector<Stroke>& strokes) {
    constexpr int bandHeight = 48;
    constexpr unsigned mostExtraThreads = 3;
    std::atomic<int> nextTop = 0;
    const auto drawBands = [&] {
        for (int top = 0; (top = nextTop.fetch_add(bandHeight)) < frame_.height();) {
            const Bounds band = Bounds::between({0, top}, {frame_.width(), top + bandHeight});
            for (const Stroke& stroke : strokes) drawWithin(band, stroke, frame_);
        }
    };
    static const unsigned extraThreads = std::min(std::thread::hardware_concurrency() / 2, mostExtraThreads);
    std::vector<std::jthread> others(extraThreads);
    for (std::jthread& other : others) other = std::jthread(drawBands);
    drawBands();
}
