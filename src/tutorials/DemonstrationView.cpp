/*
 * Fits the demonstration into its window once, at start, by scaling and moving the object that it
 * shares with Help. Help must have built its pieces by then; otherwise there is no area and the
 * object is left as it was.
 */
#include "tutorials/DemonstrationView.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "tutorials/Help.h"

void DemonstrationView::start() {
    const std::optional<Bounds> used = object().get<Help>()->usedArea();
    if (!used) return;

    const Vec2 fit = windowSize / used->size;
    // The tighter side decides. A 6 by 4 window around a 3 by 4 area allows 2 and 1, so the scale
    // is 1, or largestScale if that is smaller.
    const float scale = std::min({fit.x, fit.y, largestScale});
    object().localScale = {scale, scale, 1};
    // The centre is in unscaled units, so it shrinks or grows with the object: a centre at (2, 1)
    // under a scale of 0.5 needs a shift of (-1, -0.5).
    object().localPosition = {-used->centre * scale, object().localPosition.z};
}
