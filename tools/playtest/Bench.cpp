/*
 * Launches the game in a sandbox and prints timings and memory figures for two stretches of play.
 * In the first, a watcher installed through Player draws and times the frames while a script goes
 * through the menu, the map and one level. In the second, the bot plays many levels in a row with
 * hardly a frame drawn, which shows the speed of the game's own logic and the growth of the heap.
 * The watcher must be gone before the second stretch begins, and the timer's scope sees to that.
 */
#include "playtest/Bench.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "board/BoardPanel.h"
#include "board/GameManager.h"
#include "metagame/LController.h"
#include "platform/GameTime.h"
#include "platform/render/Offscreen.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "playtest/Bot.h"
#include "playtest/LevelPlay.h"
#include "playtest/Levels.h"
#include "playtest/Player.h"
#include "playtest/Sandbox.h"

namespace {

constexpr int drawnLevel = 61;  // of the full size, with obstacles and without a tutorial
constexpr int levelsInARow = 100;
constexpr double frameBudget = 8;
/// A frame that takes longer misses a refresh of a 60 Hz display.
constexpr double refresh = 16.7;

class Stopwatch final {
public:
    /// The milliseconds since the last lap.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        // The exchange makes laps adjoin: reading one starts the next from the same instant, so no
        // time is lost between them.
        return std::chrono::duration<double, std::milli>(now - std::exchange(start_, now)).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Draws every frame and keeps the time it took, step included. Like the window it then sleeps until the next is due,
/// which is when the pictures that are about to scroll in get rasterised.
class FrameTimer final {
public:
    // The watcher refers to this object and to the canvas, so both must stay in place until the
    // destructor takes it out.
    explicit FrameTimer(Offscreen& canvas) {
        Player::setWatcher([this, &canvas] {
            canvas.drawFrame();
            const double time = watch_.lap();
            // The exchange hands back the old name, and the comparison then reads the new one. A
            // frame in which the scene changed is printed by itself and kept out of the
            // statistics, where loading would distort the worst case.
            if (std::exchange(scene_, Scenes::currentName()) == scene_)
                times_.push_back(time);
            else
                fmt::print("change to {:<22}{:7.1f} ms\n", scene_, time);
            // A frame that overran gives a negative duration, for which the sleep returns at once.
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000 * GameTime::frameTime - time));
            // Drops the time slept, so that the next lap holds just the step and the drawing.
            watch_.lap();
        });
    }
    ~FrameTimer() { Player::setWatcher({}); }

    /// Sums up the frames since the last report.
    void report(const char* what) {
        allTimes_.insert(allTimes_.end(), times_.begin(), times_.end());
        print(what, std::exchange(times_, {}));
    }
    void reportAll() const { print("all", allTimes_); }

private:
    // Takes a copy because it sorts. There must be at least one time, as elements are read without
    // a check.
    static void print(const char* what, std::vector<double> times) {
        std::ranges::sort(times);
        const auto within = [&](double limit) { return std::ranges::upper_bound(times, limit) - times.begin(); };
        // Of 200 sorted times, the median is the one at index 100, and the figure for 99 of 100 is
        // the one at index 198, the second longest.
        fmt::print(
            "frames: {:<24}{:7.1f} ms median, {:.1f} at 99 of 100, {:.1f} at worst; {} of {} within {} ms, {} "
            "over {} ms\n",
            what, times[times.size() / 2], times[times.size() * 99 / 100], times.back(), within(frameBudget),
            times.size(), frameBudget, std::ssize(times) - within(refresh), refresh);
    }

    Stopwatch watch_;
    std::string scene_ = Scenes::currentName();
    std::vector<double> times_, allTimes_;
};

void scrollAlongTheMap() {
    const Vec2 right = Screen::size() * Vec2{0.9f, 0.3f}, left = Screen::size() * Vec2{0.1f, 0.3f};
    for (int flick = 0; flick < 12; ++flick) {
        Player::drag(right, left, 25);
        Player::wait(0.4f);
    }
}

void setOffTheWholeBoardWave() {
    GameManager& gm = LevelPlay::gm();
    const auto isOpen = [](const Board& cell) {
        return cell.isFilled() && cell.panel->pnd == cell.gm->panelTypes[PanelCode::Basic];
    };
    for (Board& cell : gm.board) {
        if (cell.arrayRef.x < gm.boardWidth / 2 || !isOpen(cell) || !cell.top || !isOpen(*cell.top)) continue;
        for (Board* half : {&cell, cell.top})
            half->convertToSpecialNoDestroy(gm.pieceTypes[PieceCode::ColourClearer], 0);
        Player::wait(1);
        LevelPlay::swipe(cell.arrayRef, cell.top->arrayRef);
        Player::wait(4);
        return;
    }
    throw PlaytestFailure("the level has no room for two colour clearers");
}

void measureDrawnPlay(Offscreen& canvas) {
    FrameTimer timer(canvas);
    Player::wait(5);
    Player::tap("Menu_Play");
    std::ignore = Player::waitUntil([] { return Scenes::currentName() == "LevelSelection"; });
    timer.report("menu");

    Player::wait(3);
    scrollAlongTheMap();
    timer.report("scrolling map");

    enterLevel(drawnLevel);
    Player::wait(1);
    LevelPlay::settle();
    timer.report("level start");
    setOffTheWholeBoardWave();
    timer.report("whole-board wave");
    Bot::play();
    Player::wait(5);
    timer.report("level and its end");
    timer.reportAll();
}

double heapMebibytes() {
    // Blocks that the allocator maps apart are missing from uordblks and counted in hblkhd, so it
    // takes both to get what is allocated now.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void measureLongPlay(Offscreen& canvas) {
    // Readings are taken on the map, so that they compare like with like and show what finished
    // levels left behind.
    const auto heapOnTheMap = [&] {
        Scenes::load("LevelSelection");
        Player::wait(1);
        canvas.drawFrame();
        return heapMebibytes();
    };
    double played = 0, spent = 0;
    for (int count = 1; count <= levelsInARow; ++count) {
        const double start = GameTime::now();
        Stopwatch watch;
        // Starts again at level 1 after the last one: with 60 levels, count 61 would give 1 + 60 %
        // 60 = 1.
        enterLevel(1 + (count - 1) % LController::totallevels);
        Bot::play();
        played += GameTime::now() - start;
        // Read before the frame is drawn, so that neither drawing nor the heap readings count in
        // the ratio.
        spent += watch.lap() / 1000;
        canvas.drawFrame();
        if (count % (levelsInARow / 4) == 0)
            fmt::print("heap after {:>3} levels           {:7.1f} MiB\n", count, heapOnTheMap());
    }
    fmt::print("undrawn play                    {:7.0f} times real time\n", played / spent);
}

}  // namespace

void runBench(const SandboxOptions& options) {
    // Starts before the sandbox exists, so the time to the first picture includes setting that up.
    Stopwatch watch;
    Sandbox sandbox(options);
    Prefs::setInt("Hintkey", 0);
    Offscreen canvas;
    Sandbox::launchGame();
    canvas.drawFrame();
    fmt::print("first picture                   {:7.1f} ms\n", watch.lap());

    measureDrawnPlay(canvas);
    measureLongPlay(canvas);
    sandbox.checkLog();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in KiB. It covers the whole process, both stretches included.
    fmt::print("most memory in use              {:7.1f} MiB\n", static_cast<double>(usage.ru_maxrss) / 1024);
}
