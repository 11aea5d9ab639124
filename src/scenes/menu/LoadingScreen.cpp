#include "scenes/menu/LoadingScreen.h"

#include "platform/animation/Animator.h"
#include "platform/render/ReadyAhead.h"
#include "scenes/kit/Mascot.h"
#include "services/Loading.h"

namespace {
constexpr float depth = -5;
constexpr Vec2 barSize{720, 76};
constexpr int treats = 6;

/// A row of treats that hop one after another.
void addHoppingTreats(const Ui& page, float y) {
    for (int colour = 0; colour < treats; ++colour) {
        const Ui treat = page.picture("pieces/plain_" + std::to_string(colour), {(colour - 2.5f) * 120, y}, 108);
        const float start = 0.1f * colour;
        treat->add<Animator>().addState(
            "Hop", AnimationClip::looping(1).y(
                       treat.object(),
                       {{start, 0}, {start + 0.2f, page.units(44), Ease::OutQuad}, {start + 0.4f, 0, Ease::InQuad}}));
    }
}
}  // namespace

Ui addLoadingScreen(const Ui& screen) {
    const Ui page = screen.group("LoadingScreen", {}, depth).pressable(Ui::tallestScreen).hidden();
    auto& loading = page->add<Loading>();

    // The clouds that the map opens with, so that one picture leads into the next.
    const Ui lower = page.picture(page.sprite("map/clouds-lower", Ui::tallestScreen.x).withPivot({0.5f, 1}), {0, 330});
    const Ui upper = page.picture(page.sprite("map/clouds-upper", Ui::tallestScreen.x).withPivot({0.5f, 0}), {0, -330});
    // They fill the screen, and rasterised only once the page opens they would hold up that frame; so they are made
    // while the title is up.
    screen.group("CloudsAhead")->add<ReadyAhead>().pictures = {lower.renderer(), upper.renderer()};
    Mascot::standing(page, {0, 60}, 360);
    addHoppingTreats(page, -130);

    const Ui bar = page.strip("ui/bar_track", {0, -400}, barSize);
    const Sprite fill = Sprite::slicedSideways("ui/bar_fill", page.units(barSize));
    const Ui filling = bar.group("LoadingBar", {-barSize.x / 2, 0});
    filling.picture(fill, {barSize.x / 2, 0})->localScale.y = 1 / Loading::barThickness;
    loading.LoadingBar = filling;
    loading.ProgressStatus = bar.title("0%", {}, 44).label();
    loading.Loadingtxt = page.title("", {0, -510}, 60).label();
    return page;
}
