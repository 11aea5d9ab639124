/*
 * Checks the screen from two sides: what is drawn, read back as single pixels, and what the
 * pointer meets, asked of the input or noted by the objects it touches. The fixture starts with
 * one camera on black, and helpers add further cameras and squares that can be both seen and
 * pressed. The squares write their events to one shared list, which a test has to empty between
 * gestures. The later tests need no squares and look at window sizes, text bounds and a missing
 * picture.
 */
#include "platform/render/Screen.h"

#include <gmock/gmock.h>

#include "platform/input/BoxCollider.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Clip.h"
#include "platform/render/Label.h"
#include "platform/render/Offscreen.h"
#include "platform/render/SpriteRenderer.h"
#include "playtest/Player.h"
#include "support/PlatformTest.h"

namespace {

using testing::ElementsAre;

constexpr Colour red = Colour::hex(0xff0000), blue = Colour::hex(0x0000ff), black = Colour::hex(0);
constexpr Vec2 middle{270, 480};

class Feeler final : public Component {
public:
    // One list for all squares, so it shows the order of events across objects. It outlives the
    // scene, so events stay until a test takes them out.
    static inline std::vector<std::string> felt;

private:
    void onPointerEnter() override { felt.push_back("enter " + object().name); }
    void onPointerDown() override { felt.push_back("down " + object().name); }
    void onClick() override { felt.push_back("click " + object().name); }
    void onPointerUp() override { felt.push_back("up " + object().name); }
};

/// One world unit is ten pixels, and the origin is in the middle of the screen.
class ScreenTest : public PlatformTest {
protected:
    ScreenTest() { addCamera().background = black; }

    static Camera& addCamera() {
        auto& camera = Scenes::create("Camera").add<Camera>();
        // Half the width is 27 units, so 540 pixels span 54 units.
        camera.fixedHalfWidth = 27;
        return camera;
    }

    static SceneObject& square(const std::string& name, Vec3 at, Colour colour = red) {
        SceneObject& object = Scenes::create(name, at);
        object.add<SpriteRenderer>(Sprite::solid(Vec2{4}), colour);
        object.add<BoxCollider>(Vec2{4});
        object.add<Feeler>();
        return object;
    }

    // Draws the scene afresh on each call, so changes made since the last call show. Fractions of
    // a pixel are cut off.
    static Colour colourAt(Vec2 pixel) {
        Offscreen canvas;
        canvas.drawStill();
        return canvas.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
};

TEST_F(ScreenTest, TheNearestObjectOnTheTopCameraIsSeenAndPressed) {
    // The smaller z is the nearer one, so the blue square at -1 hides the red one at 5.
    SceneObject& near = square("Near", {0, 0, -1}, blue);
    SceneObject& far = square("Far", {0, 0, 5});
    EXPECT_EQ(Input::objectAt(middle), &near);
    EXPECT_EQ(colourAt(middle), blue);

    Camera& overlay = addCamera();
    overlay.order = 1;
    // The mask has bit 3 alone, so this camera takes in nothing but layer 3. Its higher order
    // outranks depth: Far wins although Near is still in front of it.
    overlay.layerMask = 1 << 3;
    far.layer = 3;
    EXPECT_EQ(Input::objectAt(middle), &far);
    EXPECT_EQ(colourAt(middle), red);
}

TEST_F(ScreenTest, WhatIsClippedIsNeitherSeenNorPressed) {
    SceneObject& window = Scenes::create("Window");
    // The square reaches 20 pixels from the middle, but the clip only 10. A point 15 pixels off is
    // therefore inside the square and outside the clip.
    window.add<Clip>(Vec2{2});
    square("Inside", {}).setParent(&window);
    EXPECT_EQ(colourAt(middle), red);
    EXPECT_EQ(colourAt(middle + 15.f), black);
    EXPECT_EQ(Input::objectAt(middle + 15.f), nullptr);
}

TEST_F(ScreenTest, AFlickEntersEverythingOnItsWayAndIsNoClick) {
    for (const int i : {0, 1, 2}) square(std::to_string(i), {4 * i, 0, 0});
    // Eight units in a single frame end on square 2, so the pointer never rests on square 1, which
    // must be entered all the same. The release goes to square 0, where the press began.
    Player::drag(middle, middle + Vec2{80, 0}, /*frames=*/1);
    EXPECT_THAT(std::exchange(Feeler::felt, {}), ElementsAre("enter 0", "down 0", "enter 1", "enter 2", "up 0"));
    tap("1");
    EXPECT_THAT(std::exchange(Feeler::felt, {}), ElementsAre("enter 1", "down 1", "click 1", "up 1"));
}

TEST_F(ScreenTest, TurnedAndMirroredPicturesPointTheRightWay) {
    // The hand has its pink cuff on the right.
    SceneObject& hand = Scenes::create("Hand");
    hand.add<SpriteRenderer>(Sprite("ui/hand_left", 24));
    const auto isCuff = [](Vec2 offset) {
        const Colour seen = colourAt(middle + offset);
        // Much red with little green tells the pink from pale skin or white, and the black
        // background fails on red.
        return seen.r > 0.6f && seen.g < 0.6f;
    };
    // A quarter turn takes (x, y) to (-y, x), so (90, -15) becomes (15, 90). Where both angles are
    // set, the mirroring comes first: (-90, -15), then (15, -90).
    const std::pair<Vec3, Vec2> cases[] = {{{0, 0, 0}, {90, -15}},    {{0, 0, 90}, {15, 90}},
                                           {{0, 0, -90}, {-15, -90}}, {{0, 180, 0}, {-90, -15}},
                                           {{0, 180, 90}, {15, -90}}, {{0, 0, 45}, {74, 53}}};
    for (const auto& [rotation, cuff] : cases) {
        hand.localRotation = rotation;
        EXPECT_TRUE(isCuff(cuff) && !isCuff(-cuff)) << rotation.y << " " << rotation.z;
    }
}

TEST_F(ScreenTest, TheScreenStaysPortraitInAnyWindow) {
    // A window that is too wide keeps its height: 1080 * 9 / 16 is 607.5, cut to 607. One that is
    // too tall keeps its width: 360 * 21 / 9 is 840.
    const std::pair<Vec2, Vec2> cases[] = {
        {{540, 960}, {540, 960}}, {{1080, 2340}, {1080, 2340}}, {{1920, 1080}, {607, 1080}}, {{360, 2000}, {360, 840}}};
    for (const auto& [window, screen] : cases) {
        Screen::fitInto(static_cast<int>(window.x), static_cast<int>(window.y));
        EXPECT_EQ(Screen::size(), screen);
    }
}

TEST_F(ScreenTest, TextWrapsOrShrinksToItsWidth) {
    const std::string text = "Swap two treats to make a line of three";
    const Vec2 plain = Label(text).localBounds().size;
    const Vec2 wrapped = Label(text, {.wrapWidth = 8}).localBounds().size;
    const Vec2 shrunk = Label(text, {.maxWidth = 8}).localBounds().size;
    // The text must be well over the limit of 8, or neither wrapping nor shrinking would be put to
    // work.
    EXPECT_GT(plain.x, 12);
    // More than twice the plain height means at least three lines; shrinking instead keeps the
    // text lower than it was.
    EXPECT_TRUE(wrapped.x < 8.2f && wrapped.y > 2 * plain.y);
    EXPECT_TRUE(shrunk.x < 8.2f && shrunk.y < plain.y);
}

TEST_F(ScreenTest, AMissingPictureIsAnError) {
    // A name of its own each time, since each missing picture is reported once a run.
    static int round = 0;
    const std::string name = fmt::format("no/such_picture_{}", ++round);
    EXPECT_FALSE(Sprite(name, 1));
    EXPECT_TRUE(takeError(name));
}

}  // namespace
