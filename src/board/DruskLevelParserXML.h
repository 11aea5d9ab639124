#pragma once

#include <optional>
#include <string>

#include "board/LevelVO.h"
#include "platform/net/Web.h"
#include "platform/scene/Component.h"
#include "platform/storage/Xml.h"

/// Reads the level file when the app starts, and from then on turns one level at a time into the shared level record
/// and its board rows. A cached copy in the data folder wins over the built-in one, so nothing in the file is trusted.
class DruskLevelParserXML final : public Component {
public:
    static inline Ref<DruskLevelParserXML> mee;
    static inline int currentLevel = 0;  ///< From 1 on the map; 999 + k for challenge k.
    static inline LevelVO currentLevelVo;
    static inline std::optional<XmlElement> xmlDoc;
    static inline bool GameIsReadyToplay = false;   ///< A level file is loaded.
    static inline bool Dummies_ShowHelp = true;     ///< Cleared by the tutorial's skip button.
    static inline bool isanimalRescueGame = false;  ///< Cleared once the animal is rescued.

    /// Reads level `LoadThisLevel::lvlnum`, whatever number is passed, into the record and returns its board rows.
    /// When it cannot be built, one error is logged, the record stays as it was and the four lists are empty.
    static BoardRows getMyBoardColumnsData(int levelNumber = 0);

    /// Shows a notice on the scene's "messageTxt", if it has one, for a few seconds.
    static void showMessage(const std::string& str);
    static void hidemsg();

    /// Saves the XML text `oldfile` at the path `newfile`. Text that is not XML leaves the file alone.
    static void CopyXmlDocument(const std::string& oldfile, const std::string& newfile);

    void ReadXML() { loadXmlData(); }

    // Fetching a newer level file: DruskLevelParserDownload.cpp.
    static const std::string DOWNLOAD_XML_URL;  ///< Empty while no file server is set.
    static inline int downloadData = 0;         ///< In percent.
    static inline std::string DownLoadSpeed;
    /// A file that arrives whole, and whose levels and challenges can all be built, replaces the cached copy and is
    /// loaded.
    static void DownloadXML(const std::string& address = DOWNLOAD_XML_URL);
    static void ProgressChanged(DownloadProgress progress);

private:
    struct LevelCounts {
        int levels, challenges;
    };

    void wake() override;
    void start() override;
    void update() override;

    static void loadXmlData();
    static void readLocalData();
    /// Takes the text as the level file. False, with nothing changed, when it cannot be read or counted.
    static bool xmlReady(const std::string& text);
    static bool adopt(XmlElement root);
    static bool countLevels(const XmlElement& root);
    /// Nothing when the document is no level file.
    static std::optional<LevelCounts> readCounts(const XmlElement& root);

    static bool isPlayable(const std::string& text);
    /// Why not every map level and challenge of the document can be built; empty when they all can.
    static std::string faultOf(const XmlElement& root);
    void Completed(const WebResponse& response);

    static inline double downloadBegan = 0;
    bool isXmlDownloaded = false;
};
