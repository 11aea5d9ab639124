/*
 * Makes the praise banners for big matches. Each call of banner() returns a template, a recipe
 * that draws nothing until an instance is made from it. addComboBanners files five of them in the
 * ComboPopUp's skin table by kind of combo, and gives the object that holds the table to the
 * VisualManager, which is the way in for the rest of the game.
 */
#include "goals/ComboPopUp.h"
#include "goals/VisualManager.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/game/LevelDisplay.h"
#include "scenes/kit/Mascot.h"

namespace {

/// Low, so that the player can go on matching while a banner is up.
constexpr Vec2 offScreenRight{720, -590};
/// A banner comes to rest with its pivot this far left of the middle of the screen.
constexpr float pivotToMiddle = 378;

// The lambda copies the two pointers, not the text behind them, and runs long after this call.
// Pass string literals, or other text that outlives the template.
Template banner(const char* icing, const char* praise, Colour outline) {
    return {"ComboBanner", [=](SceneObject& object) {
                // Everything hangs 378 to the right of the banner's own pivot, so a banner resting
                // at x = -378 has its contents centred on 0.
                const Ui middle = Ui::inGame(object).group("Middle", {pivotToMiddle, 0});
                middle.picture(icing, {40, -14}, 800);
                // The width limit lets a longer praise be put in without running off the icing.
                middle.title(praise, {90, 4}, 92, Palette::white, outline).noWiderThan(580);
                middle.group("Twinkle", {40, 0})
                    ->add<ParticleEmitter>(ParticleStyle{.sprites = {middle.sprite("fx/sparkle", 56)},
                                                         .rate = 14,
                                                         .duration = 2,
                                                         .lifetime = 0.6f,
                                                         .area = middle.units({760, 220}),
                                                         .endScale = 0.3f,
                                                         .fadeIn = 0.3f});

                const Mascot mascot = Mascot::posed(middle, {-340, 0}, 190, Mascot::Mood::Cheering);
                // The animation sits on the banner itself but works the arm of the mascot inside
                // it, so the mascot has to be built first. The arm starts out turned by 60
                // degrees.
                object.add<ComboCharAnim>().Ch_Joint = mascot.leftArm.turned(60);
            }};
}

}  // namespace

void addComboBanners(const Ui& screen, VisualManager& texts) {
    const Ui start = screen.group("ComboPopUp", offScreenRight);
    auto& skins = start->add<ComboPopUp>().skin;
    skins[ComboPopUp::ComboOfFour] = banner("combo/mint", "Oven Fresh!", Palette::leaf);
    skins[ComboPopUp::ComboOfFive] = banner("combo/berry", "Scrumptious!", Palette::plum);
    skins[ComboPopUp::LongCombo] = banner("combo/caramel", "Master Baker!", Colour::hex(0x8a3605));
    skins[ComboPopUp::OtherLongCombo] = banner("combo/grape", "Showstopper!", Colour::hex(0x45157c));
    skins[ComboPopUp::ColourClearer] = banner("combo/rainbow", "Rainbow Bake!", Colour::hex(0x45157c));
    texts.comboTxtObject = start;
}
