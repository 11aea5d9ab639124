#include "Settings.h"
#include "board/DruskLevelParserXML.h"
#include "board/LevelReader.h"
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
    const double elapsed = std::max<double>(GameTime::now() - downloadBegan, GameTime::frameTime);
    const double speed = static_cast<double>(progress.received) / kilo / elapsed;
    downloadData = progress.percent();
    DownLoadSpeed = speed < kilo ? fmt::format("{:.2f} kb/s", speed) : fmt::format("{:.2f} mb/s", speed / kilo);
}

bool DruskLevelParserXML::isPlayable(const std::string& text) {
    const auto root = XmlElement::parse(text);
    const auto counts = root ? readCounts(*root) : std::nullopt;
    if (!counts) return false;
    try {
        for (int number = 1; number <= counts->levels; ++number) {
            LevelReader level(*root, {});
            level.getMyLevelDataByIndex(number);
            level.readBoard();
        }
    } catch (const BadLevel&) {
        return false;
    }
    return true;
}

void DruskLevelParserXML::Completed(const WebResponse& response) {
    DownLoadSpeed.clear();
    downloadData = 0;
    if (!response.ok()) return Log::warn("The level file was not downloaded: {}", response.error);
    isXmlDownloaded = true;
    Log::warn("Download Completed in callback");
}

void DruskLevelParserXML::update() {
    if (std::exchange(isXmlDownloaded, false)) loadXmlData();
}
