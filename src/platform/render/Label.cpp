/*
 * Measures a text and hands it to the Painter as artwork. Widths come from Lettering in ems, and
 * `shownSize` turns them into the object's units.
 */
#include "platform/render/Label.h"

#include "platform/render/Lettering.h"
#include "platform/render/Painter.h"

float Label::shownSize() const {
    const float width = Lettering::of(text, style)->width;
    // A text 5 ems wide at size 2 takes 10 units; a `maxWidth` of 8 shrinks the em to 1.6.
    return style.maxWidth > 0 && width * style.size > style.maxWidth ? style.maxWidth / width : style.size;
}

Bounds Label::localBounds() const {
    const auto lettering = Lettering::of(text, style);
    if (lettering->width == 0) return {};
    // Left gives 1 and Right -1, moving the centre by half the text's width.
    const float towardsRight = 1 - static_cast<float>(style.align);
    const float em = shownSize();
    return {{towardsRight * lettering->width * em / 2, 0}, lettering->boxSize(style) * em};
}

void Label::draw(Painter& painter, const Affine& toScreen, float opacity) {
    const Colour edge = style.outlineColour;
    // Alpha is left out and goes into the tint instead, so a fading label keeps its image.
    Artwork artwork{Artwork::identityOf(text, style.font, style.align, style.outline, style.wrapWidth / style.size,
                                        colour.r, colour.g, colour.b, edge.r, edge.g, edge.b),
                    [lettering = Lettering::of(text, style), look = style, fill = colour](int width, int height) {
                        return lettering->rasterise(look, fill, width, height);
                    }};
    painter.paint(std::move(artwork), localBounds(), toScreen,
                  {.tint = Colour{}.withAlpha(colour.a * opacity), .atRest = Painter::isAtRest(toScreen, lastScale_)});
}
