#include <fmt/format.h>

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "scenes/game/BoardParts.h"
#include "scenes/game/Characters.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/Ui.h"
#include "services/PetAnimation.h"

namespace {
constexpr int backgroundCount = 8;
// A little larger than the screen, so that no edge shows when the camera shakes.
constexpr float overscan = 1.045f;
constexpr Colour plainSky = Colour::hex(0xa9e2f9);
}  // namespace

void addBackgrounds(GameScene& scene) {
    // All that a level without a background shows.
    scene.camera.background = plainSky;

    const Ui places = Ui::inGame(scene.root).group("Backgrounds", {}, GameDepth::background);
    places->localScale = {overscan, overscan, 1};
    auto& shown = places->add<PetAnimation>().Bgs;
    for (int number = 1; number <= backgroundCount; ++number) {
        const Ui place = places.picture(fmt::format("backgrounds/level_{}", number), {}, Ui::tallestScreen.x);
        addAmbientLife(place, number);
        shown.push_back(place.hidden());
    }
}
