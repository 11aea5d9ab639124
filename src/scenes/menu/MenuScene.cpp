/*
 * Builds the title scene: the street, the logo, the play button, the confetti and the loading
 * screen. The moving parts go to the Menu component, and several start out of sight: the title has
 * no size, the play button waits below the screen and the loading screen is hidden. Menu is
 * created first so that the builders can fill in its fields.
 */
#include "scenes/menu/MenuScene.h"

#include "metagame/Menu.h"
#include "metagame/UpdateLives.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/kit/Mascot.h"
#include "scenes/kit/Showcase.h"
#include "scenes/kit/Stage.h"
#include "scenes/menu/LoadingScreen.h"
#include "services/LightEffect.h"
#include "services/RopeJarAnimScript.h"
#include "services/Tweens.h"

namespace {

void addDoorSign(const Ui& street) {
    // The pivot is near the top of the picture, so the sign swings from where it hangs and not
    // about its middle.
    const Ui sign = street.picture(street.sprite("title/door-sign", 130).withPivot({0.5f, 0.92f}), {0, -312});
    sign.heading("Open", {0, -58}, 36, Palette::berry);
    auto& swing = sign->add<RopeJarAnimScript>();
    swing.ismoveto = true;
    swing.movefrom = -9;
    swing.moveto = 9;
}

/// Three treats that have slipped out of the shop, and hop about on the cobbles.
void addRunaways(const Ui& street) {
    struct Runaway {
        const char* picture;
        Vec2 at;
        float size, pause;
    };
    // Each treat has a pause of its own, so they drift out of step instead of hopping together.
    for (const auto& [picture, at, size, pause] :
         {Runaway{"pieces/plain_0", {345, -560}, 110, 0.9f}, Runaway{"pieces/plain_4", {455, -585}, 124, 1.4f},
          Runaway{"pieces/plain_3", {365, -680}, 128, 1.1f}}) {
        // The shadow is added before the treat, to lie under it, and to the street rather than to
        // the treat, so it stays on the ground during a hop. For a size of 110 it is 132 wide and
        // about 46 lower.
        street.picture("mascot/shadow", at - Vec2{0, size * 0.42f}, size * 1.2f);
        addIdle(street.picture(picture, at, size), AnimType::UPDOWN, street.units(30), 0.3f, pause);
    }
}

void addStreet(const Ui& screen) {
    screen.picture("backgrounds/title", {}, Ui::tallestScreen.x);
    addChimneySmoke(screen, {222, 370}, 64);
    screen.picture("ui/glow", {-444, -78}, 220).tinted(Palette::gold)->add<LightEffect>();
    addDoorSign(screen);
    addRunaways(screen);
    Mascot::standing(screen, {-380, -800}, 200);
}

void addTitle(const Ui& screen, Menu& menu) {
    const Ui title = screen.group("Title", {0, 630});
    // With no width or height the title can't be seen until something scales it up. The sway moves
    // the logo inside it, so the two motions don't disturb each other.
    title->localScale = {0, 0, 1};
    const Ui logo = title.picture("title/logo", {}, 980);
    menu.Tittle = title;
    // In one loop of 4 the logo rises twice, at 1 and 3, but tilts once to each side, at the same
    // moments. Both tracks start and end at 0, so the loop has no jump.
    menu.TittleAnimation = title->add<Animator>().addState(
        "Sway", AnimationClip::looping(4)
                    .y(logo.object(), {{0, 0}, {1, screen.units(14)}, {2, 0}, {3, screen.units(14)}, {4, 0}})
                    .turn(logo.object(), {{0, 0}, {1, 1.2f}, {3, -1.2f}, {4, 0}}));
}

Ui addPlayButton(const Ui& screen) {
    // Below the lower edge of even the tallest screen, so the button has to be moved up before it
    // can be pressed.
    const Ui play = screen.group("Play", {0, -1450});
    auto& pulse = play->add<Tweens>();
    pulse.TotalTime = 0.18f;
    pulse.ChangeAmount = 0.05f;
    pulse.WaitAtLoop = 1.4f;
    pulse.LoopOn = pulse.IsDefault = true;
    play.button("Menu_Play", "Play", {}, Glaze::Green, {520, 200});
    return play;
}

Ui addConfetti(const Ui& screen) {
    // The emitter is a line as wide as the screen and without height, just above the top edge.
    // Directions around 270 degrees point down, so the pieces fall into view.
    const Ui confetti = screen.group("PaperParticle", {0, 1290}, -1.5f);
    confetti->add<ParticleEmitter>(ParticleStyle{
        .sprites = {screen.sprite("fx/confetti", 34), screen.sprite("fx/sprinkle", 38)},
        .colours = {Palette::gold, Palette::white, Colour::hex(0xff6fa5), Colour::hex(0x6fd0ff), Colour::hex(0x8be06a)},
        .rate = 6,
        .duration = 1,
        .loop = true,
        .lifetime = {7, 9},
        .area = {screen.units(Ui::tallestScreen.x), 0},
        .direction = {260, 280},
        .speed = {1.2f, 1.9f},
        .angle = {0, 360},
        .spin = {-200, 200},
        .fadeOut = 0.15f});
    return confetti;
}

}  // namespace

void buildMenuScene(SceneObject& root) {
    Stage::addCamera(root, Ui::mapPixelsPerUnit);
    Stage::addSound(root, "menu");
    root.addChild("Lives").add<UpdateLives>();
    auto& menu = root.addChild("Menu").add<Menu>();

    const Ui screen = Ui::onMap(root);
    addStreet(screen);
    addTitle(screen, menu);
    menu.Play = addPlayButton(screen);
    menu.PaperParticle = addConfetti(screen);
    // Activating this page is what starts the loading, so it has to stay hidden until the player
    // leaves the menu.
    menu.Tint = addLoadingScreen(screen);
    Stage::addFadeIn(screen, /*from=*/Colour::hex(0xfbaac6));  // the wrapping paper
}
