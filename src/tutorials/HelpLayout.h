#pragma once

#include <vector>

#include "board/Cell.h"
#include "tutorials/HelpOf.h"

/// Where the pieces of one demonstration start on its board of 5 by 4 cells, and which of them slides where.
struct HelpLayout {
    std::vector<int> kinds;  ///< Of the main pieces, as piece codes.
    std::vector<Cell> cells;
    std::size_t slider = 0;
    Cell target;
    std::vector<Cell> scattered;  ///< Plain pieces for a colour clearer to find.

    /// One of the kind's layouts, by chance. It has no pieces for a value that names no kind.
    static HelpLayout draw(HelpOf kind);
};
