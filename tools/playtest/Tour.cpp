/*
 * Plays each script of the tour in a process of its own, with a new sandbox, and gathers the names
 * of those that fail. A failing script does not stop the others; the exception comes after all
 * have been reported.
 */
#include "playtest/Tour.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/Device.h"
#include "platform/Resources.h"
#include "playtest/Sandbox.h"
#include "playtest/Script.h"
#include "playtest/Workers.h"

namespace fs = std::filesystem;

void takeTour(const SandboxOptions& sandbox, const std::string& folder) {
    std::vector<fs::path> scripts{fs::directory_iterator(Resources::path("tour")), {}};
    std::erase_if(scripts, [](const fs::path& file) { return file.extension() != ".play"; });
    // Directories are listed in no fixed order. Sorting ties job numbers, and so the order in
    // which failures are named, to the file names.
    std::ranges::sort(scripts);
    fs::create_directories(folder);

    const auto play = [&](int job) {
        // Changes the worker process only. Relative picture names in a script then lead into
        // `folder`.
        fs::current_path(folder);
        Sandbox game({.seed = sandbox.seed, .windowSize = sandbox.windowSize});
        // A leg may bring levels of its own, and is then safe from any retuning of the game's.
        if (const fs::path levels = fs::path(scripts[job]).replace_extension(".xml"); fs::exists(levels))
            fs::copy_file(levels, Device::dataFolder() + "/chocodata.xml");
        std::ifstream script(scripts[job]);
        runScript(script, game);
        return std::string();
    };
    std::string failed;
    runInProcesses(static_cast<int>(scripts.size()), play, [&](int job, const auto& answer) {
        if (!answer) failed += " " + scripts[job].filename().string();
    });
    if (!failed.empty()) throw PlaytestFailure("these legs of the tour failed:" + failed);
}
