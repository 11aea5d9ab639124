/*
 * Builds interface pieces as scene objects from measures in design pixels. New children are made
 * in `group`, which converts the place to world units; `picture` and `heading` put a component on
 * such a child, and cards, ribbons, dialogs and buttons are put together from these. The modifiers
 * change the wrapped object and return the same wrapper, so they can be chained in the middle of
 * building. A `Ui` holds just a pointer and a scale, which is why `const` methods can still change
 * the scene.
 */
#include "scenes/kit/Ui.h"

#include "metagame/onMouseDownFun.h"
#include "platform/input/BoxCollider.h"

namespace {

// Goes into the text style as it is, without the conversion by `units` that the letter size gets.
constexpr float titleOutline = 0.11f;
/// A button's face lies above its middle, because its thick edge is at the bottom. As a share of its height.
constexpr float buttonFaceLift = 0.045f;

// `name` completes the picture names "ui/button_..." and "ui/round_..."; `outline` goes around a
// caption on that glaze.
struct GlazeLook {
    const char* name;
    Colour outline;
};

// The glaze's number is the index into the table, so the rows must keep the order of the enum, and
// a new glaze needs its row at the same position.
GlazeLook lookOf(Glaze glaze) {
    constexpr GlazeLook looks[] = {{"green", Palette::leaf},
                                   {"pink", Colour::hex(0x8e1b4b)},
                                   {"blue", Colour::hex(0x14549c)},
                                   {"orange", Colour::hex(0x9a4408)},
                                   {"grey", Colour::hex(0x5d5560)}};
    return looks[static_cast<int>(glaze)];
}

}  // namespace

// Call this only once there is a label on the object or below it. Where there are several, the
// first one found counts, so a caption made with the object comes before titles added later.
Label& Ui::label() const {
    return *Ref<Label>(object_->getInChildren<Label>());
}

SpriteRenderer& Ui::renderer() const {
    return *Ref<SpriteRenderer>(object_->getInChildren<SpriteRenderer>());
}

// Only `at` is converted from design pixels; `depth` is passed on in world units.
Ui Ui::group(std::string name, Vec2 at, float depth) const {
    return {object_->addChild(std::move(name), {units(at), depth}), pixelsPerUnit_};
}

// The parameter hides the method of the same name, hence the `this->` in the call.
Ui Ui::picture(std::string_view picture, Vec2 at, float width) const {
    return this->picture(sprite(picture, width), at);
}

// The child is first called after its sprite; `named` replaces that where code has to find or act
// on the object by name.
Ui Ui::picture(const Sprite& shown, Vec2 at) const {
    const Ui added = group(shown.name(), at);
    added->add<SpriteRenderer>(shown);
    return added;
}

// The third argument is the size of one design pixel in the world, about 0.022 units in the game,
// and gives the corners their scale while the middle stretches.
Ui Ui::panel(std::string_view picture, Vec2 at, Vec2 size) const {
    return this->picture(Sprite::sliced(picture, units(size), units(1)), at);
}

Ui Ui::strip(std::string_view picture, Vec2 at, Vec2 size) const {
    return this->picture(Sprite::slicedSideways(picture, units(size)), at);
}

Ui Ui::card(Vec2 at, Vec2 size) const {
    return panel("ui/card", at, size).pressable(size);
}

// The heading gets the width less 230 for the banner's ends: 490 of the default 720. What returns
// is the banner, and `label()` on it still reaches the heading underneath.
Ui Ui::ribbon(std::string heading, Vec2 at, float width) const {
    const Ui banner = strip("ui/ribbon", at, {width, 170});
    banner.title(std::move(heading), {0, 13}, 72).noWiderThan(width - 230);
    return banner;
}

// With a close button the ribbon leaves 220 pixels of the card free, otherwise 80, and it never
// exceeds 720. A card 920 wide gets a ribbon of 700 with the button and 720 without. The button's
// centre lies 36 pixels inside the top right corner, so with its size of 120 it juts out by 24.
Ui Ui::dialog(std::string heading, Vec2 at, Vec2 size, std::string closeName) const {
    const Ui page = card(at, size);
    page.ribbon(std::move(heading), {0, size.y / 2 - 20}, std::min(720.f, size.x - (closeName.empty() ? 80 : 220)));
    if (!closeName.empty()) page.closeButton(std::move(closeName), size / 2.f - 36.f);
    return page;
}

Ui Ui::backdrop(std::string name, float darkness) const {
    // Far larger than the screen, so that it still covers it under a page that is shrinking or sliding.
    const Vec2 size = tallestScreen * 4.f;
    return picture(Sprite::solid(units(size)), {})
        .named(std::move(name))
        .tinted(Palette::night.withAlpha(darkness))
        .pressable(size);
}

// `label()` is sure to find the new lettering here, since the child has nothing else on it yet.
Ui Ui::title(std::string text, Vec2 at, float size, Colour fill, Colour outline) const {
    const Ui added = heading(std::move(text), at, size, fill);
    added.label().style.outline = titleOutline;
    added.label().style.outlineColour = outline;
    return added;
}

Ui Ui::heading(std::string text, Vec2 at, float size, Colour fill) const {
    const Ui added = group("Text", at);
    added->add<Label>(std::move(text), TextStyle{.size = units(size)}, fill);
    return added;
}

Ui Ui::text(std::string text, Vec2 at, float size, float width, Colour fill) const {
    const Ui added = heading(std::move(text), at, size, fill);
    added.label().style.font = Font::Body;
    added.label().style.wrapWidth = units(width);
    return added;
}

Ui Ui::button(std::string name, std::string caption, Vec2 at, Glaze glaze, Vec2 size) const {
    const Ui added = plainButton(std::move(name), std::move(caption), at, glaze, size);
    added->add<onMouseDownFun>();
    return added;
}

// All measures of the caption follow from the button's size. At 440 x 150 the letters are 69
// pixels high, sit 6.75 above the middle and may be 357.5 wide. An empty caption still makes a
// label, and callers then add their own titles and pictures on top.
Ui Ui::plainButton(std::string name, std::string caption, Vec2 at, Glaze glaze, Vec2 size) const {
    const GlazeLook look = lookOf(glaze);
    const Ui added = strip(std::string("ui/button_") + look.name, at, size).named(std::move(name)).pressable(size);
    added.title(std::move(caption), {0, size.y * buttonFaceLift}, size.y * 0.46f, Palette::white, look.outline)
        .noWiderThan(size.x - size.y * 0.55f);
    return added;
}

Ui Ui::roundButton(std::string name, std::string_view icon, Vec2 at, Glaze glaze, float size) const {
    const Ui added = plainRoundButton(std::move(name), icon, at, glaze, size);
    added->add<onMouseDownFun>();
    return added;
}

// The icon takes 58% of the button's width and is lifted by 3%, which is 81 and 4 pixels at the
// size of 140. The collider is a square around the round picture.
Ui Ui::plainRoundButton(std::string name, std::string_view icon, Vec2 at, Glaze glaze, float size) const {
    const Ui added = picture(std::string("ui/round_") + lookOf(glaze).name, at, size).named(std::move(name));
    added.picture(icon, {0, size * 0.03f}, size * 0.58f);
    return added.pressable(Vec2{size});
}

Ui Ui::closeButton(std::string name, Vec2 at) const {
    return roundButton(std::move(name), "icons/close", at, Glaze::Pink, 120);
}

Ui Ui::named(std::string name) const {
    object_->name = std::move(name);
    return *this;
}

Ui Ui::hidden() const {
    object_->setActive(false);
    return *this;
}

// Colours just the first visual found, so a picture or text added beneath it keeps its own colour.
Ui Ui::tinted(Colour colour) const {
    Ref<Visual>(object_->getInChildren<Visual>())->colour = colour;
    return *this;
}

// Sets the angle rather than adding to it, so the last call counts.
Ui Ui::turned(float degrees) const {
    object_->localRotation.z = degrees;
    return *this;
}

Ui Ui::aligned(Align align) const {
    label().style.align = align;
    return *this;
}

// Needs a label on the object or below it, as `aligned` does.
Ui Ui::noWiderThan(float width) const {
    label().style.maxWidth = units(width);
    return *this;
}

// The collider's size is independent of the picture, so a small picture can have a larger area to
// press. Each call adds another collider.
Ui Ui::pressable(Vec2 size) const {
    object_->add<BoxCollider>(units(size));
    return *this;
}

Ui Ui::clickable(Vec2 size) const {
    pressable(size)->add<onMouseDownFun>();
    return *this;
}
