#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/render/Picture.h"
#include "platform/render/Placement.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/Visual.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr Colour barColour = Colour::hex(0x2e1c33);
constexpr float faintestOpacity = 0.004f;
/// How many screenfuls of images are kept beyond those on show.
constexpr std::size_t spareScreens = 2;
/// Pictures of this share of the screen are rasterised before they scroll into view.
constexpr float slowPictureShare = 0.04f;

Bounds onWholePixels(const Bounds& rect) {
    const Vec2 corner = glm::floor(rect.min() + 0.5f);
    return Bounds::between(corner, corner + glm::round(rect.size));
}

/// From screen pixels, which count up from the screen's corner, to a canvas's, which count down from the window's.
Bounds onCanvas(const Bounds& rect) {
    const Vec2 centre = Screen::corner() + rect.centre;
    return {{centre.x, Screen::windowSize().y - centre.y}, rect.size};
}

Vec2 scaleOf(const Affine& map) {
    return {glm::length(map.xAxis), glm::length(map.yAxis)};
}

/// A mapping split into what can be done to the pixels once, and a turn that is left for every frame.
struct Orientation {
    bool transpose = false, flipX = false, flipY = false;
    float degrees = 0;

    explicit Orientation(const Affine& map) {
        constexpr float slack = 0.002f;
        const Vec2 right = glm::normalize(map.xAxis);
        if (std::abs(right.y) < slack) {
            flipX = right.x < 0;
            flipY = map.yAxis.y < 0;
        } else if (std::abs(right.x) < slack) {
            transpose = true;
            flipX = map.yAxis.x > 0;
            flipY = right.y > 0;
        } else {
            flipY = map.determinant() < 0;
            degrees = glm::degrees(std::atan2(right.y, right.x));
        }
    }

    void bakeInto(Artwork& artwork) const {
        if (!transpose && !flipX && !flipY) return;
        artwork.identity = Artwork::identityOf(artwork.identity, transpose, flipX, flipY);
        artwork.rasterise = [*this, upright = std::move(artwork.rasterise)](int width, int height) {
            return (transpose ? upright(height, width) : upright(width, height)).reoriented(transpose, flipX, flipY);
        };
    }
};

/// A backdrop that turns with its parent looks no different for it, and is far too large to rasterise.
bool coversAllOf(const Bounds& window, const Sprite& sprite, const Affine& toScreen) {
    const Bounds seen = toScreen.inverse().around(window);
    return sprite.bounds().contains(seen.min()) && sprite.bounds().contains(seen.max());
}

/// Bakes into the artwork what can be done to its pixels once, turns `size` with it, and gives the pixels to rasterise.
Vec2 pixelsFor(Artwork& artwork, const Orientation& orientation, Vec2& size) {
    orientation.bakeInto(artwork);
    if (orientation.transpose) size = {size.y, size.x};
    return glm::ceil(size - 0.02f);  // rounded up, so that tiles side by side leave no gap
}

Artwork artworkOf(const Sprite& sprite) {
    Artwork artwork{Artwork::identityOf(sprite.picture), {}, /*isThreadSafe=*/true};
    if (sprite.sliceScale > 0) {
        const Vec2 sourceSize = sprite.size / sprite.sliceScale;
        artwork.identity = Artwork::identityOf(sprite.picture, sourceSize.x, sourceSize.y);
        artwork.rasterise = [picture = sprite.picture, sourceSize](int width, int height) {
            return picture->rasteriseSliced(width, height, Vec2{width, height} / sourceSize);
        };
    } else {
        artwork.rasterise = [picture = sprite.picture](int width, int height) {
            return picture->rasterise(width, height);
        };
    }
    return artwork;
}

struct Shown {
    Visual* visual;
    const Placement* place;
};

std::vector<Shown> inDrawingOrder(const std::vector<Placement>& places) {
    std::vector<Shown> shown;
    for (const Placement& place : places) {
        if (place.opacity < faintestOpacity) continue;
        for (const auto& component : place.object->components())
            if (auto* visual = dynamic_cast<Visual*>(component.get()); visual && visual->isEnabled())
                shown.push_back({visual, &place});
    }
    // Depths are sums, so two that are meant to be equal may differ in their last bits.
    std::ranges::stable_sort(shown, {}, [](const Shown& entry) {
        return std::tuple(entry.visual->sortingOrder, -std::lround(entry.place->depth * 1000));
    });
    return shown;
}

}  // namespace

bool Painter::isAtRest(const Affine& toScreen, Vec2& lastScale) {
    const Vec2 scale = scaleOf(toScreen);
    const Vec2 before = std::exchange(lastScale, scale);
    return before == Vec2{0} || glm::distance(before, scale) < glm::length(scale) * 2e-6f;
}

void Painter::drawFrame(bool still) {
    still_ = still;
    gatherOrders();
    cache_.endFrame(spareScreens * 4 * Screen::width() * Screen::height());
    // What this frame shows is made side by side, and ahead of what is only on its way.
    for (const Order& order : orders_)
        if (order.image) order.image->hurry();

    const Bounds everything = Bounds::between({0, 0}, Screen::windowSize());
    std::vector<Stroke> strokes{{.rect = everything, .tint = barColour, .window = everything}};
    for (const auto& [image, stroke] : orders_)
        strokes.emplace_back(stroke).texture = image ? &image->texture() : nullptr;
    orders_.clear();
    canvas_.draw(strokes);
}

void Painter::gatherOrders() {
    const std::vector<Placement> places = Placement::ofAll();
    const std::vector<Shown> shown = inDrawingOrder(places);
    for (const Camera* camera : Camera::all()) {
        worldToScreen_ = camera->worldToScreen();
        window_ = camera->screenRect();
        if (camera->background) fill(window_, {*camera->background});
        for (const auto& [visual, place] : shown) {
            if (!place->isSeenBy(*camera)) continue;
            window_ = place->screenWindow(*camera);
            if (!window_.isEmpty()) visual->draw(*this, worldToScreen_ * place->toWorld, place->opacity);
        }
    }
}

void Painter::fill(const Bounds& rect, const Brush& brush) {
    if (const Bounds seen = rect.intersection(window_); !seen.isEmpty())
        order(nullptr, onWholePixels(seen), 0, brush, window_);
}

void Painter::paint(const Sprite& sprite, const Affine& toScreen, const Brush& brush) {
    if (!sprite || toScreen.isFlat()) return;
    if (sprite.picture == Picture::white() &&
        (Orientation(toScreen).degrees == 0 || coversAllOf(window_, sprite, toScreen))) {
        fill(toScreen.around(sprite.bounds()), brush);
        return;
    }

    paint(artworkOf(sprite), sprite.bounds(), toScreen, brush);
}

void Painter::prepare(const Sprite& sprite, const Affine& toScreen) {
    if (!sprite || toScreen.isFlat() || sprite.picture == Picture::white()) return;
    Artwork artwork = artworkOf(sprite);
    Vec2 size = scaleOf(toScreen) * sprite.bounds().size;
    cache_.get(artwork, pixelsFor(artwork, Orientation(toScreen), size), ImageCache::Fit::Exact);
}

void Painter::paint(Artwork artwork, const Bounds& area, const Affine& toScreen, const Brush& brush) {
    Vec2 size = scaleOf(toScreen) * area.size;
    if (brush.tint.a < faintestOpacity || size.x < 0.5f || size.y < 0.5f) return;

    const Bounds covered = toScreen.around(area);
    const bool isSeen = !covered.intersection(window_).isEmpty();
    const Bounds approach{window_.centre, window_.size * Vec2{3, 1}};
    const bool isSlow = size.x * size.y > slowPictureShare * Screen::size().x * Screen::size().y;
    if (!isSeen && (still_ || !isSlow || !brush.atRest || covered.intersection(approach).isEmpty())) return;

    const Orientation orientation(toScreen);
    const Vec2 pixels = pixelsFor(artwork, orientation, size);

    using Fit = ImageCache::Fit;
    const Fit fit = still_ ? Fit::Exact : brush.atRest ? Fit::ExactSoon : Fit::Near;
    Image& image = cache_.get(artwork, pixels, fit);
    if (!isSeen) return;

    // What rests upright is put on whole pixels, to be sharp; what turns or grows is not, to be smooth.
    const bool isSharp = fit != Fit::Near && orientation.degrees == 0;
    const Bounds rect = isSharp ? onWholePixels({covered.centre, pixels}) : Bounds{covered.centre, size};
    if (brush.textureOffset == Vec2{0} || orientation.degrees != 0)
        order(&image, rect, orientation.degrees, brush, window_);
    else
        orderWrapped(image, onWholePixels(rect), brush);
}

void Painter::paintLine(Vec2 from, Vec2 to, Colour colour) {
    if (from == to) return;
    const Vec2 along = glm::normalize(to - from);
    paint(Sprite::solid({glm::distance(from, to), 1}), {along, {-along.y, along.x}, (from + to) / 2.f}, {colour});
}

void Painter::order(Image* image, const Bounds& rect, float degrees, const Brush& brush, const Bounds& window) {
    orders_.push_back(
        {image, {nullptr, onCanvas(rect), -degrees, brush.tint, brush.additive, onCanvas(onWholePixels(window))}});
}

// Four copies side by side, seen through the picture's own rectangle.
void Painter::orderWrapped(Image& image, const Bounds& rect, const Brush& brush) {
    const Bounds frame = rect.intersection(window_);
    const Vec2 first = rect.centre - glm::round(glm::fract(brush.textureOffset) * rect.size);
    for (const Vec2& place : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}})
        order(&image, {first + place * rect.size, rect.size}, 0, brush, frame);
}
