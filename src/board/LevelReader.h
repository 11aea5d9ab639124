#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "board/LevelVO.h"

struct XmlElement;

/// Says what is wrong with a level that cannot be built.
class BadLevel final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads one level out of the level file, checking everything that the board will rely on.
/// It works on a copy of the record, so a `BadLevel` thrown half-way leaves nothing behind.
class LevelReader final {
public:
    static constexpr int maxColours = 6;
    static constexpr int maxColumns = 9;
    static constexpr int maxRows = 10;

    /// An attribute that is left empty keeps its value from `previous`.
    LevelReader(const XmlElement& root, LevelVO previous) : record(std::move(previous)), root_(root) {}

    LevelVO record;
    BoardRows rows;
    int background = 0;
    bool isRescue = false;
    bool hasUnevenDigits = false;  ///< The digit strings of some row differ in length.

    void getMyLevelDataByIndex(int ind);
    void readBoard();

    /// Nothing unless the whole text is one decimal integer.
    static std::optional<int> parseInteger(std::string_view text);

private:
    void readScore(const std::string& score);
    void readTreasures(const std::string& treasures);
    void readCollectTargets(const std::string& targets);
    void readOptionalAttributes(const XmlElement& level);
    void readRow(const XmlElement& row);
    void countPanels();

    const XmlElement& root_;
};
