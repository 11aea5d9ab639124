/*
 * Registers the shared options and the subcommands, then lets the parser fill the options and
 * start the command that was asked for. Nothing is played while the add functions run: they only
 * leave callbacks behind, which fire inside `app.parse`, after the options have been read. So one
 * SandboxOptions in `main` is captured by reference and must outlive the parse, and settings that
 * belong to a single command are static locals, still there once its add function has returned.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "playtest/Bench.h"
#include "playtest/Fuzz.h"
#include "playtest/Kills.h"
#include "playtest/Levels.h"
#include "playtest/Monkey.h"
#include "playtest/Sandbox.h"
#include "playtest/Script.h"
#include "playtest/Tour.h"
#include "playtest/Workers.h"

namespace {

void addSandboxOptions(CLI::App& app, SandboxOptions& options) {
    app.add_option("--data", options.dataFolder, "The app's data folder (default: a temporary one)");
    app.add_option("--seed", options.seed, "The seed of the random source");
    // Reads number, character, number: 540x960 gives 540, 'x' and 960, while 540*960 fails on the
    // character and 0x960 on the width. The error is a `CLI::ParseError`, so it is reported like
    // any other mistake on the command line.
    app.add_option_function<std::string>(
        "--size",
        [&options](const std::string& text) {
            glm::ivec2& size = options.windowSize;
            char by = 0;
            if (!(std::istringstream(text) >> size.x >> by >> size.y) || by != 'x' || size.x < 1 || size.y < 1)
                throw CLI::ValidationError("--size", "is written like 540x960");
        },
        "The window's size, as WxH");
}

void addRun(CLI::App& app, const SandboxOptions& options) {
    static std::string path;
    CLI::App& command = *app.add_subcommand("run", "Play a script");
    command.add_option("SCRIPT", path, "A file, or - for standard input")->required();
    command.callback([&options] {
        std::ifstream file(path);
        // For "-" the file stream is never read, so its failure to open does not matter. Other
        // paths are checked before a sandbox is built.
        if (path != "-" && !file) throw PlaytestFailure("cannot read " + path);
        Sandbox sandbox(options);
        runScript(path == "-" ? std::cin : file, sandbox);
    });
}

void addLevels(CLI::App& app, const SandboxOptions& sandbox) {
    static LevelsOptions options;
    CLI::App& command = *app.add_subcommand("levels", "Let the bot play each level");
    command.add_option("--tries", options.tries, "Games on each level")->check(CLI::PositiveNumber);
    command.add_flag("--details", options.details, "Also print shuffles, lengths, scores and spare moves or seconds");
    // FIRST alone is refused, as it needs LAST. With neither, the defaults of LevelsOptions hold.
    // By this numbering challenge 1 is level 1000.
    CLI::Option* first = command.add_option("FIRST", options.first, "The first level; challenge k is 999 + k");
    first->needs(command.add_option("LAST", options.last, "The last level"));
    command.callback([&sandbox] { playLevels(sandbox, options); });
}

void addWins(CLI::App& app, const SandboxOptions& sandbox) {
    static std::string path;
    static bool record = false;
    CLI::App& command = *app.add_subcommand("wins", "Win each level once, on a recorded seed");
    command.add_flag("--record", record, "Find the seeds and write the file");
    command.add_option("FILE", path, "A level and a seed on each line")->required();
    // The flag decides whether FILE is output or input, so the parser cannot demand that it
    // already exists.
    command.callback([&sandbox] { (record ? recordWins : replayWins)(sandbox, path); });
}

void addMonkey(CLI::App& app, const SandboxOptions& sandbox) {
    static int minutes = 10;
    CLI::App& command = *app.add_subcommand("monkey", "Press, drag and wait at random");
    command.add_option("--minutes", minutes, "Of game time")->check(CLI::PositiveNumber);
    static bool details = false;
    command.add_flag("--details", details, "Also print the scenes, buttons, levels and purchases that were met");
    command.callback([&sandbox] { releaseMonkeys(sandbox, minutes, details); });
}

void addKills(CLI::App& app, const SandboxOptions& sandbox) {
    static int times = 200;
    CLI::App& command = *app.add_subcommand("kills", "Kill the game in mid-play and check what it has saved");
    command.add_option("--times", times, "Games to kill")->check(CLI::PositiveNumber);
    // Only the seed is passed on, so `--data` and `--size` have no effect on this command.
    command.callback([&sandbox] { killGames(sandbox.seed, times); });
}

void addFuzz(CLI::App& app, const SandboxOptions& sandbox) {
    static std::string target;
    static int rounds = 10;
    CLI::App& command = *app.add_subcommand("fuzz", "Feed the game damaged input");
    command.add_option("TARGET", target, "levels, values, store, requests or answers")->required();
    command.add_option("--rounds", rounds, "Round n has the seed + n")->check(CLI::PositiveNumber);
    // The parser accepts any word as TARGET; telling the targets apart is left to `fuzz`.
    command.callback([&sandbox] { fuzz(target, sandbox.seed, rounds); });
}

void addTour(CLI::App& app, const SandboxOptions& sandbox) {
    static std::string folder;
    CLI::App& command = *app.add_subcommand("tour", "Take a picture of every scene, page and pop-up");
    command.add_option("DIR", folder, "Where the pictures go")->required();
    command.callback([&sandbox] { takeTour(sandbox, folder); });
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Plays the real game without a window, on a simulated clock.");
    // Subcommands inherit `fallthrough` when they are created, so this must come before the add
    // functions. It allows shared options after the command's name, as in `monkey --seed 7`.
    app.require_subcommand(1)->fallthrough();
    SandboxOptions options;
    addSandboxOptions(app, options);
    // Runs during parsing and before the command's callback, so the limit is set by the time work
    // starts. The check comes first: 0 never reaches `limitProcesses`.
    app.add_option_function<int>("--jobs", limitProcesses, "Processes at once (default: one for each core)")
        ->check(CLI::PositiveNumber);
    addRun(app, options);
    addLevels(app, options);
    addWins(app, options);
    addMonkey(app, options);
    addKills(app, options);
    addFuzz(app, options);
    addTour(app, options);
    app.add_subcommand("bench", "Measure speed and memory")->callback([&options] { runBench(options); });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here as an exception, with code 0. The library's other
        // codes, such as 105 for a failed validation, all become EXIT_FAILURE.
        return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
