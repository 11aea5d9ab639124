/*
 * Breaks a text into measured lines, then draws them as coverage maps that get their colours at
 * the end. Lengths stay in ems until `rasterise` picks an em in pixels, so one layout serves
 * labels of any size. Fonts and layouts are kept in static maps without a lock, and drawing
 * changes the fonts' sizes, so calls must not overlap on different threads.
 */
#include "platform/render/Lettering.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "platform/Resources.h"

namespace {

constexpr float lineHeight = 1.2f, boxHeight = 1.3f, sideMargin = 0.08f;
constexpr int measuringSize = 128;
/// Text below this size is drawn twice as large and scaled down, for even spacing and smooth outlines.
constexpr float largestOversampled = 90;
constexpr std::size_t mostRemembered = 1000;

/// Changing a font's size or outline empties its glyph cache, so each use has a copy of its own.
enum class Use { Measuring, Filling, Outlining };

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

TTF_Font* fontFor(Font font, Use use) {
    static std::map<std::pair<Font, Use>, std::shared_ptr<TTF_Font>> fonts;
    // Stays empty if opening fails, so the next call tries again.
    std::shared_ptr<TTF_Font>& opened = fonts[{font, use}];
    if (opened) return opened.get();

    if (!TTF_WasInit()) TTF_Init();
    const std::string path = Resources::path(font == Font::Title ? "fonts/title.otf" : "fonts/body.otf");
    opened.reset(TTF_OpenFont(path.c_str(), measuringSize), TTF_CloseFont);
    if (!opened) throw std::runtime_error(std::string("Cannot open a font: ") + TTF_GetError());
    // Hinting would fit glyphs to each size's pixel grid, and widths measured at one size would
    // hold less well at others.
    TTF_SetFontHinting(opened.get(), TTF_HINTING_NONE);
    return opened.get();
}

float measure(Font font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(fontFor(font, Use::Measuring), text.c_str(), &width, nullptr);
    return static_cast<float>(width) / measuringSize;
}

float capitalHeight(Font font) {
    int top = 0;
    TTF_GlyphMetrics(fontFor(font, Use::Measuring), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    return static_cast<float>(top) / measuringSize;
}

// An empty text gives no lines and a width of 0. A blank line between others is kept, but a final
// "\n" adds none, and runs of spaces become one.
Lettering layOut(const std::string& text, Font font, float wrapWidth) {
    Lettering lettering;
    const auto addLine = [&](const std::string& line) {
        lettering.lines.push_back({line, measure(font, line)});
        lettering.width = std::max(lettering.width, lettering.lines.back().width);
    };

    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            // The line is measured anew with the word, which counts the space and any kerning. A
            // word that is too wide by itself still gets a line, as an empty line never breaks.
            if (!line.empty() && wrapWidth > 0 && measure(font, line + ' ' + word) > wrapWidth)
                addLine(std::exchange(line, {}));
            line += line.empty() ? word : ' ' + word;
        }
        addLine(line);
    }
    return lettering;
}

/// How much of each pixel the lettering covers, from 0 to 255.
struct Coverage {
    int width, height;
    std::vector<std::uint8_t> values = std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height);

    // Clips glyphs to the map. Taking the larger value, not the sum, keeps overlapping stamps from
    // overflowing.
    void stamp(const Surface& glyphs, int left, int top) {
        for (int y = std::max(0, top); y < std::min(height, top + glyphs.height()); ++y) {
            const std::uint32_t* in = glyphs.row(y - top);
            for (int x = std::max(0, left), end = std::min(width, left + glyphs.width()); x < end; ++x) {
                std::uint8_t& value = values[y * width + x];
                value = std::max(value, static_cast<std::uint8_t>(in[x - left] >> 24));
            }
        }
    }
};

// Both maps must be equally large. Letter coverage picks the shade between edge and fill, and the
// larger coverage becomes alpha: letters at 0 over an outline at 255 give the solid edge colour.
Surface colourIn(const Coverage& letters, const Coverage& outline, Colour fill, Colour edge) {
    std::uint32_t shades[256];
    for (int level = 0; level < 256; ++level) {
        const auto mix = [level](float from, float to) {
            return static_cast<std::uint32_t>(std::lround(std::lerp(from, to, static_cast<float>(level) / 255) * 255));
        };
        shades[level] = mix(edge.r, fill.r) << 16 | mix(edge.g, fill.g) << 8 | mix(edge.b, fill.b);
    }
    Surface surface(letters.width, letters.height);
    for (int y = 0, i = 0; y < letters.height; ++y) {
        std::uint32_t* out = surface.row(y);
        for (int x = 0; x < letters.width; ++x, ++i)
            out[x] = std::uint32_t{std::max(letters.values[i], outline.values[i])} << 24 | shades[letters.values[i]];
    }
    return surface;
}

}  // namespace

std::shared_ptr<const Lettering> Lettering::of(const std::string& text, const TextStyle& style) {
    static std::map<std::tuple<std::string, Font, float>, std::shared_ptr<const Lettering>> remembered;
    // Must come before the lookup, whose reference clearing would leave dangling. Lettering still
    // in use survives through its callers' shared pointers.
    if (remembered.size() > mostRemembered) remembered.clear();
    // In ems, so a wrap of 10 at size 1 and of 20 at size 2 share an entry.
    const float wrapWidth = style.wrapWidth / style.size;
    auto& lettering = remembered[{text, style.font, wrapWidth}];
    if (!lettering) lettering = std::make_shared<Lettering>(layOut(text, style.font, wrapWidth));
    return lettering;
}

Vec2 Lettering::boxSize(const TextStyle& style) const {
    return Vec2{width + 2 * sideMargin, boxHeight + lineHeight * (static_cast<float>(lines.size()) - 1)} +
           2 * style.outline;
}

Surface Lettering::rasterise(const TextStyle& style, Colour fill, int pixelWidth, int pixelHeight) const {
    const Vec2 box = boxSize(style);
    // The larger ratio, so that neither side is drawn too small: 200 by 60 pixels for a box of 4
    // by 1.3 ems gives 50, which is then doubled to 100.
    const float shownEm = std::max(static_cast<float>(pixelWidth) / box.x, static_cast<float>(pixelHeight) / box.y);
    const float em = std::ceil(shownEm < largestOversampled ? 2 * shownEm : shownEm);
    const auto pixels = [em](float ems) { return static_cast<int>(std::lround(ems * em)); };
    const int rim = pixels(style.outline);

    TTF_Font* filling = fontFor(style.font, Use::Filling);
    TTF_Font* outlining = fontFor(style.font, Use::Outlining);
    TTF_SetFontSize(filling, pixels(1));
    if (rim > 0) {
        TTF_SetFontSize(outlining, pixels(1));
        TTF_SetFontOutline(outlining, rim);
    }

    Coverage letters{std::max(1, pixels(box.x)), std::max(1, pixels(box.y))};
    Coverage outline = letters;
    // Centres capitals in the first line's height: at 0.7 em high, their baseline lies 1 em down,
    // with 0.3 above and below.
    float baseline = style.outline + (boxHeight + capitalHeight(style.font)) / 2;
    for (const Line& line : lines) {
        const Surface glyphs(TTF_RenderUTF8_Blended(filling, line.text.c_str(), {255, 255, 255, 255}));
        // Left shifts a line of 3 ems in a text of 5 by 1 em to the left, Right by as much to the
        // right.
        const float middle = box.x / 2 + (width - line.width) * (static_cast<float>(style.align) - 1) / 2;
        const int left = pixels(middle) - glyphs.width() / 2, top = pixels(baseline) - TTF_FontAscent(filling);
        letters.stamp(glyphs, left, top);
        if (rim > 0) {
            const Surface edge(TTF_RenderUTF8_Blended(outlining, line.text.c_str(), {255, 255, 255, 255}));
            // Outlined glyphs reach `rim` pixels further on each side, so they start that much
            // earlier.
            outline.stamp(edge, left - rim, top - rim);
            outline.stamp(edge, left - rim, top - rim + rim / 2);  // heavier below, as if lit from above
        }
        baseline += lineHeight;
    }
    // Without a rim the fill doubles as edge colour, or the letters' soft borders would take on
    // the outline's.
    return colourIn(letters, outline, fill, rim > 0 ? style.outlineColour : fill).resized(pixelWidth, pixelHeight);
}
