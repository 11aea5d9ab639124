/*
 * Builds the cards with which the game advertises itself: a banner strip, a full-screen tip and a
 * video with a reward. Each template calls addCard to give its root an AdvertCard and a camera,
 * then turns Topics into hidden slides and hands them over through the card's fields. The two
 * full-screen cards share addPosterPage and add their own buttons to the page it returns. The code
 * here only lays things out and sets those fields; it does no timing itself.
 */
#include "scenes/adverts/AdvertCards.h"

#include "platform/adverts/AdvertCard.h"
#include "platform/render/Camera.h"
#include "scenes/kit/Showcase.h"
#include "scenes/social/SocialLayers.h"

namespace {

using Pictures = std::vector<const char*>;

struct Topic {
    const char* picture;
    const char* heading;
    const char* line;
    Pictures row;  ///< Small pictures under the large one.
};

// The count comes first: three coins in a row.
const Topic wheel{"items/wheel", "Spin the wheel", "Try your luck on the map and win coins.",
                  Pictures(3, "items/coin")};
const Topic challenges{"items/trophy",
                       "Take a challenge",
                       "Every challenge you win pays out coins.",
                       {"items/coin", "items/coins", "items/coin"}};
const Topic stripes{"pieces/column_0", "Match four", "A striped treat clears a whole line.",
                    Pictures(4, "pieces/plain_0")};
const Topic cake{"pieces/colour_clearer", "Match five", "A rainbow cake clears a whole color.",
                 Pictures(5, "pieces/plain_4")};
const Topic merges{"pieces/bomb_3",
                   "Mix your specials",
                   "Swap two specials for a bigger blast.",
                   {"pieces/row_2", "items/moves", "pieces/bomb_3"}};
const Topic spareMoves{"ui/star_on", "Finish early", "Spare moves turn into extra points.", Pictures(3, "ui/star_on")};
const Topic lifeWon{"items/heart", "Thanks for watching!", "Here is an extra life for you.", {}};

constexpr float bannerHeight = 120;
constexpr float secondsPerBannerTip = 12;
constexpr float secondsPerVideoScene = 2;

// The camera sees only the card's own layer: layer 5, say, gives a mask of 32. Its view is as wide
// as the tallest screen's layout, so a picture of that width reaches both edges.
AdvertCard& addCard(SceneObject& root, SocialLayer place) {
    root.layer = place.layer;
    AdvertCard& card = root.add<AdvertCard>();
    card.camera = root.addChild("AdvertCamera").add<Camera>();
    card.camera->fixedHalfWidth = Ui::inGame(root).units(Ui::tallestScreen.x / 2);
    card.camera->layerMask = 1U << place.layer;
    card.camera->order = place.cameraOrder;
    return card;
}

// All tips lie on the same spot and start hidden, so only one should show at a time.
Ui addBannerTip(const Ui& strip, const Topic& topic) {
    const Ui tip = strip.group("Tip", {0, -8});
    tip.picture(topic.picture, {-400, 0}, 92);
    tip.heading(topic.heading, {-325, 22}, 40, Palette::gold).aligned(Align::Left);
    tip.text(topic.line, {-325, -22}, 36, 800, Palette::cream).aligned(Align::Left);
    return tip.hidden();
}

Ui addPoster(const Ui& page, const Topic& topic) {
    constexpr float rowPitch = 132;

    const Ui poster = page.group("Poster", {0, 170});
    addShowcase(poster, {0, 60}, 490);
    keepFloating(poster.picture(topic.picture, {0, 60}, 350), 18, 2.4f);

    // Centres the row: three pictures stand at -132, 0 and 132, four at -198, -66, 66 and 198. The
    // size becomes a float before 1 is taken off, since the unsigned 0 of an empty row would wrap
    // round.
    float x = -rowPitch * (static_cast<float>(topic.row.size()) - 1) / 2;
    for (const char* picture : topic.row) {
        poster.picture(picture, {x, -215}, 120);
        x += rowPitch;
    }
    poster.heading(topic.heading, {0, -385}, 72, Palette::berry).noWiderThan(760);
    poster.text(topic.line, {0, -465}, 44, 800);
    return poster.hidden();
}

Ui addPosterPage(AdvertCard& card, const std::string& heading, std::initializer_list<const Topic*> topics) {
    const Ui screen = Ui::inGame(card.object());
    screen.backdrop("AdvertBackdrop", 0.8f);
    const Ui page = screen.dialog(heading, {0, 40}, {920, 1240});
    page.picture("adverts/poster", {0, 170}, 760);
    // The order of the topics becomes the order of the slides.
    for (const Topic* topic : topics) card.slides.push_back(addPoster(page, *topic));
    return page;
}

Ui closing(const Ui& button) {
    button->add<AdvertCloseButton>();
    return button;
}

}  // namespace

Template bannerCard() {
    return {"BannerCard", [](SceneObject& root) {
                AdvertCard& card = addCard(root, bannerLayer);
                const Vec2 size{Ui::tallestScreen.x, bannerHeight};
                const Ui strip = Ui::inGame(root).group("AdvertBanner").pressable(size);
                strip.picture("adverts/banner", {}, size.x);
                for (const Topic* topic : {&stripes, &wheel, &cake, &challenges, &merges, &spareMoves}) {
                    card.slides.push_back(addBannerTip(strip, *topic));
                }
                card.secondsPerSlide = secondsPerBannerTip;
                card.strip = strip;
                // The card gets the height converted by units(), unlike the 120 that the layout
                // uses.
                card.stripHeight = strip.units(bannerHeight);
            }};
}

Template interstitialCard() {
    return {"InterstitialCard", [](SceneObject& root) {
                const Ui page = addPosterPage(addCard(root, fullScreenAdvertLayer), "Baker's tip",
                                              {&stripes, &wheel, &merges, &challenges, &cake, &spareMoves});
                // Sits below the poster's line of text, which is at 170 - 465 = -295 on the page.
                closing(page.plainButton("Advert_Close", "Got it", {0, -465}));
            }};
}

Template videoCard() {
    return {"VideoCard", [](SceneObject& root) {
                AdvertCard& card = addCard(root, fullScreenAdvertLayer);
                const Ui page = addPosterPage(card, "Crumbleton TV", {&cake, &wheel, &challenges});
                // Three slides of two seconds each make six seconds for one pass.
                card.secondsPerSlide = secondsPerVideoScene;
                // Keep this in step with the "+1" and the texts below and in lifeWon that promise
                // one extra life.
                card.reward = {1, "life"};
                closing(page.plainRoundButton("Advert_Close", "icons/close", {420, 580}, Glaze::Pink, 120));

                const Vec2 bar{560, 60};
                const Ui countdown = page.group("Countdown", {-40, -440});
                countdown.strip("ui/bar_track", {}, bar);
                // The group stands at the bar's left end and its picture half a bar further right,
                // so scaling the group fills the bar from the left: at half scale it spans -280 to
                // 0.
                const Ui fill = countdown.group("Progress", {-bar.x / 2, 0});
                fill.strip("ui/bar_fill", {bar.x / 2, 0}, bar);
                countdown.picture("items/heart", {bar.x / 2 + 50, 0}, 100);
                countdown.text("Watch to the end for an extra life", {40, -72}, 36, 760, Palette::crust);
                card.progress = fill;
                card.whilePlaying = countdown;

                // Kept out of the slides, so it takes no turn among the tips. Its button lands at
                // 170 - 635 = -465, over the countdown at -440, so the two must not show together.
                const Ui ending = addPoster(page, lifeWon);
                ending.title("+1", {0, 80}, 150);
                closing(ending.plainButton("Advert_Collect", "Lovely!", {0, -635}));
                card.ending = ending;
            }};
}
