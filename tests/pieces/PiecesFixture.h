#pragma once

#include <cmath>
#include <iterator>
#include <sstream>

#include "board/GameManager.h"
#include "platform/GameTime.h"
#include "support/BoardFixture.h"

/// A board on which nothing falls, so that a test sees exactly what a piece has cleared, and when.
class PiecesFixture : public BoardFixture {
public:
    static constexpr float swapTime = 0.2f;

    void startHeld(std::string_view drawing, BoardType type = BoardType::Square, BoardOptions options = {}) {
        options.tune = [type](GameManager& gm) {
            gm.boardType = type;
            gm.gemSwitchSpeed = swapTime;
        };
        start(drawing, options);
        holdGravity();
    }

    /// Watches the board and draws when each cell is emptied, in twentieths of a second from `zero` seconds on.
    /// A cell that keeps its piece is `-`.
    static testing::AssertionResult clears(std::string_view expected, float zero = 0) {
        constexpr int framesWatched = 8 * GameTime::framesPerSecond;
        Grid<std::string> times(gm().boardWidth, gm().boardHeight, [](Cell) { return std::string("-"); });
        for (int frame = 0; frame < framesWatched; ++frame, step())
            for (const Board& cell : gm().board)
                if (!cell.isFilled() && times[cell.arrayRef] == "-")
                    times[cell.arrayRef] = std::to_string(std::lround((frame * GameTime::frameTime - zero) * 20));

        std::string chart;
        for (int y = times.height() - 1; y >= 0; --y)
            for (int x = 0; x < times.width(); ++x) chart += times[Cell{x, y}] + (x + 1 < times.width() ? " " : "\n");
        if (words(chart) == words(expected)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the cells were cleared at\n" << chart;
    }

    template <class Kind>
    static int countOf() {
        int count = 0;
        for (const Board& cell : gm().board) count += cell.holds<Kind>();
        return count;
    }

    static int sparkCount() {
        int count = 0;
        for (const SceneObject* object : Scenes::activeObjects()) count += object->name == "ColourSpark";
        return count;
    }

private:
    static std::vector<std::string> words(std::string_view text) {
        std::istringstream stream{std::string(text)};
        return {std::istream_iterator<std::string>(stream), {}};
    }
};

/// Names the cases of a table after their `name`.
inline constexpr auto byName = [](const auto& row) { return std::string(row.param.name); };
