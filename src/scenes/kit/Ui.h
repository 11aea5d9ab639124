#pragma once

#include <string>
#include <string_view>

#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

/// The colours of the game's lettering.
namespace Palette {
inline constexpr Colour white;
inline constexpr Colour cocoa = Colour::hex(0x6b3b1f);
inline constexpr Colour crust = Colour::hex(0x98571d);
inline constexpr Colour cream = Colour::hex(0xfff3e0);
inline constexpr Colour berry = Colour::hex(0xe0407c);
inline constexpr Colour plum = Colour::hex(0x6d1c45);
inline constexpr Colour gold = Colour::hex(0xffd53e);
inline constexpr Colour leaf = Colour::hex(0x1f6e24);
inline constexpr Colour night = Colour::hex(0x241636);
}  // namespace Palette

/// Green goes on, pink closes or gives up, orange spends coins, blue is everything else, grey is unavailable.
enum class Glaze { Green, Pink, Blue, Orange, Grey };

/// Lays out pages in design pixels: the screen is 1080 x 1920 of them, y up, measured from the object this wraps.
/// Every `Ui` that a call returns wraps the new child, at scale 1, so calls nest and the result goes straight into a
/// component's field: `page.Title = card.title("Level", {0, 300}, 80).label();`.
class Ui final {
public:
    static constexpr float gamePixelsPerUnit = 1080 / 24.f;
    static constexpr float mapPixelsPerUnit = 1080 / 6.615f;
    /// The size of a picture that fills the tallest screen.
    static constexpr Vec2 tallestScreen{1080, 2520};

    Ui(SceneObject& object, float pixelsPerUnit) : object_(&object), pixelsPerUnit_(pixelsPerUnit) {}
    static Ui inGame(SceneObject& object) { return {object, gamePixelsPerUnit}; }
    static Ui onMap(SceneObject& object) { return {object, mapPixelsPerUnit}; }

    SceneObject& object() const { return *object_; }
    SceneObject* operator->() const { return object_; }
    operator Ref<SceneObject>() const { return object_; }
    /// The first label, or sprite renderer, on this object or under it.
    Label& label() const;
    SpriteRenderer& renderer() const;

    float units(float pixels) const { return pixels / pixelsPerUnit_; }
    Vec2 units(Vec2 pixels) const { return pixels / pixelsPerUnit_; }
    Sprite sprite(std::string_view picture, float width) const { return {picture, units(width)}; }

    /// An empty child. `depth` is in world units; smaller is nearer.
    Ui group(std::string name, Vec2 at = {}, float depth = 0) const;
    Ui picture(std::string_view picture, Vec2 at, float width) const;
    Ui picture(const Sprite& shown, Vec2 at) const;
    /// A nine-slice picture such as "ui/inset" or "ui/bubble", with its corners as they were drawn.
    Ui panel(std::string_view picture, Vec2 at, Vec2 size) const;
    /// A picture such as "ui/pill" or "ui/bar_track", stretched sideways only.
    Ui strip(std::string_view picture, Vec2 at, Vec2 size) const;

    /// A cream card that also shields what lies behind it from the pointer.
    Ui card(Vec2 at, Vec2 size) const;
    /// The berry banner across the top of a card.
    Ui ribbon(std::string heading, Vec2 at, float width = 720) const;
    /// A card with a ribbon over its top edge and, when `closeName` is given, a close button of that name.
    Ui dialog(std::string heading, Vec2 at, Vec2 size, std::string closeName = {}) const;
    /// Dims the whole screen and takes every press.
    Ui backdrop(std::string name = "Backdrop", float darkness = 0.62f) const;

    /// Outlined lettering for headings and numbers on pictures.
    Ui title(std::string text, Vec2 at, float size, Colour fill = Palette::white, Colour outline = Palette::plum) const;
    /// The same lettering without an outline, for cream.
    Ui heading(std::string text, Vec2 at, float size, Colour fill = Palette::cocoa) const;
    /// Sentences on cream, broken into lines of at most `width`.
    Ui text(std::string text, Vec2 at, float size = 44, float width = 760, Colour fill = Palette::cocoa) const;

    /// Buttons do what their name says (see `onMouseDownFun`). The `plain` ones look the same and take the pointer,
    /// but leave the acting to a component of the caller's choice.
    Ui button(std::string name, std::string caption, Vec2 at, Glaze glaze = Glaze::Green, Vec2 size = {440, 150}) const;
    Ui plainButton(std::string name, std::string caption, Vec2 at, Glaze glaze = Glaze::Green,
                   Vec2 size = {440, 150}) const;
    /// `icon` is a picture such as "icons/home".
    Ui roundButton(std::string name, std::string_view icon, Vec2 at, Glaze glaze = Glaze::Blue, float size = 140) const;
    Ui plainRoundButton(std::string name, std::string_view icon, Vec2 at, Glaze glaze = Glaze::Blue,
                        float size = 140) const;
    Ui closeButton(std::string name, Vec2 at) const;

    // These change the wrapped object and return it again.
    Ui named(std::string name) const;
    Ui hidden() const;
    Ui tinted(Colour colour) const;
    Ui turned(float degrees) const;
    Ui aligned(Align align) const;
    /// Its text shrinks rather than grow wider than this.
    Ui noWiderThan(float width) const;
    /// Gives it a collider.
    Ui pressable(Vec2 size) const;
    /// Gives it a collider and makes it a button that does what its name says.
    Ui clickable(Vec2 size) const;

private:
    SceneObject* object_;
    float pixelsPerUnit_;
};
