#include "metagame/LController.h"
#include "metagame/LsCam.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/Camera.h"
#include "scenes/kit/Mascot.h"
#include "scenes/map/MapParts.h"
#include "social/FBFriendLevelSelection.h"

namespace {
constexpr int cloudLayer = 5;
constexpr float cloudDepth = -11;

Template friendMarker() {
    return {"Friend", [](SceneObject& object) {
                const Ui pin = Ui::onMap(object).group("Pin", {74, 56}, -0.1f);
                pin.picture("ui/round_cream", {}, 84);
                object.add<FBFriendLevelSelection>().ProfilePic = pin.picture("panels/bear", {0, 3}, 62).renderer();
            }};
}
}  // namespace

void addOpeningClouds(MapScene& scene) {
    const Ui opening = Ui::onMap(scene.camera).group("Opening", {}, cloudDepth);
    opening->layer = cloudLayer;
    auto& script = opening->add<LsCam>();
    script.CustomProfile = friendMarker();

    // The opening's own camera lays the clouds over the map, and takes them with it when it is switched off.
    script.cam1 = opening.group("OpeningCamera");
    auto& camera = script.cam1->add<Camera>();
    camera.fixedHalfWidth = opening.units(Ui::tallestScreen.x / 2);
    camera.order = 1;
    camera.layerMask = 1u << cloudLayer;
    script.cam2 = scene.camera.getInChildren<Camera>()->object();

    // The marker sets off at once, so for its flight the clouds leave the road in view.
    const bool ajar = LController::isFlightDue();
    const Sprite lower = opening.sprite("map/clouds-lower", Ui::tallestScreen.x).withPivot({0.5f, 1});
    const Sprite upper = opening.sprite("map/clouds-upper", Ui::tallestScreen.x).withPivot({0.5f, 0});
    script.Cloud1 = opening.picture(lower, {0, ajar ? -700 : 330});
    const Ui upperCloud = opening.picture(upper, {0, ajar ? 400 : -330});
    script.Cloud2 = upperCloud;
    // He stands where the loading screen left him, and rides away on the cloud.
    if (!ajar) Mascot::standing(upperCloud, {0, 390}, 360);
    // What cannot be seen yet must not be pressed.
    script.Cloud1->add<BoxCollider>(lower.size, lower.bounds().centre);
    script.Cloud2->add<BoxCollider>(upper.size, upper.bounds().centre);
}
