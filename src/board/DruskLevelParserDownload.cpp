/*
 * Fetches a newer level file and lets it replace the cached copy only if every level and challenge
 * it declares can be built. DownloadXML hands the web service the check, the progress callback and
 * Completed. Completed merely raises a flag, and update then loads the saved file through
 * loadXmlData, which puts it through faultOf once more.
 */
#include "Settings.h"
#include "board/DruskLevelParserXML.h"
#include "board/LevelReader.h"
#include "metagame/LoadThisLevel.h"
#include "platform/GameTime.h"
#include "platform/Log.h"
#include "services/StoreManager.h"

const std::string DruskLevelParserXML::DOWNLOAD_XML_URL =
    *Settings::fileServerAddress ? std::string(Settings::fileServerAddress) + "/crumbletonnewlevels.xml" : "";

void DruskLevelParserXML::DownloadXML(const std::string& address) {
    if (!mee) return;
    downloadBegan = GameTime::now();
    DownLoadSpeed.clear();
    Web::download(*mee, {.address = address,
                         .file = StoreManager::APP_PERSISTENT_PATH,
                         .isUsable = isPlayable,
                         .onProgress = ProgressChanged,
                         .onDone = [](const WebResponse& response) { mee->Completed(response); }});
}

void DruskLevelParserXML::ProgressChanged(DownloadProgress progress) {
    constexpr double kilo = 1024;
    // At least one frame's time, so that progress reported at once does not divide by zero.
    const double elapsed = std::max<double>(GameTime::now() - downloadBegan, GameTime::frameTime);
    const double speed = static_cast<double>(progress.received) / kilo / elapsed;
    downloadData = progress.percent();
    // 3145728 bytes in 2 seconds make 1536 kb/s, which is shown as 1.50 mb/s.
    DownLoadSpeed = speed < kilo ? fmt::format("{:.2f} kb/s", speed) : fmt::format("{:.2f} mb/s", speed / kilo);
}

bool DruskLevelParserXML::isPlayable(const std::string& text) {
    const auto root = XmlElement::parse(text);
    return root && faultOf(*root).empty();
}

std::string DruskLevelParserXML::faultOf(const XmlElement& root) {
    const auto counts = readCounts(root);
    if (!counts) return "it is no level file";
    const auto faultOfLevel = [&](int number) -> std::string {
        try {
            // Starts from an empty record, so that a trial read leaves the shared one alone.
            LevelReader level(root, {});
            level.getMyLevelDataByIndex(number);
            level.readBoard();
            return {};
        } catch (const BadLevel& fault) {
            return fault.what();
        }
    };
    for (int level = 1; level <= counts->levels; ++level)
        if (const std::string fault = faultOfLevel(level); !fault.empty())
            return fmt::format("level {} cannot be built: {}", level, fault);
    // Challenge 3 is read as number 1002, the offset being 999.
    for (int challenge = 1; challenge <= counts->challenges; ++challenge)
        if (const std::string fault = faultOfLevel(LoadThisLevel::challengeOffset + challenge); !fault.empty())
            return fmt::format("challenge {} cannot be built: {}", challenge, fault);
    return {};
}

void DruskLevelParserXML::Completed(const WebResponse& response) {
    DownLoadSpeed.clear();
    // Cleared on failure as well, so that no stale progress remains.
    downloadData = 0;
    if (!response.ok()) return Log::warn("The level file was not downloaded: {}", response.error);
    isXmlDownloaded = true;
    Log::warn("Download Completed in callback");
}

void DruskLevelParserXML::update() {
    // The exchange lowers the flag before loading, so each finished download is loaded once.
    if (std::exchange(isXmlDownloaded, false)) loadXmlData();
}
