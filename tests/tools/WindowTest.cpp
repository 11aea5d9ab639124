// The real program in a real window. A twin of the game runs here without one, a step ahead, to learn where each button
// is and what it looks like.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "board/GameManager.h"
#include "goals/WinningConditions.h"
#include "platform/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Offscreen.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "playtest/LevelPlay.h"
#include "playtest/Player.h"
#include "support/PlatformTest.h"
#include "support/Programs.h"

namespace {

constexpr int displayWidth = Screen::referenceWidth, displayHeight = Screen::referenceHeight + 100;
/// The window opens in the middle of the display.
constexpr int margin = (displayHeight - Screen::referenceHeight) / 2;

class SlowWindow : public PlatformTest {
protected:
    /// `notice` first closes the notice that the game opens with.
    void playToAFirstMatch(bool notice = false) {
        startGame();
        if (notice) {
            ASSERT_TRUE(press("SaveNotice_OK"));
        }
        for (const char* button : {"Menu_Play", "Level1", "TR_Play", "Help_Continue"})
            ASSERT_TRUE(press(button)) << button;

        const Cell from{2, 2}, to{3, 2};
        Player::until("okBtn");
        wait(2);
        ASSERT_TRUE(comesToLookLikeTheTwin(movesCounter()));
        pointer("mousemove " + onDisplay(LevelPlay::pointOf(from)) + " mousedown 1 sleep 0.1 mousemove " +
                onDisplay(LevelPlay::pointOf(to)) + " sleep 0.1 mouseup 1");
        LevelPlay::swipe(from, to);
        wait(4);
        ASSERT_EQ(LevelPlay::gm().moves, 1);
        EXPECT_TRUE(comesToLookLikeTheTwin(movesCounter())) << "the swap was not counted";
    }

    std::string gameCommand(const std::string& environment) const {
        return fmt::format("env -u WAYLAND_DISPLAY DISPLAY={} {} {}", display_, environment,
                           builtProgram("crumbleton"));
    }

private:
    struct Patch {
        Bounds area;
        /// By how much a channel may differ on average, from 0 to 1.
        float tolerance;
    };

    static Patch movesCounter() {
        return {Camera::main()->worldToScreen().around(WinningConditions::obj->movesText->bounds()), 0.01f};
    }

    static std::string onDisplay(Vec2 point) {
        return fmt::format("{:.0f} {:.0f}", point.x, displayHeight - margin - point.y);
    }

    void pointer(const std::string& moves) const {
        EXPECT_EQ(runCommand(fmt::format("DISPLAY={} xdotool {}", display_, moves)).status, 0);
    }

    /// Goes on pressing for as long as the button is there, since it may be seen before it takes a press.
    bool press(const std::string& button) {
        const Vec2 point = Player::until(button);
        wait(1.5f);
        const Patch face{{point, {40, 30}}, 0.12f};
        if (!comesToLookLikeTheTwin(face)) return false;
        for (int presses = 0; looksLikeTheTwin(face); ++presses) {
            if (presses == 10) return false;
            pointer("mousemove " + onDisplay(point) + " click 1 sleep 2");
        }
        Player::tapAt(point);
        return true;
    }

    bool comesToLookLikeTheTwin(const Patch& patch) {
        twin_.drawStill();
        for (int looks = 0; looks < 600; ++looks, std::this_thread::sleep_for(std::chrono::milliseconds(100)))
            if (looksLikeTheTwin(patch)) return true;
        return false;
    }

    bool looksLikeTheTwin(const Patch& patch) const {
        // The server keeps its pixels at the end of this file, as blue, green, red and a spare byte.
        const std::string file = Files::read(Device::dataFolder() + "/Xvfb_screen0").value_or("");
        const std::string_view pixels = std::string_view(file).substr(file.size() - 4 * displayWidth * displayHeight);
        const glm::ivec2 min = patch.area.min(), max = patch.area.max();
        float difference = 0;
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) {
                const Colour wanted = twin_.pixel(x, y);
                std::size_t at = 4 * ((displayHeight - margin - 1 - y) * displayWidth + x);
                for (const float channel : {wanted.b, wanted.g, wanted.r})
                    difference += std::abs(channel - static_cast<unsigned char>(pixels[at++]) / 255.f);
            }
        }
        return difference < 3 * patch.tolerance * patch.area.size.x * patch.area.size.y;
    }

    BackgroundProgram server_{fmt::format("Xvfb -displayfd 1 -screen 0 {}x{}x24 -fbdir {} 2>/dev/null", displayWidth,
                                          displayHeight, Device::dataFolder())};
    std::string display_ = ":" + server_.readLine();
    Offscreen twin_;
};

TEST_F(SlowWindow, PlaysFromTheMenuToAFirstMatchWithoutASoundDevice) {
    BackgroundProgram game(gameCommand("SDL_AUDIODRIVER=none XDG_DATA_HOME=" + Device::dataFolder()));
    playToAFirstMatch();
    const ProgramResult result = game.stop();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "");
    EXPECT_TRUE(Files::exists(Device::dataFolder() + "/crumbleton/prefs.db"));
}

TEST_F(SlowWindow, PlaysWithSoundAndOneWarningAndNoticeWhenNothingCanBeSaved) {
    BackgroundProgram game(gameCommand("SDL_AUDIODRIVER=dummy XDG_DATA_HOME=/dev/null"));
    Prefs::open("/dev/null/crumbleton/prefs.db");  // so that the twin shows the same notice
    playToAFirstMatch(/*notice=*/true);
    EXPECT_THAT(game.stop().output, testing::MatchesRegex("warning: Cannot save[^\n]*\n"));
}

TEST(NoDisplay, EndsWithOneClearLine) {
    const ProgramResult result = runCommand("env -u DISPLAY WAYLAND_DISPLAY=none " + builtProgram("crumbleton"));
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, testing::MatchesRegex("error: Crumbleton needs a display[^\n]*\n"));
}

}  // namespace
