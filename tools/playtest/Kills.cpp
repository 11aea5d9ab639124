/*
 * Checks that a sudden kill costs the player nothing. For each seed the same game is played twice
 * in processes of its own: once to the end, noting the store's digest and the coins frame by
 * frame, and once with a timer that kills it at a chosen frame. The two report through a Diary in
 * shared memory. checkRemains() then opens the killed game's store, compares it with the notes and
 * launches the game on it.
 */
#include "playtest/Kills.h"

#include <fmt/core.h>
#include <sys/mman.h>

#include <csignal>
#include <ctime>
#include <iostream>

#include "metagame/Spinit.h"
#include "platform/Device.h"
#include "platform/GameTime.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "playtest/Ledger.h"
#include "playtest/Monkey.h"
#include "playtest/Sandbox.h"
#include "playtest/Workers.h"
#include "services/StoreManager.h"

namespace {

constexpr int minutes = 3;
constexpr int frameCount = minutes * 60 * GameTime::framesPerSecond;
constexpr int firstFrame = 2;
constexpr int lastFrame = frameCount * 9 / 10;  // so that the game is still running when the signal comes
// 0.3 milliseconds, a small part of a frame, so the signal strikes soon after the frame at which
// the timer was set.
constexpr long longestFuseNanoseconds = 300'000;

/// What the two games write down for the process that started them.
struct Diary {
    struct Frame {
        std::size_t store;
        int coins;
    };
    // Indexed by frame number; frames that were never noted stay zero, as the mapping starts out
    // zeroed.
    Frame undisturbed[frameCount];
    std::int64_t lastWholeFrame;  ///< Of the game that is killed.
};

std::size_t digestOfStore() {
    std::size_t digest = 0;
    // The result depends on the order of the entries as well as on their contents. It is only
    // compared between processes of this same program.
    for (const auto& [key, value] : Prefs::all())
        digest = (digest * 31 + std::hash<std::string>()(key)) * 31 + std::hash<Prefs::Value>()(value);
    return digest;
}

/// False when the game did not live to its end.
bool playInOwnProcess(const SandboxOptions& options, const std::function<void()>& watcher) {
    const auto play = [&](int) {
        Sandbox game(options);
        // Both games get the same seed and the same invented save, so they go the same way frame
        // by frame until the kill.
        Monkey monkey(game, options.seed);
        monkey.inventSave();
        monkey.watcher = watcher;
        monkey.play(minutes);
        return std::string();
    };
    bool ended = false;
    runInProcesses(1, play, [&](int, const auto& answer) { ended = answer.has_value(); });
    return ended;
}

// SIGKILL cannot be caught, so nothing is flushed or closed on the way out. The timer fires once,
// as no interval is set. The time must be above zero, because zero would leave the timer unarmed.
void killMeIn(long nanoseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec fuse{.it_value = {.tv_nsec = nanoseconds}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &fuse, nullptr) != 0)
        throw PlaytestFailure("cannot set a timer");
}

std::vector<int> framesWithDeals(const Diary& diary) {
    std::vector<int> frames;
    // Begins one frame after firstFrame because each frame is compared with the one before. With
    // 50 coins at frame 120 and 40 at 121, the deal is at 121.
    for (int frame = firstFrame + 1; frame < lastFrame; ++frame)
        if (diary.undisturbed[frame].coins != diary.undisturbed[frame - 1].coins) frames.push_back(frame);
    return frames;
}

void checkRemains(const std::string& saves, const Diary& diary) {
    Sandbox game({.dataFolder = saves});
    if (Files::exists(saves + Prefs::fileName + ".damaged-1")) throw PlaytestFailure("the store was damaged");
    const Diary::Frame* last = &diary.undisturbed[diary.lastWholeFrame];
    // If 500 was the last whole frame, the kill came during 501, whose changes are either all in
    // the store or all absent. A digest that fits neither means that a frame was saved in part.
    if (digestOfStore() != last[0].store && digestOfStore() != last[1].store)
        throw PlaytestFailure(fmt::format("the store is not that of frame {} or the next", diary.lastWholeFrame));

    // Worked out before the launch, which may pay the debt. With 200 coins and 50 owed, the map
    // must show 250 and the debt must be gone, so that it cannot be paid again.
    const int due = Prefs::getInt(StoreManager::KEY_COINS) + Prefs::getInt(Spinit::winningsOwedKey);
    Sandbox::launchGame();
    Monkey(game, 0).goToMap();
    if (Ledger::now().coins != due || Prefs::has(Spinit::winningsOwedKey))
        throw PlaytestFailure("the wheel's winnings were not paid");
    game.checkLog();
}

/// Answers whether the kill was aimed at a deal.
bool killOneGame(std::uint64_t seed) {
    // The saves lie in this sandbox's data folder, so it has to last until they have been checked.
    const Sandbox scratch;
    const std::string saves = Device::dataFolder() + "/saves";
    // Shared, so that the parent sees what its children write, even after a kill. Ordinary memory
    // would be a separate copy in each process.
    void* shared = mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw PlaytestFailure("cannot share memory");
    Diary& diary = *static_cast<Diary*>(shared);

    const auto keepDiary = [&] {
        // The game may run on past the last frame that the diary has room for.
        if (GameTime::frame() < frameCount)
            diary.undisturbed[GameTime::frame()] = {digestOfStore(), Prefs::getInt(StoreManager::KEY_COINS)};
    };
    if (!playInOwnProcess({.seed = seed}, keepDiary)) throw PlaytestFailure("the undisturbed game failed");

    std::mt19937_64 dice(seed);
    const std::vector<int> deals = framesWithDeals(diary);
    const bool isAimed = seed % 2 == 0 && !deals.empty();
    // An aimed kill is set one frame early: for a deal at 121 the timer starts at the end of 120
    // and goes off during 121. Odd seeds, and games without a deal, take any frame from firstFrame
    // up to but not including lastFrame.
    const int frame = isAimed ? deals[dice() % deals.size()] - 1 : firstFrame + dice() % (lastFrame - firstFrame);
    const auto awaitDoom = [&] {
        // Written before the timer is set, so it is right however soon the signal comes.
        diary.lastWholeFrame = GameTime::frame();
        if (GameTime::frame() == frame) killMeIn(1 + static_cast<long>(dice() % longestFuseNanoseconds));
    };
    // Living to the end means that the kill missed; stopping before the chosen frame means that
    // the game died of something else.
    if (playInOwnProcess({.dataFolder = saves, .seed = seed}, awaitDoom) || diary.lastWholeFrame < frame)
        throw PlaytestFailure("the game did not end by the kill");

    checkRemains(saves, diary);
    return isAimed;
}

}  // namespace

void killGames(std::uint64_t seed, int times) {
    int failures = 0, aimed = 0;
    // An empty text is still an answer and stands for a kill that was not aimed. Only a missing
    // answer is a failure.
    const auto kill = [&](int game) { return std::string(killOneGame(seed + game) ? "aimed" : ""); };
    runInProcesses(times, kill, [&](int game, const auto& answer) {
        aimed += answer == "aimed";
        if (answer) return;
        ++failures;
        std::cerr << fmt::format("playtest: the kill failed with --seed {}\n", seed + game);
    });
    if (failures > 0) throw PlaytestFailure(fmt::format("{} kills failed", failures));
    std::cout << fmt::format("{} games were killed, {} of them amid a deal, and nothing was lost\n", times, aimed);
}
