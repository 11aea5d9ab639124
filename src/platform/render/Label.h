#pragma once

#include <string>
#include <utility>

#include "platform/render/Visual.h"

enum class Font { Title, Body };
enum class Align { Left, Centre, Right };

/// Lengths are in the units of the label's object.
struct TextStyle {
    Font font = Font::Title;
    /// The em size; capitals are about 0.7 of it high.
    float size = 1;
    Colour outlineColour;
    /// As a fraction of `size`; 0 for none.
    float outline = 0;
    /// Which edge of the text lies on the object's position. Text is always centred vertically.
    Align align = Align::Centre;
    /// Lines break between words to stay within this width; 0 for only at "\n".
    float wrapWidth = 0;
    /// Wider text shrinks to this width; 0 for no limit.
    float maxWidth = 0;
};

/// Shows a text in `colour`, with an outline if its style has one.
class Label final : public Visual {
public:
    explicit Label(std::string shown = {}, const TextStyle& textStyle = {}, Colour fill = {})
        : text(std::move(shown)), style(textStyle) {
        colour = fill;
    }

    std::string text;
    TextStyle style;

    void setNumber(long long number) { text = std::to_string(number); }

    /// The em size, after any shrinking to fit.
    float shownSize() const;
    Bounds localBounds() const override;
    void draw(Painter& painter, const Affine& toScreen, float opacity) override;

private:
    Vec2 lastScale_{0};
};
