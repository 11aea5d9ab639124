/*
 * Checks that a picture on a closed page is rasterised ahead of time at the very size it is drawn
 * at once the page opens. A canvas without pixels notes the size of each texture made and drawn.
 * The first frame, with the page inactive, must draw nothing yet lead to one texture; the second,
 * with the page active, must draw that one and make no other. Textures may be made off the main
 * thread, so the test polls for the first one.
 */
#include "platform/render/ReadyAhead.h"

#include <gmock/gmock.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "support/PlatformTest.h"

namespace {

struct SizedTexture final : Texture {
    explicit SizedTexture(glm::ivec2 pixels) : size(pixels) {}
    glm::ivec2 size;
};

/// Notes the size of every texture made, and of every one drawn, without any pixels.
class NotingCanvas final : public Canvas {
public:
    glm::ivec2 begin() override { return Screen::windowSize(); }
    std::unique_ptr<Texture> makeTexture(Surface pixels) const override {
        const glm::ivec2 size{pixels.width(), pixels.height()};
        // Rasterising may end on another thread while the test reads the list, so both sides lock.
        // The members are mutable because this override is const.
        const std::lock_guard lock(mutex_);
        made_.push_back(size);
        return std::make_unique<SizedTexture>(size);
    }
    void draw(const std::vector<Stroke>& strokes) override {
        drawn.clear();
        for (const Stroke& stroke : strokes)
            if (stroke.texture) drawn.push_back(static_cast<SizedTexture*>(stroke.texture)->size);
    }
    void present() override {}

    std::vector<glm::ivec2> made() const {
        const std::lock_guard lock(mutex_);
        return made_;
    }

    std::vector<glm::ivec2> drawn;

private:
    mutable std::mutex mutex_;
    mutable std::vector<glm::ivec2> made_;
};

using ReadyAheadTest = PlatformTest;

TEST_F(ReadyAheadTest, APageOpensOnPicturesMadeWhileItWasShut) {
    Scenes::create("Camera").add<Camera>().fixedHalfWidth = 27;
    struct Case {
        Vec3 turn;
        float parentScale;
    };
    // The second case turns the picture over, lays it on its side and enlarges its parent, so a
    // size worked out from the sprite alone would not match the one drawn.
    for (const auto& [turn, parentScale] : {Case{{0, 0, 0}, 1}, Case{{0, 180, 90}, 1.5f}}) {
        SceneObject& page = Scenes::create("Page");
        page.localScale = Vec3{parentScale};
        SceneObject& hand = page.addChild("Hand");
        hand.localRotation = turn;
        auto& picture = hand.add<SpriteRenderer>(Sprite("ui/hand_left", 24));
        page.setActive(false);
        SceneObject& ahead = Scenes::create("Ahead");
        ahead.add<ReadyAhead>().pictures = {picture};

        NotingCanvas canvas;
        Painter painter(canvas);
        painter.drawFrame();
        EXPECT_TRUE(canvas.drawn.empty());
        for (int tries = 0; tries < 1000 && canvas.made().empty(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::vector<glm::ivec2> made = canvas.made();
        ASSERT_EQ(made.size(), 1u);

        // The frame that opens the page draws what was made, and makes nothing more.
        page.setActive(true);
        painter.drawFrame();
        EXPECT_EQ(canvas.made(), made) << parentScale;
        EXPECT_THAT(canvas.drawn, testing::ElementsAre(made[0])) << parentScale;
        page.destroy();
        ahead.destroy();
        // Destroyed objects go only at the end of a frame, so this clears the first page away
        // before the next case builds its own.
        step();
    }
}

}  // namespace
