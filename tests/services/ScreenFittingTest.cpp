/*
 * Sets a screen size, builds a small scene and checks where fitted and anchored objects end up.
 * One test narrows the view against a reference resolution, the other changes the size after the
 * scene has loaded. Both step a frame before they look, so that the components can react.
 */
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "scenes/kit/Stage.h"
#include "scenes/kit/Ui.h"
#include "services/AnchorMultiResolution.h"
#include "services/UIResolutionSet.h"
#include "support/PlatformTest.h"

namespace {

using ScreenFitting = PlatformTest;
using ScreenAnchor = AnchorMultiResolution::ScreenAnchor;

TEST_F(ScreenFitting, ANarrowerViewPullsTheListedAxesIn) {
    Screen::fitInto(1080, 2340);
    loadScene([](SceneObject& root) {
        auto& fit = root.addChild("Camera").add<UIResolutionSet>();
        fit.UICamera = fit.object().add<Camera>();
        fit.DefaultRes = {720, 1280};
        fit.UIObjects = {{root.addChild("Listed", {2, 1, 4}), TransformProperty::POSITION, Direction::XZ, 0.5f}};
        root.addChild("Adjusted", {3, 1, 0}).add<adjustToScreen>().ShouldScale = true;
    });
    step();

    // Both proportions count to three decimals: 1080/2340 as 0.462 and 720/1280 as 0.562, which
    // gives about 0.822.
    const float multiplier = 0.462f / 0.562f;
    EXPECT_FLOAT_EQ(UIResolutionSet::Multiplier, multiplier);
    // The listed amount of 0.5 comes off the multiplier, leaving 0.322, so x goes from 2 to 0.644.
    // The y axis is not part of XZ and stays.
    const Vec3 expected{2 * (multiplier - 0.5f), 1, 4 * (multiplier - 0.5f)};
    EXPECT_LT(glm::distance(Scenes::find("Listed")->position(), expected), 1e-5f);
    EXPECT_FLOAT_EQ(Scenes::find("Adjusted")->position().x, 3 * multiplier);
    EXPECT_EQ(Scenes::find("Adjusted")->localScale, Vec3(UIResolutionSet::Multiplier, 1, 1));
}

TEST_F(ScreenFitting, TheGamesCamerasKeepTheirWidthAndAnchorsFollowAResize) {
    Screen::fitInto(540, 1260);
    loadScene([](SceneObject& root) {
        Stage::addCamera(root, Ui::mapPixelsPerUnit);
        auto& pin = root.addChild("Pinned", {0, 0, -3}).add<AnchorMultiResolution>();
        pin.anchor = ScreenAnchor::TopRight;
        pin.pixelInsetX = 54;
        pin.pixelInsetY = 96;
    });
    EXPECT_EQ(UIResolutionSet::Multiplier, 1);

    Screen::fitInto(540, 960);
    step();
    EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, 5.88f);
    // Half the height is 5.88, and half the width 5.88 × 540/960 = 3.3075. Each inset is a tenth
    // of its full side, so a fifth of the half, which leaves 0.8.
    EXPECT_LT(glm::distance(Scenes::find("Pinned")->position(), Vec3{3.3075f * 0.8f, 5.88f * 0.8f, -3}), 1e-4f);
}

}  // namespace
