/*
 * Turns the XML attributes of one level into a checked record and four parallel lists of cell
 * digits. `getMyLevelDataByIndex` has to run before `readBoard`, because it supplies the board's
 * name and the `showhelp` value that decides whether colours are read. Text passes through small
 * helpers that convert it and throw `BadLevel` when it is malformed or out of range. The board is
 * then read row by row, and its obstacles are counted once all rows are in.
 */
#include "board/LevelReader.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "board/BoardTypes.h"
#include "platform/Log.h"
#include "platform/storage/Xml.h"

namespace {

constexpr int minColours = 3;
constexpr std::size_t maxCollectTargets = 9;
constexpr std::size_t maxBackgroundDigits = 9;
// A win turns what is left of these into specials one by one, so without a bound the level would never end.
constexpr int maxMoves = 999;
constexpr int maxSeconds = 3600;
constexpr int maxGoalCount = 99'999;
// Lies outside the valid colours, 0 to `maxColours` - 1, so it cannot be mistaken for one.
constexpr int noColour = 9;
constexpr char rescueMarker = '9';

// Only a missing attribute is refused here; an empty one is returned, and the caller decides what
// that means.
std::string required(const XmlElement& element, std::string_view attribute) {
    if (auto value = element.attribute(attribute)) return *value;
    throw BadLevel(fmt::format("\"{}\" is missing", attribute));
}

int integer(std::string_view text, std::string_view attribute) {
    if (const auto value = LevelReader::parseInteger(text)) return *value;
    throw BadLevel(fmt::format("\"{}\" is not a whole number", attribute));
}

int goalCount(std::string_view text, std::string_view attribute) {
    const int count = integer(text, attribute);
    if (count < 0 || count > maxGoalCount) throw BadLevel(fmt::format("\"{}\" is out of range", attribute));
    return count;
}

void readUnlessEmpty(int& field, std::string_view text, std::string_view attribute) {
    if (!text.empty()) field = integer(text, attribute);
}

// The range check looks at the field rather than the text, so a value kept from the previous
// record is checked as well.
void readLimit(int& field, const XmlElement& level, std::string_view attribute, int highest) {
    readUnlessEmpty(field, required(level, attribute), attribute);
    if (field < 0 || field > highest) throw BadLevel(fmt::format("\"{}\" is out of range", attribute));
}

// There is at least one part, even for empty text, so callers may use `front()` unchecked. "3_1"
// gives "3" and "1"; "4_" gives "4" and an empty part.
std::vector<std::string> splitAtUnderscores(const std::string& text) {
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == '_')
            parts.emplace_back();
        else
            parts.back() += letter;
    }
    return parts;
}

// Digits beyond `width` are ignored, while too few are an error. Each call adds exactly `width`
// entries, which keeps the lists of `BoardRows` in step.
void appendDigits(std::vector<int>& list, const std::string& digits, std::size_t width, std::string_view attribute,
                  int highest) {
    if (digits.size() < width) throw BadLevel(fmt::format("a row's \"{}\" is too short", attribute));
    for (const char letter : digits.substr(0, width)) {
        const int digit = letter - '0';
        if (digit < 0 || digit > highest)
            throw BadLevel(fmt::format("a row's \"{}\" holds something other than 0 to {}", attribute, highest));
        list.push_back(digit);
    }
}

}  // namespace

std::optional<int> LevelReader::parseInteger(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: the error covers empty text and overflow, while `stop` catches
    // trailing characters, as in "12a". A leading minus is accepted, so callers check for negative
    // values themselves.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

void LevelReader::getMyLevelDataByIndex(int ind) {
    record.levelName = fmt::format("lv{}", ind);
    const XmlElement* level = root_.child(record.levelName);
    if (!level) throw BadLevel("it is not in the level file");

    // A count below 3 is raised to 3, but one above `maxColours` is refused. Unlike the limits
    // below, an empty value is an error here.
    record.activeCandyNums = std::max(minColours, integer(required(*level, "activeObj"), "activeObj"));
    if (record.activeCandyNums > maxColours) throw BadLevel(fmt::format("it has more than {} colours", maxColours));
    record.myBoardID = required(*level, "bid");
    readScore(required(*level, "score"));
    readLimit(record.moves, *level, "moves", maxMoves);
    readLimit(record.timebase, *level, "timebase", maxSeconds);
    readTreasures(required(*level, "treasures"));
    readOptionalAttributes(*level);
    readCollectTargets(required(*level, "collecttarget"));
}

// "500" is a goal, with the star bar scaled to twice as much; "500X" only scales the bar.
void LevelReader::readScore(const std::string& score) {
    if (score.empty()) return;
    const std::size_t mark = score.find('X');
    const int points = integer(score.substr(0, mark), "score");
    // Half the largest int is the limit because a goal is doubled for the star bar. With "500" the
    // goal is 500 and the bar 1000; with "500X" the bar is 500 and the goal keeps its previous
    // value.
    if (points < 0 || points > std::numeric_limits<int>::max() / 2) throw BadLevel("\"score\" is out of range");
    const bool isGoal = mark == std::string::npos;
    if (isGoal) record.score = points;
    record.starsScoreNumber = isGoal ? 2 * points : points;
}

void LevelReader::readTreasures(const std::string& treasures) {
    const auto parts = splitAtUnderscores(treasures);
    // Text under three characters changes nothing: "12" is logged, while "" and "3_" pass
    // silently. Longer text must contain an underscore, so "312" is refused, and parts after the
    // second are ignored.
    if (treasures.size() < std::string_view("3_1").size()) {
        if (!treasures.empty() && parts.size() == 1) Log::warn("Error in Treasure values should be like 3_1 or 4_2");
        return;
    }
    if (parts.size() == 1) throw BadLevel("\"treasures\" is not two numbers joined by \"_\"");
    record.treasuresCount = goalCount(parts[0], "treasures");
    record.treasuresonStage = goalCount(parts[1], "treasures");
}

void LevelReader::readCollectTargets(const std::string& targets) {
    // Cleared first, so an empty attribute means no targets instead of keeping the previous ones.
    // Empty parts are skipped: "5__7" gives 5 and 7.
    record.collectTargets.clear();
    for (const std::string& part : splitAtUnderscores(targets))
        if (!part.empty()) record.collectTargets.push_back(goalCount(part, "collecttarget"));
    if (record.collectTargets.size() > maxCollectTargets) throw BadLevel("\"collecttarget\" has too many entries");
}

void LevelReader::readOptionalAttributes(const XmlElement& level) {
    const std::string merges = level.attribute("meregethings").value_or("0");
    if (!merges.empty()) record.mergeCount = goalCount(merges, "meregethings");
    readUnlessEmpty(record.showhelp, level.attribute("showhelp").value_or(""), "showhelp");

    const std::string characters = level.attribute("charCheck").value_or("");
    // Only the number before the first underscore counts, so "4_2" gives 4. Missing or empty text
    // resets the count to 0.
    record.CharCount = characters.empty() ? 0 : goalCount(splitAtUnderscores(characters).front(), "charCheck");

    const std::string theme = level.attribute("ingamebg").value_or("");
    // Longer text is ignored and the background stays as it was. Nine digits fit in an int, but
    // shorter text that is not a number still throws.
    if (theme.size() <= maxBackgroundDigits) readUnlessEmpty(background, theme, "ingamebg");
}

void LevelReader::readBoard() {
    const XmlElement* board = root_.child(record.myBoardID);
    if (!board) throw BadLevel("its board is not in the level file");
    if (std::ssize(board->children) > maxRows) throw BadLevel(fmt::format("it has more than {} rows", maxRows));

    record.bheight = static_cast<int>(board->children.size());
    for (const XmlElement& row : board->children) readRow(row);

    const auto& panels = rows[RowList::Panels];
    // This also catches a board without rows, where both sides are 0.
    if (std::count(panels.begin(), panels.end(), PanelCode::Hole) == std::ssize(panels))
        throw BadLevel("it has no cells");
    countPanels();
}

void LevelReader::readRow(const XmlElement& row) {
    std::string panels = required(row, "panels");
    const std::string strengths = required(row, "pStrength");
    const std::string pieces = required(row, "piecpowerary");
    const std::size_t width = panels.size();

    if (width == 0) throw BadLevel("it has a row with no cells");
    if (width > maxColumns) throw BadLevel(fmt::format("it has more than {} columns", maxColumns));
    // The list is empty only for the first row, since rows without cells were refused above. That
    // row sets the width for the rest.
    if (rows[RowList::Panels].empty()) record.bwidth = static_cast<int>(width);
    const bool isRagged = std::ssize(panels) != record.bwidth;
    // Set before the throw below, so the flag can still be read from the reader after a
    // `BadLevel`.
    if (isRagged || strengths.size() != width || pieces.size() != width) hasUnevenDigits = true;
    if (isRagged) throw BadLevel("its rows differ in length");

    // The marker counts only in a row's first cell. It is replaced before the digits are checked,
    // so that cell is stored as panel code 0.
    if (panels.front() == rescueMarker) {
        panels.front() = '0';
        Log::info(" fox      elementsss {}", panels.front());
        isRescue = true;
    }
    appendDigits(rows[RowList::Panels], panels, width, "panels", PanelCode::Rescue);
    appendDigits(rows[RowList::Strengths], strengths, width, "pStrength", 9);
    appendDigits(rows[RowList::Pieces], pieces, width, "piecpowerary", PieceCode::Countdown);

    auto& colours = rows[RowList::Colours];
    // Without a tutorial "pieceColor" may be missing, but the list is still filled to match the
    // other three.
    if (record.showhelp == 0)
        colours.insert(colours.end(), width, noColour);
    else
        appendDigits(colours, required(row, "pieceColor"), width, "pieceColor", maxColours - 1);
}

// These assignments replace the counts carried over from the previous record, so they need the
// complete panel list.
void LevelReader::countPanels() {
    const auto& panels = rows[RowList::Panels];
    const auto count = [&](int code) { return static_cast<int>(std::count(panels.begin(), panels.end(), code)); };
    record.FrozenCount = count(PanelCode::Frost);
    record.lockCount = count(PanelCode::Lock);
    record.rockCount = count(PanelCode::Rock);
    record.ShaddedpanelCount = count(PanelCode::Shaded);
    record.BearCount = count(PanelCode::BearInIce);
    record.isGlassToBreak = record.ShaddedpanelCount > 0;
}
