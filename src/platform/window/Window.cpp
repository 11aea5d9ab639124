/*
 * Runs the game in a desktop window through SDL. runInWindow looks for a display, play opens the
 * window, canvas, speaker and saved state and loads the first scene, and GameWindow::run loops
 * until the game wants to quit. Each round passes on input, runs as many game steps as the clock
 * calls for and draws at most one frame, so the game's speed is not tied to the drawing. What play
 * opened is closed again before SDL itself shuts down.
 */
#include "platform/window/Window.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

#include "platform/Device.h"
#include "platform/GameTime.h"
#include "platform/Log.h"
#include "platform/audio/Speaker.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Painter.h"
#include "platform/render/Picture.h"
#include "platform/render/Screen.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto stepTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / GameTime::framesPerSecond;
/// After a longer stall the game goes on from where it was instead of racing to catch up.
constexpr int mostStepsAtOnce = 8;
constexpr int iconSize = 128;

/// The display and sound libraries print their search for a device straight to the terminal. This hides it.
class HushedTerminal final {
public:
    // Works on the file descriptor, so C libraries fall silent too. Anything else written to
    // stderr meanwhile is lost as well, so keep its life short.
    HushedTerminal() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~HushedTerminal() {
        dup2(terminal_, STDERR_FILENO);
        close(terminal_);
    }

private:
    // Initialised before the constructor's body runs, so it holds the real stderr and not
    // /dev/null.
    int terminal_ = dup(STDERR_FILENO);
};

bool openDisplay() {
    const HushedTerminal hush;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // Finding no display, the library falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Setting SDL_VIDEODRIVER counts as asking for that driver, even one that shows nothing.
    return std::getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

SDL_Window* createWindow() {
    constexpr int roomForTitleBar = 48;
    int height = Screen::referenceHeight;
    // With a usable height of 1000 the window is at most 952 high, and its width follows in the
    // reference proportions.
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0)
        height = std::min(height, usable.h - roomForTitleBar);
    SDL_Window* window = SDL_CreateWindow(Device::productName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          height * Screen::referenceWidth / Screen::referenceHeight, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) SDL_SetWindowMinimumSize(window, Screen::referenceWidth / 3, Screen::referenceHeight / 3);
    return window;
}

/// The open window: it hands the player's input to the game, steps it in time with the clock, and shows it.
class GameWindow final {
public:
    GameWindow(SDL_Window* window, Canvas& canvas) : window_(window), canvas_(canvas) {}

    void setIcon(const char* pictureName) const {
        if (const Picture* picture = Picture::find(pictureName))
            SDL_SetWindowIcon(window_, picture->rasterise(iconSize, iconSize).handle());
    }

    void run() {
        auto nextStep = SteadyClock::now();
        while (!MainLoop::wantsToQuit()) {
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            const glm::ivec2 size = canvas_.begin();
            Screen::fitInto(size.x, size.y);

            // After a long stall this moves the due time up to eight step times behind the clock
            // and forgets the rest.
            nextStep = std::max(nextStep, SteadyClock::now() - mostStepsAtOnce * stepTime);
            // The clock is read once, so steps that are slow themselves cannot keep this loop
            // going.
            for (const auto now = SteadyClock::now(); nextStep <= now; nextStep += stepTime) MainLoop::step();

            const bool isSeen = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
            if (isSeen) {
                painter_.drawFrame();
                canvas_.present();
            }
            // Out of sight, it wakes four step times late and makes up five steps at once, which
            // stays within the backlog allowed above.
            std::this_thread::sleep_until(isSeen ? nextStep : nextStep + mostStepsAtOnce / 2 * stepTime);
        }
    }

private:
    Vec2 onScreen(int x, int y) const {
        glm::ivec2 points;  // fewer than the pixels on a dense display
        SDL_GetWindowSize(window_, &points.x, &points.y);
        // SDL counts y down from the top, the game up from the bottom. In a window of 400 by 800
        // points with a windowSize() of 800 by 1600, a click at (100, 200) becomes (200, 1200)
        // before the corner is taken off.
        return Vec2{x, points.y - y} * Screen::windowSize() / Vec2{points} - Screen::corner();
    }

    // The library reports the first finger as the mouse, too.
    void handle(const SDL_Event& event) const {
        // The event is a union, so this means something only in the two button cases, which alone
        // read it.
        const bool isLeftButton = event.button.button == SDL_BUTTON_LEFT;
        switch (event.type) {
            case SDL_QUIT: MainLoop::quit(); break;
            case SDL_MOUSEMOTION: InputFeed::pointerMoved(onScreen(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
                if (isLeftButton) InputFeed::pointerDown(onScreen(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (isLeftButton) InputFeed::pointerUp(onScreen(event.button.x, event.button.y));
                // A lifted finger hovers nowhere, so the pointer leaves, but only after its
                // release has been passed on.
                if (event.button.which == SDL_TOUCH_MOUSEID) InputFeed::pointerLeft();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_LEAVE) InputFeed::pointerLeft();
                break;
            case SDL_KEYDOWN: InputFeed::keyDown(SDL_GetKeyName(event.key.keysym.sym)); break;
            case SDL_KEYUP: InputFeed::keyUp(SDL_GetKeyName(event.key.keysym.sym)); break;
            default: break;
        }
    }

    SDL_Window* window_;
    Canvas& canvas_;
    // Built from canvas_, so it must be declared after it.
    Painter painter_{canvas_};
};

void openSpeakerQuietly() {
    const HushedTerminal hush;
    Speaker::open();
}

int play(const char* firstScene, const char* iconPicture) {
    // Declared before the canvas, so that the canvas is destroyed first, while its window still
    // exists.
    const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> handle(createWindow(), SDL_DestroyWindow);
    const std::unique_ptr<Canvas> canvas = handle ? Canvas::forWindow(handle.get()) : nullptr;
    if (!canvas) {
        Log::error("{} cannot open its window: {}", Device::productName, SDL_GetError());
        return EXIT_FAILURE;
    }
    GameWindow window(handle.get(), *canvas);
    window.setIcon(iconPicture);
    openSpeakerQuietly();
    Prefs::open(Device::dataFolder() + Prefs::fileName);

    Scenes::load(firstScene);
    window.run();

    // Closes in the reverse order of opening, with the saved state and the speaker still open
    // while the game shuts down.
    MainLoop::shutDown();
    Prefs::close();
    Speaker::close();
    return EXIT_SUCCESS;
}

}  // namespace

int runInWindow(const char* firstScene, const char* iconPicture) {
    if (!openDisplay()) {
        Log::error("{} needs a display to open its window on, and found none", Device::productName);
        return EXIT_FAILURE;
    }
    // The window and canvas are local to play and gone when it returns, so SDL_Quit comes after
    // them.
    const int status = play(firstScene, iconPicture);
    SDL_Quit();
    return status;
}
