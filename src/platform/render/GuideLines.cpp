/*
 * Stores world-space lines and paints them anew at each draw.
 */
#include "platform/render/GuideLines.h"

#include "platform/render/Painter.h"

void GuideLines::addRectangle(const Bounds& rectangle, Colour lineColour) {
    const Vec2 min = rectangle.min(), max = rectangle.max();
    const Vec2 corners[] = {min, {max.x, min.y}, max, {min.x, max.y}};
    // The modulo joins the last corner to the first.
    for (int i = 0; i < 4; ++i) lines.push_back({corners[i], corners[(i + 1) % 4], lineColour});
}

void GuideLines::draw(Painter& painter, const Affine& /*toScreen*/, float /*opacity*/) {
    // The lines are world points, so the object's own transform is ignored in favour of the
    // camera's.
    const Affine toScreen = painter.worldToScreen();
    for (const Line& line : lines) painter.paintLine(toScreen.point(line.from), toScreen.point(line.to), line.colour);
}
