/*
 * Builds the level-complete page out of sight and connects its parts to the LcAnim that runs it.
 * addLevelCompletePage makes a root with the controller on it and a page inside, then the helpers
 * lay out the pictures and store in the controller's fields whatever it has to work with. Root and
 * page are hidden separately, so both must be shown before anything is seen. No result is read
 * here: the score labels start empty and all three lit stars are built.
 */
#include <array>

#include "goals/LcAnim.h"
#include "goals/PopUpNavigator.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/game/Fireworks.h"
#include "scenes/game/LevelDisplay.h"
#include "scenes/kit/Mascot.h"
#include "services/MainCharacter.h"

namespace {

/// The page's controller moves things in the map's units.
constexpr float pageScale = Ui::mapPixelsPerUnit / Ui::gamePixelsPerUnit;

// One row per star. The two member pointers say which LcAnim fields receive the lit star and the
// spot for its sparkle, so a single loop can fill all six.
struct StarPlace {
    Vec2 at;
    float size, angle;
    Ref<SceneObject> LcAnim::*star;
    Ref<SceneObject> LcAnim::*sparkle;
};
// Left to right. The outer stars mirror each other in place and tilt, so change them as a pair.
constexpr std::array<StarPlace, 3> starPlaces{{
    {{-246, 408}, 220, 14, &LcAnim::Star1, &LcAnim::StarEff_1_posi},
    {{0, 446}, 270, 0, &LcAnim::Star2, &LcAnim::StarEff_2_posi},
    {{246, 408}, 220, -14, &LcAnim::Star3, &LcAnim::StarEff_3_posi},
}};

// Runs once for each sparkle made, when the page is no longer at hand, so it takes its measures
// from the new object.
void dressSparkle(SceneObject& object) {
    const Ui place = Ui::inGame(object);
    object.add<ParticleEmitter>(ParticleStyle{.sprites = {place.sprite("fx/sparkle", 76), place.sprite("fx/star", 44)},
                                              .colours = {Palette::gold, Palette::white, Colour::hex(0xffa928)},
                                              .burst = 26,
                                              .lifetime = {0.5f, 0.95f},
                                              .speed = {place.units(400), place.units(1000)},
                                              .drag = 3.5f,
                                              .scale = {0.6f, 1.2f},
                                              .endScale = 0.3f,
                                              .spin = {-200, 200}});
}

void addDecorations(const Ui& page) {
    page.backdrop();
    page.picture("level_end/bunting", {0, 880}, 1080);

    addFireworks(page);

    // A steady shower, unlike the burst of the celebration. Nine pieces a second that live 2.5 to
    // 4 seconds make about 29 in the air at a time. Directions of 255 to 285 degrees are straight
    // down, 270, give or take 15.
    ParticleStyle shower = confetti(page);
    shower.rate = 9;
    shower.duration = 1;
    shower.loop = true;
    shower.lifetime = {2.5f, 4};
    shower.area = page.units({1080, 700});
    shower.direction = {255, 285};
    shower.speed = {page.units(220), page.units(380)};
    shower.fadeIn = 0.08f;
    page.group("Confetti", {0, 900}, -0.5f)->add<ParticleEmitter>(shower);
}

void addMainBoard(const Ui& page, LcAnim& lc) {
    const Ui board = page.group("Board1");
    lc.Board1 = board;
    board.card({0, 80}, {900, 1220});
    lc.Level_no = board.ribbon("", {0, 682}).label();
    board.closeButton("LC_Close", {410, 640});

    board.picture("ui/rays", {0, 150}, 780).tinted(Colour::hex(0xffc63d, 0.7f));
    Mascot::lively(board, {0, 70}, 290, Mascot::Mood::Cheering).figure->add<LevelCompleteCharacterAnim>();

    // The scale comes from the controller's own constant, so that the cake is laid out at the size
    // LcAnim knows it by.
    const Ui cake = groupAtScale(board, "Cake", {305, 26}, LcAnim::cakeScale);
    cake.picture("level_end/cake", {0, 0}, 200);
    // These treats belong to the cake's group and move with it, though they lie on the far side of
    // the mascot: 305 - 650 puts this one at about x = -345 on the board.
    cake.picture("pieces/plain_4", {-650, -44}, 120).turned(6);
    cake.picture("pieces/plain_0", {-564, -56}, 100);
    lc.Cake = cake;

    for (const StarPlace& place : starPlaces) board.picture("ui/star_off", place.at, place.size).turned(place.angle);
    // Lit stars cover the unlit ones exactly, as both loops read the same rows. The controller
    // gets only the lit ones; the unlit stay put beneath them.
    for (const StarPlace& place : starPlaces) {
        lc.*place.star = board.picture("ui/star_on", place.at, place.size).turned(place.angle);
        lc.*place.sparkle = board.group("SparklePlace", place.at, -1);
    }
    lc.Effect = {"StarSparkle", dressSparkle};

    const Ui next = groupAtScale(board, "Next", {0, -490}, LcAnim::nextScale);
    next.button("LC_Next", "Next", {0, 0}, Glaze::Green, {520, 170});
    lc.NextBtn = next;
}

void addScoreBoard(const Ui& page, LcAnim& lc) {
    const Ui board = page.group("Board2");
    lc.Board2 = board;
    board.panel("ui/inset", {0, -28}, {720, 260});
    board.heading("Score", {0, 64}, 42, Palette::crust);
    lc.Score =
        board.title("", {0, -14}, 112, Palette::gold, Palette::cocoa).named("FinalScore").noWiderThan(600).label();

    // Trophy, caption and number share one group, so the controller can show or hide the whole
    // line through BestScoreTxt.
    const Ui best = board.group("BestScoreTxt", {0, -112});
    best.picture("items/trophy", {-150, 2}, 58);
    best.heading("Best", {-58, 0}, 44, Palette::crust);
    lc.BestScoreTxt = best;
    lc.BestScore = best.heading("", {12, 0}, 48).aligned(Align::Left).noWiderThan(280).label();

    // A challenge keeps no best score on show; its praise takes that line.
    const Ui praise = board.heading("Good job!", {0, -112}, 54, Palette::berry);
    // Shrunk and transparent instead of hidden: the object stays active, and both scale and
    // opacity must be raised before the praise can be seen.
    praise->localScale = {0, 0, 1};
    praise->opacity = 0;
    lc.GoodJob = praise;
}

void addRatingPopUp(const Ui& root, LcAnim& lc) {
    // A child of the root and not of the page, so it does not depend on LcPage being shown. It
    // lies 2 units nearer than the root, to cover the page.
    const Ui popUp = root.group("RatingPopup", {}, -2).hidden();
    popUp.backdrop();
    const Ui card = popUp.dialog("Having fun?", {0, 0}, {860, 560});
    card.text("Would you like to rate Crumbleton?", {0, 50}, 54, 620);
    card.button("Rating_No", "Not now", {-190, -130}, Glaze::Pink, {350, 136});
    card.button("Rating_Yes", "Rate", {190, -130}, Glaze::Green, {350, 136});
    lc.RatingPopup = popUp;
}

}  // namespace

void addLevelCompletePage(const Ui& screen, PopUpNavigator& navigator) {
    // Inside this group one unit spans gamePixelsPerUnit * pageScale pixels, which comes to
    // mapPixelsPerUnit.
    const Ui root = groupAtScale(screen, "Levelcomplete", {}, pageScale).hidden();
    navigator.Levelcomplete = root;
    // On the root, not on the page, so that the controller can be active while LcPage is still
    // hidden.
    auto& lc = root->add<LcAnim>();

    const Ui page = root.group("LcPage").hidden();
    lc.LcPage = page;
    addDecorations(page);
    addMainBoard(page, lc);
    addScoreBoard(page, lc);
    addRatingPopUp(root, lc);
    addUnlockNotices(root, lc);

    // The game has no sharing, invitations or sign-in, so these stay empty.
    for (const auto part : {&LcAnim::FBButton, &LcAnim::FbLike, &LcAnim::Invitefrnd, &LcAnim::GPlusStrip,
                            &LcAnim::shareTickMark, &LcAnim::shareUnTickMark})
        lc.*part = page.group("Unused");
}
