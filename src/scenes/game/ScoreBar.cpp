/*
 * Lays out the score bar with its stars and hands the moving parts to the `bar` component, and the
 * score label to the VisualManager. The places of the star marks are computed from the thresholds
 * in `bar`, so they follow when those change.
 */
#include "goals/VisualManager.h"
#include "goals/bar.h"
#include "scenes/game/LevelDisplay.h"

namespace {

constexpr float barDepth = -0.3f;
constexpr Vec2 barPlace{52, 644};
constexpr Vec2 fillSize{494, 34};
// The fill's left end, at 52 - 247 = -195. The fill and the marks are both measured from here.
constexpr Vec2 fillStart = barPlace - Vec2{fillSize.x / 2, 0};
constexpr float markSize = 78;

}  // namespace

void addScoreBar(const Ui& screen, VisualManager& texts) {
    auto& meter = screen->add<bar>();
    const Ui strip = screen.group("Strip", {}, barDepth);

    strip.picture("hud/bar_back", barPlace, 520);
    // The sprite is made so small that a scale of (fullFill, thickness) brings it to exactly 494
    // by 34. The x scale can therefore be the fill value itself.
    const Vec2 atScaleOne = strip.units(fillSize) / Vec2{bar::fullFill, bar::thickness};
    strip.picture(Sprite("hud/bar_fill", atScaleOne).withPivot({0, 0.5f}), fillStart).named("Barscale");
    strip.picture("hud/bar_frame", barPlace, 530);
    meter.YellowCircle = strip.picture("ui/glow", barPlace, 64).tinted(Palette::gold);

    for (int star = 0; star < bar::starCount; ++star) {
        // A star at half of fullFill would land at -195 + 247 = 52, the middle of the bar.
        const Vec2 at = fillStart + Vec2{fillSize.x * bar::starFills[star] / bar::fullFill, 3};
        const Ui mark = strip.picture("ui/star_off", at, markSize);
        meter.starposi[star] = mark;
        meter.litMarks[star] = mark.picture("ui/star_on", {0, 0}, markSize);
        // It pops up at five times this size, and ends as a glint in the middle of its mark.
        meter.Stars[star] = screen.picture("ui/star_on", {barPlace.x, 560}, 60);
        meter.Stars[star]->localPosition.z = GameDepth::banners;
        meter.Stars[star]->localScale = meter.litMarks[star]->localScale = Vec3{0};
    }
    texts.scoreTxtObject = strip.title("0", {426, barPlace.y + 2}, 52).named("Score").noWiderThan(180).label();
}
