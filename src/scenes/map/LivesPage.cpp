/*
 * Builds the lives counter in the map's header and the page about lives. A single `UpdateLives`
 * serves both: each builder adds its empty labels to the display's lists, and the page also hands
 * it one group for missing lives and one for full lives. The display must therefore exist before
 * any of the builders run.
 */
#include "scenes/map/LivesPage.h"

#include "Settings.h"
#include "metagame/Buttonlives.h"
#include "metagame/Closeit.h"
#include "metagame/GetMoreLifeAnim.h"
#include "metagame/RefillLives.h"
#include "metagame/UpdateLives.h"
#include "scenes/kit/Showcase.h"
#include "scenes/map/MapScene.h"
#include "services/StoreManager.h"
#include "services/Tweens.h"

namespace {

// A press knocks the counter down by a whole unit of its parent.
constexpr float knockScale = 0.15f;

void addCounter(const Ui& header, UpdateLives& display) {
    // The scale belongs to the holder, so that a whole unit for the button inside it comes to 0.15
    // of a unit in the header, about 24 design pixels.
    const Ui holder = groupAtScale(header, "LivesHolder", MapScene::livesPlace, knockScale);
    const Ui counter = holder.group("LivesButton").pressable({420, 130});
    counter->add<Buttonlives>();
    counter.strip("ui/pill", {10, 0}, {350, 92});
    const Ui heart = counter.picture("items/heart", {-145, -2}, 128);
    display.LivesTexts.push_back(heart.title("", {0, 6}, 62).noWiderThan(90));
    display.TimerTexts.push_back(counter.title("", {20, 0}, 50).noWiderThan(180));
    counter.picture("ui/round_green", {166, -2}, 84).picture("icons/plus", {0, 3}, 46);
}

void addBeatingHeart(const Ui& page, UpdateLives& display) {
    constexpr Vec2 place{0, 220};
    addShowcase(page, place, 540);
    const Ui heart = page.picture("items/heart", place, 340);
    // The number is a child of the heart and so beats along with it.
    display.LivesTexts.push_back(heart.title("", {0, 16}, 160).noWiderThan(230));

    auto& beat = heart->add<Tweens>();
    beat.ScaleEffectType = EffectType::XYPROPORTION;
    beat.TotalTime = 0.16f;
    beat.ChangeAmount = 0.07f;
    beat.WaitAtLoop = 0.9f;
    beat.LoopOn = beat.IsDefault = true;
}

// Everything here hangs under one group, because the display gets just that group to stand for the
// whole offer, buttons included.
void addRefillOffer(const Ui& page, UpdateLives& display) {
    const Ui offer = page.group("RefillOffer");
    display.whileLivesAreMissing = offer;
    const Ui wait = offer.panel("ui/inset", {0, -70}, {700, 170});
    wait.picture("items/clock", {-230, 0}, 124);
    wait.heading("Next life in", {60, 44}, 42, Palette::crust);
    display.TimerTexts.push_back(wait.heading("", {60, -26}, 80));

    // A plain button, since `RefillLives` does the acting here; the video button below acts by its
    // name instead.
    const Ui refill = offer.plainButton("RefillLives", "", {0, -262}, Glaze::Orange, {620, 150});
    refill->add<RefillLives>();
    refill.title("Refill", {-130, 8}, 76, Palette::white, Palette::cocoa);
    refill.picture("items/coin", {50, 8}, 96);
    refill.title(std::to_string(StoreManager::life_amt), {175, 8}, 76, Palette::white, Palette::cocoa);

    // Without a video unit the offer ends here, so anything that must show regardless belongs
    // above this line.
    if (*Settings::videoUnit == '\0') return;
    const Ui video = offer.button("VideoBtn", "", {0, -432}, Glaze::Blue, {620, 150});
    video.picture("icons/video", {-215, 8}, 76);
    video.title("Watch", {-30, 8}, 70, Palette::white, Palette::night);
    video.picture("items/heart", {195, 8}, 104).title("+1", {0, 4}, 50);
}

// Covers the same part of the page as the refill offer, so only one of the two groups can be shown
// at a time.
void addFullNote(const Ui& page, UpdateLives& display) {
    const Ui note = page.panel("ui/inset", {0, -265}, {700, 360});
    display.whileLivesAreFull = note;
    note.heading("Your lives are full!", {0, 80}, 62, Palette::berry);
    note.text("Losing a level costs a life. One comes back every 15 minutes.", {0, -46}, 46, 600);
}

}  // namespace

// The parts of the page are measured from the page's own origin, not from the card, which lies 25
// pixels lower.
void addLives(MapScene& scene) {
    auto& display = scene.header.group("Lives")->add<UpdateLives>();
    addCounter(scene.header, display);

    const Ui page = scene.pages.group("GetMoreLifes");
    page->add<GetMoreLifeAnim>();
    page.dialog("Lives", {0, -25}, {860, 1090});
    addBeatingHeart(page, display);
    addRefillOffer(page, display);
    addFullNote(page, display);
    // The dialog got no close name and so made no button of its own. This one sits at nearly the
    // same corner, but closes through `Closeit`.
    page.plainRoundButton("Lives_Close", "icons/close", {395, 480}, Glaze::Pink, 120)->add<Closeit>();
}
