#pragma once

/// What a help demonstration shows.
enum class HelpOf {
    THREE_MATCH,
    HORIZONTAL,  ///< Making a row clearer.
    VERTICAL,    ///< Making a column clearer.
    HORIZONTAL_USE,
    VERTICAL_USE,
    T_SHAPE,
    L_SHAPE,
    TORL_USE,   ///< Firing a bomb.
    FIVEPOWER,  ///< Making a colour clearer.
    FIVEPOWER_USE,
    HORIZ_VERT_MERGE,
    HORIZ_T_MERGE,
    VERT_T_MERGE,
    FIVE_H_MERGE,
    FIVE_V_MERGE,
    FIVE_T_MERGE,
};
