#include "platform/render/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/storage/Xml.h"

namespace {

std::optional<Picture> read(std::string_view name) {
    const std::string svg = Resources::text(fmt::format("art/{}.svg", name)).value_or("");
    const std::size_t rootEnd = svg.find('>', svg.find("<svg"));
    if (rootEnd == std::string::npos) return std::nullopt;
    Picture picture{std::string(name), {}, svg.substr(0, rootEnd), svg.substr(rootEnd)};

    const auto root = XmlElement::parse(picture.head + "/>");
    if (!root) return std::nullopt;
    const auto length = [&](const char* side) {
        return std::strtof(root->attribute(side).value_or("").c_str(), nullptr);
    };
    picture.size = {length("width"), length("height")};
    if (picture.size.x <= 0 || picture.size.y <= 0) return std::nullopt;
    Vec2 corner{0}, extent = picture.size;
    if (const auto viewBox = root->attribute("viewBox"))
        std::istringstream(*viewBox) >> corner.x >> corner.y >> extent.x >> extent.y;
    picture.viewBox = Bounds::between(corner, corner + extent);
    return picture;
}

std::vector<std::string> listArtFolder() {
    const std::filesystem::path folder = Resources::path("art");
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, error))
        if (file.path().extension() == ".svg")
            names.push_back(file.path().lexically_relative(folder).replace_extension());
    return names;
}

/// The rows from `top` up to `bottom` of the picture at that size.
Surface rasteriseBand(const Picture& picture, glm::ivec2 size, int top, int bottom) {
    // Asked for a size, the reader keeps the proportions and may be a pixel short, which shows between tiles.
    // Of two attributes it takes the later, so the size is put into the document itself.
    const Vec2 corner = picture.viewBox.min(), extent = picture.viewBox.size;
    const float rowHeight = extent.y / static_cast<float>(size.y);
    const std::string svg =
        fmt::format(R"({} width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none"{})",
                    picture.head, size.x, bottom - top, corner.x, corner.y + static_cast<float>(top) * rowHeight,
                    extent.x, static_cast<float>(bottom - top) * rowHeight, picture.tail);
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Surface surface(IMG_LoadSizedSVG_RW(source, 0, 0));
    SDL_RWclose(source);
    return surface;
}

/// For each pixel along a stretched side, the pixel of the source that it shows.
std::vector<int> sliceMap(int length, int sourceLength) {
    const int corner = std::min(sourceLength / 3, length / 2);
    std::vector<int> map(length);
    for (int i = 0; i < length; ++i) {
        if (i < corner)
            map[i] = i;
        else if (i >= length - corner)
            map[i] = sourceLength - (length - i);
        else
            map[i] = corner + (i - corner) * (sourceLength - 2 * corner) / (length - 2 * corner);
    }
    return map;
}

}  // namespace

const Picture* Picture::find(std::string_view name) {
    static std::map<std::string, std::optional<Picture>, std::less<>> pictures;
    auto found = pictures.find(name);
    if (found == pictures.end()) {
        found = pictures.emplace(name, read(name)).first;
        if (!found->second) Log::error("The picture {} is missing or has no size", name);
    }
    return found->second ? &*found->second : nullptr;
}

const Picture* Picture::white() {
    static const Picture picture{
        "white", {1, 1}, "<svg", R"(><rect x="-2" y="-2" width="4" height="4" fill="#fff"/></svg>)", {{0, 0}, {1, 1}}};
    return &picture;
}

void Picture::readAhead(float fraction) {
    static const std::vector<std::string> names = listArtFolder();
    static std::size_t done = 0;
    while (done < names.size() && static_cast<float>(done) < fraction * static_cast<float>(names.size()))
        find(names[done++]);
}

Surface Picture::rasterise(int width, int height) const {
    // A frame may be waiting for the picture, so it is cut into bands for the other cores. Each band reads and holds
    // the whole file, so that more bands take more memory for what little time they save.
    constexpr int fewestPixelsPerBand = 40'000;
    static const int mostBands = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    const int bands = std::clamp(width * height / fewestPixelsPerBand, 1, mostBands);
    if (bands == 1) return rasteriseBand(*this, {width, height}, 0, height);

    Surface whole(width, height);
    const auto fillBand = [&](int band) {
        const int top = height * band / bands;
        const Surface rows = rasteriseBand(*this, {width, height}, top, height * (band + 1) / bands);
        for (int y = 0; y < rows.height(); ++y) std::copy_n(rows.row(y), rows.width(), whole.row(top + y));
    };
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band) others.push_back(std::async(std::launch::async, fillBand, band));
    fillBand(0);
    for (auto& other : others) other.get();
    return whole;
}

Surface Picture::rasteriseSliced(int width, int height, Vec2 scale) const {
    // Where the two corners would not fit, the whole picture shrinks until they do.
    const Vec2 room = Vec2{width, height} * 1.5f / (size * scale);
    const Vec2 pixels = glm::round(size * scale * std::min({1.f, room.x, room.y}));
    const Surface source = rasterise(std::max(1, static_cast<int>(pixels.x)), std::max(1, static_cast<int>(pixels.y)));

    const std::vector<int> columns = sliceMap(width, source.width()), rows = sliceMap(height, source.height());
    Surface result(width, height);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* in = source.row(rows[y]);
        std::ranges::transform(columns, result.row(y), [in](int x) { return in[x]; });
    }
    return result;
}
