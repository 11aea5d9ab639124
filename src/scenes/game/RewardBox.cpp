/*
 * Builds the gold box page of a won challenge on the level-complete page's object and leaves it
 * hidden. The closed box, the open box and two possible rewards lie in the same place, and their
 * handles go to GoldCoinBox, while the page keeps the handle of the whole screen. Only the closed
 * box and the tap hint are visible inside it at first.
 */
#include "scenes/game/RewardBox.h"

#include "goals/LcAnim.h"
#include "metagame/GoldCoinBox.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/Showcase.h"

namespace {

// A reward is both hidden and scaled to zero, so showing it takes both a reveal and a growing
// scale. The caption is made from the coin count passed in, so it follows the constants in LcAnim.
Ui addReward(const Ui& box, std::string_view picture, int coins) {
    const Ui reward = box.group("Reward", {}, -2).hidden();
    reward->localScale = {0, 0, 1};
    addShowcase(reward, {0, -50}, 620);
    reward.picture(picture, {0, 10}, 500);
    reward.title("+" + std::to_string(coins), {0, -220}, 150, Palette::gold, Palette::cocoa);
    return reward;
}

Ui addOpenBox(const Ui& box) {
    const Ui open = box.group("GoldBoxOpen").hidden();
    open.picture("gold_box/lid", {310, 130}, 380).turned(-38);
    open.picture("gold_box/open", {}, 600);
    // The burst of 18 and a second at 16 give about 34 pieces. The fastest, at 1500 against a pull
    // of 2200, climb some 510 pixels in 0.7 seconds, so they are falling again before their life
    // of at least 1.2 seconds ends.
    open.group("CoinFountain", {0, 60})
        ->add<ParticleEmitter>(ParticleStyle{.sprites = {box.sprite("items/coin", 80), box.sprite("fx/sparkle", 60)},
                                             .burst = 18,
                                             .rate = 16,
                                             .duration = 1,
                                             .lifetime = {1.2f, 1.6f},
                                             .area = box.units({280, 20}),
                                             .direction = {65, 115},
                                             .speed = {box.units(900), box.units(1500)},
                                             .gravity = {0, box.units(-2200)},
                                             .scale = {0.6f, 1},
                                             .spin = {-200, 200}});
    return open;
}

}  // namespace

void addRewardBox(GameScene& scene) {
    LcAnim& page = *scene.root.getInChildren<LcAnim>();
    const Ui screen = Ui::onMap(page.object()).group("GoldBox").hidden();
    page.GoldBox = screen;
    auto& gift = screen->add<GoldCoinBox>();
    screen.backdrop("Backdrop", 0.9f);
    screen.ribbon("Challenge won!", {0, 730}, 860);

    // Low on the screen, because the coins rise far above it.
    const Ui box = screen.group("BoxPlace", {0, -300});
    box.picture("ui/glow", {}, 1000).tinted(Palette::gold.withAlpha(0.6f));
    // Only the closed box is clickable, on an area slightly lower than its picture is wide.
    gift.GbClose = box.picture("gold_box/closed", {}, 600).named("GoldBoxCLose").turned(10).clickable({600, 560});
    gift.GbOPen = addOpenBox(box);
    gift.Coins50 = addReward(box, "gold_box/coins_few", LcAnim::DCMoney1);
    gift.coins100 = addReward(box, "gold_box/coins_many", LcAnim::DCMoney2);

    const Ui hint = box.group("TapHint", {}, -2);
    hint.title("Tap to open", {0, 520}, 104);
    keepFloating(hint.picture("ui/hand", {250, -230}, 220), 40, 0.9f);
    gift.TapImg = hint;
}
