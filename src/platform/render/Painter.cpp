#include "platform/render/Painter.h"

#include <SDL.h>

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
constexpr std::size_t spareScreens = 8;
/// Pictures of this share of the screen are rasterised before they scroll into view.
constexpr float slowPictureShare = 0.04f;

Uint8 byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); }

/// The renderer counts from the window's top left corner.
SDL_Rect inWindow(const Bounds& rect) {
    const Vec2 corner = glm::floor(Screen::corner() + rect.min() + 0.5f);
    const Vec2 size = glm::round(rect.size);
    return {static_cast<int>(corner.x), static_cast<int>(Screen::windowSize().y - corner.y - size.y),
            static_cast<int>(size.x), static_cast<int>(size.y)};
}

Vec2 scaleOf(const Affine& map) { return {glm::length(map.xAxis), glm::length(map.yAxis)}; }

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
    gatherStrokes();

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, byte(barColour.r), byte(barColour.g), byte(barColour.b), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    for (const Stroke& stroke : strokes_) carryOut(stroke);
    SDL_RenderFlush(renderer_);

    strokes_.clear();
    cache_.endFrame(spareScreens * 4 * Screen::width() * Screen::height());
}

void Painter::gatherStrokes() {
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
        strokes_.push_back({nullptr, seen, 0, brush, window_});
}

void Painter::paint(const Sprite& sprite, const Affine& toScreen, const Brush& brush) {
    if (!sprite || toScreen.isFlat()) return;
    if (sprite.picture == Picture::white() && Orientation(toScreen).degrees == 0) {
        fill(toScreen.around(sprite.bounds()), brush);
        return;
    }

    Artwork artwork{Artwork::identityOf(sprite.picture), {}, /*isThreadSafe=*/true};
    if (sprite.sliceScale > 0) {
        const Vec2 sourceSize = sprite.size / sprite.sliceScale;
        artwork.identity = Artwork::identityOf(sprite.picture, sourceSize.x, sourceSize.y);
        artwork.rasterise = [picture = sprite.picture, sourceSize](int width, int height) {
            return picture->rasteriseSliced(width, height, Vec2{width, height} / sourceSize);
        };
    } else {
        artwork.rasterise = [picture = sprite.picture](int width, int height) { return picture->rasterise(width, height); };
    }
    paint(std::move(artwork), sprite.bounds(), toScreen, brush);
}

void Painter::paint(Artwork artwork, const Bounds& area, const Affine& toScreen, const Brush& brush) {
    Vec2 size = scaleOf(toScreen) * area.size;
    if (brush.tint.a < faintestOpacity || size.x < 0.5f || size.y < 0.5f) return;

    const Bounds covered = toScreen.around(area);
    const bool isSeen = !covered.intersection(window_).isEmpty();
    const Bounds approach{window_.centre, window_.size * Vec2{2, 1}};
    const bool isSlow = size.x * size.y > slowPictureShare * Screen::size().x * Screen::size().y;
    if (!isSeen && (still_ || !isSlow || !brush.atRest || covered.intersection(approach).isEmpty())) return;

    const Orientation orientation(toScreen);
    orientation.bakeInto(artwork);
    if (orientation.transpose) size = {size.y, size.x};
    size = glm::ceil(size - 0.02f);  // rounded up, so that tiles side by side leave no gap

    Image& image = cache_.get(artwork, size, brush.atRest || still_);
    if (isSeen) strokes_.push_back({&image, {covered.centre, size}, orientation.degrees, brush, window_});
}

void Painter::paintLine(Vec2 from, Vec2 to, Colour colour) {
    if (from == to) return;
    const Vec2 along = glm::normalize(to - from);
    paint(Sprite::solid({glm::distance(from, to), 1}), {along, {-along.y, along.x}, (from + to) / 2.f}, {colour});
}

void Painter::carryOut(const Stroke& stroke) {
    const SDL_Rect window = inWindow(stroke.window), rect = inWindow(stroke.rect);
    SDL_RenderSetClipRect(renderer_, &window);

    const auto& [red, green, blue, alpha] = stroke.brush.tint;
    SDL_Texture* texture = stroke.image ? stroke.image->texture(renderer_) : nullptr;
    const bool covers = byte(alpha) == SDL_ALPHA_OPAQUE && stroke.degrees == 0 && (!stroke.image || stroke.image->isOpaque());
    const SDL_BlendMode blend = stroke.brush.additive ? SDL_BLENDMODE_ADD : covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;

    if (!stroke.image) {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        SDL_SetRenderDrawColor(renderer_, byte(red), byte(green), byte(blue), byte(alpha));
        SDL_RenderFillRect(renderer_, &rect);
        return;
    }

    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, byte(red), byte(green), byte(blue));
    SDL_SetTextureAlphaMod(texture, byte(alpha));
    if (stroke.degrees != 0) {
        SDL_RenderCopyEx(renderer_, texture, nullptr, &rect, -stroke.degrees, nullptr, SDL_FLIP_NONE);
    } else if (stroke.brush.textureOffset == Vec2{0}) {
        SDL_RenderCopy(renderer_, texture, nullptr, &rect);
    } else {
        // Four copies side by side, seen through the picture's own rectangle.
        SDL_Rect frame;
        if (!SDL_IntersectRect(&window, &rect, &frame)) return;
        SDL_RenderSetClipRect(renderer_, &frame);
        const glm::ivec2 shift = glm::fract(stroke.brush.textureOffset) * stroke.rect.size;
        for (const int column : {0, 1}) {
            for (const int row : {0, 1}) {
                const SDL_Rect copy{rect.x - shift.x + column * rect.w, rect.y + shift.y - row * rect.h, rect.w, rect.h};
                SDL_RenderCopy(renderer_, texture, nullptr, &copy);
            }
        }
    }
}
