#pragma once

/// The tags that the scene puts on the looks of pieces and panels, where the rules go by look and not by kind.
struct PieceTags {
    static constexpr const char* rowClearer = "h_gem";
    static constexpr const char* columnClearer = "v_gem";
    static constexpr const char* bomb = "zpow_gem";
    static constexpr const char* colourClearer = "specialFive";
    static constexpr const char* treasure = "treasure";
    static constexpr const char* character = "Zov_char";
    static constexpr const char* bombCharacter = "Zov_bombchar";
    static constexpr const char* fruit = "banana";
    static constexpr const char* upgradedFruit = "banana2";
    static constexpr const char* frost = "Frost";
};
