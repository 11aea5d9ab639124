/*
 * Turns rows of characters into a small still board, centred on a given place. Each character is
 * looked up in one table, which decides both its picture and whether it stands on floor. Trays,
 * floor and signs go into three groups made in that order, and the tray and tile helpers also
 * serve other pages.
 */
#include "scenes/tutorials/Diagram.h"

#include <map>

namespace {

constexpr float trayRim = 18;
constexpr float pieceShare = 0.92f;

const std::map<char, const char*> pictures{
    {'0', "pieces/plain_0"},     {'1', "pieces/plain_1"},  {'2', "pieces/plain_2"}, {'3', "pieces/plain_3"},
    {'4', "pieces/plain_4"},     {'5', "pieces/plain_5"},  {'c', "pieces/plain_9"}, {'j', "pieces/plain_10"},
    {'p', "pieces/plain_11"},    {'r', "panels/rock_0"},   {'R', "panels/rock_1"},  {'Q', "panels/rock_2"},
    {'g', "panels/glass_0"},     {'G', "panels/glass_1"},  {'H', "panels/glass_2"}, {'m', "pieces/climber_0"},
    {'t', "pieces/countdown_1"}, {'b', "panels/bear_0"},   {'B', "panels/bear"},    {'i', "panels/portal_in"},
    {'o', "panels/portal_out"},  {'w', "pieces/six_line"}, {'*', "tutorial/pop"}};

// A sign added to the table gets floor under it as well. Spaces and arrows get none, so they leave
// gaps between the little boards.
bool isOnFloor(char sign) {
    return sign == '.' || pictures.contains(sign);
}

void addSign(const Ui& parent, Vec2 at, float cell, char sign) {
    // The arrow picture points down as it is, which serves for 'v'; a quarter turn makes it '>'.
    if (sign == '>' || sign == 'v')
        parent.picture("panels/treasure_arrow", at, 0.75f * cell).turned(sign == '>' ? 90 : 0);
    if (pictures.contains(sign)) parent.picture(pictures.at(sign), at, pieceShare * cell);
    if (sign == 't') parent.heading("3", at + Vec2{0.2f, -0.2f} * pieceShare * cell, 0.34f * cell);
}

}  // namespace

void addDiagram(const Ui& parent, Vec2 at, float cell, const Diagram& rows) {
    const Ui diagram = parent.group("Diagram", at);
    // Layer by layer, so that the trays of neighbouring cells run together into one.
    const Ui trays = diagram.group("Trays"), floor = diagram.group("Floor"), signs = diagram.group("Signs");
    // Half the index range: 3 rows of 7 give (3, 1), so the first sign lands 3 cells left and 1
    // cell up. The first row stands for the width of them all, and there must be at least one row.
    const Vec2 middle = Vec2{rows.front().size() - 1, rows.size() - 1} / 2.f;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const Vec2 place = (Vec2{x, y} - middle) * Vec2{cell, -cell};
            if (isOnFloor(rows[y][x])) {
                addTray(trays, place, Vec2{cell});
                addFloorTile(floor, place, cell, (x + y) % 2 == 0);
            }
            addSign(signs, place, cell, rows[y][x]);
        }
    }
}

void addTray(const Ui& parent, Vec2 at, Vec2 size) {
    // The rim is added to the whole size, so trays on cells of 150 measure 168 and overlap their
    // neighbours by 18.
    parent.panel("tutorial/tray", at, size + trayRim);
}

void addFloorTile(const Ui& parent, Vec2 at, float cell, bool isLight) {
    parent.picture(isLight ? "panels/floor_a" : "panels/floor_b", at, cell);
}
