/*
 * Feeds warped level files to the game and to its level parser. The levels resource is parsed, its
 * rules and boards are warped, and the result is cached in the data folder before the game is
 * launched. Then the same file is put into the parser directly, each level is read, and a few of
 * the accepted ones are played. The parser's document and current level are static state shared by
 * these steps, so their order counts.
 */
#include <fmt/core.h>

#include <algorithm>

#include "board/BoardTypes.h"
#include "board/DruskLevelParserXML.h"
#include "board/LevelReader.h"
#include "metagame/LoadThisLevel.h"
#include "platform/Device.h"
#include "platform/Resources.h"
#include "platform/storage/Files.h"
#include "platform/storage/Xml.h"
#include "playtest/Fuzz.h"
#include "playtest/Levels.h"
#include "playtest/Monkey.h"
#include "playtest/Rubbish.h"
#include "playtest/Sandbox.h"

namespace {

constexpr int levelsPlayed = 6, mostMoves = 25;

// An attribute of a board's row that holds one character per cell, with the highest value to be
// drawn for it.
struct RowAttribute {
    const char* name;
    int highest;
};
constexpr RowAttribute rowAttributes[] = {{"panels", PanelCode::Rescue},
                                          {"pStrength", 9},
                                          {"piecpowerary", PieceCode::Countdown},
                                          {"pieceColor", LevelReader::maxColours - 1}};

// Adds the attribute, empty, when the element lacks it. Don't hold the reference across a call
// that may add another attribute to the same element, as that can move the strings.
std::string& attributeOf(XmlElement& element, const std::string& name) {
    for (auto& [key, value] : element.attributes)
        if (key == name) return value;
    return element.attributes.emplace_back(name, "").second;
}

std::string write(const XmlElement& element) {
    std::string text = "<" + element.name;
    for (const auto& [key, value] : element.attributes) text += fmt::format(R"( {}="{}")", key, value);
    text += ">";
    for (const XmlElement& child : element.children) text += write(child);
    return text + "</" + element.name + ">\n";
}

void warpRules(XmlElement& level, Rubbish& rubbish) {
    constexpr const char* names[] = {"activeObj",     "score",        "moves",    "timebase",  "treasures",
                                     "collecttarget", "meregethings", "showhelp", "charCheck", "ingamebg"};
    for (int blows = rubbish.roll(4); blows > 0; --blows) {
        const std::string name = rubbish.pick(names);
        std::string value = std::to_string(rubbish.number());
        // The value already holds one number, so 0 and 1 parts come out alike; 3 parts give
        // something like 5_12_7.
        const int parts = name == "treasures" ? 2 : name == "collecttarget" ? rubbish.roll(11) : 1;
        for (int part = 1; part < parts; ++part) value += fmt::format("_{}", rubbish.number());
        // An empty value tries the absence of a number, and the trailing X a text that only begins
        // like one.
        attributeOf(level, name) = rubbish.oneIn(8) ? "" : rubbish.oneIn(12) ? value + "X" : value;
    }
    if (rubbish.oneIn(30)) level.attributes.erase(level.attributes.begin() + rubbish.roll(level.attributes.size()));
    // The file need not hold a board of that number.
    if (rubbish.oneIn(30)) attributeOf(level, "bid") = fmt::format("board{}", rubbish.number());
}

void warpBoard(XmlElement& board, Rubbish& rubbish) {
    std::size_t width = attributeOf(board.children.front(), "panels").size();
    if (rubbish.oneIn(3)) {
        // Widths run from 1 to one above maxColumns, and heights from 0 to one above maxRows, so
        // both limits are overstepped at times. Added rows are copies of the first.
        width = 1 + rubbish.roll(LevelReader::maxColumns + 1);
        board.children.resize(rubbish.roll(LevelReader::maxRows + 2), board.children.front());
    }
    for (const auto& [name, highest] : rowAttributes) {
        // Drawn anew for each attribute: 1 replaces every cell, while 1000 leaves nearly all as
        // they were. An alphabet of two characters makes large uniform patches, one of twenty a
        // mixture.
        constexpr int rarities[] = {1, 3, 10, 40, 1000};
        const int rarity = rubbish.pick(rarities);
        const std::string alphabet = rubbish.digits(rubbish.oneIn(2) ? 2 : 20, highest);
        for (XmlElement& row : board.children) {
            std::string& cells = attributeOf(row, name);
            // Padding first and cutting afterwards gives any row the wanted width: for a width of
            // 7, a row of 5 gains two cells and a row of 9 loses two. Once in a long while a row
            // ends one cell short, so that the rows of a board disagree.
            cells = (cells + rubbish.digits(width, highest)).substr(0, rubbish.oneIn(400) ? width - 1 : width);
            for (char& cell : cells)
                if (rubbish.oneIn(rarity)) cell = rubbish.pick(alphabet);
        }
    }
}

/// Answers the numbers of the levels in the file.
std::vector<int> cacheWarpedLevels(Rubbish& rubbish) {
    XmlElement root = XmlElement::parse(Resources::text("levels/chocodata.xml").value()).value();
    std::vector<int> numbers;
    for (XmlElement& element : root.children) {
        // An element named lv and a number is a level, one with children is a board, and the rest
        // hold only attributes, of which one is sometimes overwritten.
        if (element.name.starts_with("lv")) {
            numbers.push_back(std::stoi(element.name.substr(2)));
            warpRules(element, rubbish);
        } else if (!element.children.empty()) {
            warpBoard(element, rubbish);
        } else if (rubbish.oneIn(5)) {
            rubbish.pick(element.attributes).second = std::to_string(rubbish.number());
        }
    }
    std::string text = write(root);
    // Unlike the warps above, this can leave text that is no longer XML at all.
    if (rubbish.oneIn(8)) rubbish.damage(text);
    if (!Files::replace(Device::dataFolder() + "/chocodata.xml", text)) throw PlaytestFailure("cannot cache levels");
    return numbers;
}

bool isAccepted(int number) {
    LoadThisLevel::lvlnum = number;
    return !DruskLevelParserXML::getMyBoardColumnsData(number)[RowList::Panels].empty();
}

// Such a level need not be fair, or even come to rest; but the player must be able to leave it.
void playAndLeave(FuzzRound round, int number) try {
    enterLevel(number);
    // Counts down to 0 inclusive, so between 1 and mostMoves moves are made.
    for (int moves = round.rubbish.roll(mostMoves); moves >= 0; --moves) {
        Player::wait(2);
        // Either button may turn up between moves, or neither, so each is tapped only while it can
        // be reached.
        for (const char* name : {"okBtn", "Help_Continue"})
            if (const auto found = Player::reachable(name); !found.empty()) Player::tapAt(found.front().point);
        if (round.rubbish.oneIn(4)) round.monkey.usePower();
        round.monkey.makeMatch();
    }
    round.monkey.goToMap();
    round.sandbox.checkLog();
} catch (const PlaytestFailure& failure) {
    // Adds the XML of the level and of its board to the message, so that a failure can be studied
    // without the file. The function's parameters can still be used in this handler, but not the
    // locals of its body. If the file does not parse, the original message goes out alone.
    const XmlElement file =
        XmlElement::parse(Files::read(Device::dataFolder() + "/chocodata.xml").value()).value_or(XmlElement{});
    std::string text;
    for (const std::string& name : {fmt::format("lv{}", number), DruskLevelParserXML::currentLevelVo.myBoardID})
        if (const XmlElement* element = file.child(name)) text += write(*element);
    throw PlaytestFailure(fmt::format("{}\n{}", failure.what(), text));
}

}  // namespace

int fuzzLevels(FuzzRound round) {
    round.sandbox.excuseErrors("cannot be built");
    round.sandbox.excuseErrors("failed to eliminate pre-start match");  // the line is then cleared like any other
    std::vector<int> numbers = cacheWarpedLevels(round.rubbish);
    // Taken before the refused levels are dropped, since reading a level already tries it.
    const int tried = static_cast<int>(numbers.size());
    round.monkey.inventSave();
    Sandbox::launchGame();
    round.monkey.goToMap();
    // The game passes over a cached file in which any level cannot be built. The reader and the board must still
    // withstand such levels, and the odd ones that can be built, so they are handed to the reader directly.
    if (auto warped = XmlElement::parse(Files::read(Device::dataFolder() + "/chocodata.xml").value_or("")))
        DruskLevelParserXML::xmlDoc = std::move(warped);
    // Reads every level, not just enough of them to play; the refused ones are put to the test
    // here.
    std::erase_if(numbers, std::not_fn(isAccepted));
    for (int played = 0; played < levelsPlayed && !numbers.empty(); ++played)
        playAndLeave(round, round.rubbish.pick(numbers));
    return tried;
}
