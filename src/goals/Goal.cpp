/*
 * Builds the list of goals from the win tracker and the current level, and makes the pictures that
 * stand for them. Counts below one yield no goal, so the list holds only what the level asks for.
 * The looks come from the skins of the board's piece and panel kinds, which must therefore be
 * filled before the list is built.
 */
#include "goals/Goal.h"

#include <algorithm>

#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "board/PanelDefinition.h"
#include "goals/WinningConditions.h"
#include "platform/input/BoxCollider.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr int mergedSkin = 11;
constexpr int strongestSkin = 2;
constexpr float smallestSide = 1e-7f;

}  // namespace

std::vector<Goal> Goal::listFor(const WinningConditions& tracker, const GameManager& board) {
    std::vector<Goal> goals;
    const auto addPiece = [&](Kind kind, int count, int code, int skin) {
        if (count < 1) return;
        const Template& look = board.pieceTypes[code]->skin[skin];
        // The last field is the skin number: a colour slot for colour goals, but 11 for a merge
        // goal and the coming character's number for a character goal.
        goals.push_back({kind, count, look, look, skin});
    };
    const auto addPanel = [&](Kind kind, int count, int code, int popUpSkin) {
        if (count < 1) return;
        const auto& skins = board.panelTypes[code]->skin;
        // A panel goal leaves the colour at 0, and its pop-up may show another skin than the goal
        // panel does.
        goals.push_back({kind, count, skins[0], skins[popUpSkin]});
    };

    if (tracker.isGetTypesGame)
        for (int colour = 0; colour < tracker.colourSlotsInPlay(); ++colour)
            addPiece(Kind::Colour, tracker.numToGet[colour], PieceCode::Plain, colour);

    const LevelVO& level = DruskLevelParserXML::currentLevelVo;
    addPanel(Kind::Rock, level.rockCount, PanelCode::Rock, strongestSkin);
    addPanel(Kind::Lock, level.lockCount, PanelCode::Lock, 0);
    addPanel(Kind::Frost, level.FrozenCount, PanelCode::Frost, 0);
    addPanel(Kind::Bear, level.BearCount, PanelCode::BearInIce, 0);
    addPanel(Kind::Glass, level.ShaddedpanelCount, PanelCode::Shaded, strongestSkin);

    if (tracker.isTreasureGame) addPiece(Kind::Treasure, tracker.treasuresLeft(), PieceCode::Treasure, 0);
    if (tracker.ismergeGame) addPiece(Kind::Merge, tracker.numOfmerges, PieceCode::Plain, mergedSkin);
    if (tracker.isCharGame) addPiece(Kind::Character, tracker.numOfChar, PieceCode::Character, tracker.charToCome);
    return goals;
}

SceneObject& Goal::makeIcon(const Template& look, SceneObject& parent, float size) {
    SceneObject& icon = look.instantiate();
    // The board finds its pieces and panels by tag and by touch; an icon must answer to neither.
    icon.tag.clear();
    for (BoxCollider* collider : icon.getAllInChildren<BoxCollider>()) collider->setEnabled(false);

    icon.localScale = Vec3{1};
    // Measured at scale one and before it has a parent, so that neither scale distorts the factor:
    // a look of 2 by 4 with size 1 gets 0.25 and becomes 0.5 by 1.
    const Vec2 natural = KelmUtils::findObjectBounds(icon).size;
    icon.localScale = Vec3{size / std::max({natural.x, natural.y, smallestSide})};
    icon.setParent(&parent, /*keepWorldPlace=*/false);
    return icon;
}
