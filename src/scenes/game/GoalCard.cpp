// The card above the board that counts the level's goals down, and the tag with its target score.

#include <algorithm>

#include "board/DruskLevelParserXML.h"
#include "goals/Goal.h"
#include "goals/VisualManager.h"
#include "goals/WinningConditions.h"
#include "scenes/game/LevelDisplay.h"

namespace {

constexpr Vec2 cardPlace{150, 776};
constexpr Vec2 cardSize{744, 196};
constexpr float innerWidth = 676;
constexpr float captionWidth = 290;
constexpr float loneTagScale = 1.7f;

/// Enough for every kind of goal at once.
constexpr int slotCount = 17;
/// Icons stand on a piece of the board, because frost, glass and chains hardly show on cream.
constexpr float tileSize = 2.65f;

/// How a goal is drawn, in the tracker's units, in which an icon is 2.5 wide.
struct SlotLook {
    float width;
    Vec2 icon;   ///< From the middle of the slot.
    Vec2 count;  ///< From the icon.
    float countSize, countWidth;
    Align align;
    float largestScale;
};
constexpr SlotLook countBeside{5.1f, {-1.15f, 0.06f}, {1.45f, 0}, 1.7f, 2.3f, Align::Left, 1.26f};
constexpr SlotLook countOnCorner{3.05f, {-0.2f, 0.24f}, {0.9f, -1.1f}, 1.3f, 2.1f, Align::Centre, 1.12f};
/// A count beside its icon reads best, for as long as the icons stay this large.
constexpr float smallestScaleBeside = 0.95f;

const char* verbFor(Goal::Kind kind) {
    switch (kind) {
        case Goal::Kind::Colour: return "Collect";
        case Goal::Kind::Rock: return "Break";
        case Goal::Kind::Lock: return "Unlock";
        case Goal::Kind::Frost: return "Melt";
        case Goal::Kind::Bear: return "Free";
        case Goal::Kind::Glass: return "Clear";
        case Goal::Kind::Treasure: return "Bring\ndown";
        case Goal::Kind::Merge: return "Bake";
        case Goal::Kind::Character: break;
    }
    return "Catch";
}

/// A lone goal leaves room to say what to do with it, and a rescue, whose treats have no counts, needs saying.
/// Returns the width taken from the left of the card.
float addCaption(const Ui& card, const std::vector<Goal>& goals) {
    const bool isRescue = DruskLevelParserXML::isanimalRescueGame;
    if (!isRescue && goals.size() > 1) return 0;
    const char* words = isRescue ? "Match to\nfree the fox" : verbFor(goals.front().kind);
    const float size = std::string_view(words).find('\n') == std::string_view::npos ? 72 : 54;
    card.heading(words, {(captionWidth - innerWidth) / 2 + 6, 6}, size, Palette::berry).noWiderThan(captionWidth - 36);
    return captionWidth;
}

void styleCounts(WinningConditions& tracker, const SlotLook& look) {
    const TextStyle style{.size = look.countSize,
                          .outlineColour = Palette::cream,
                          .outline = 0.12f,
                          .align = look.align,
                          .maxWidth = look.countWidth};
    tracker.textHolder = {"GoalCount", [style](SceneObject& count) { count.add<Label>("", style, Palette::cocoa); }};
    tracker.treasureText->style = tracker.MergeText->style = style;
    tracker.countInSlot = WinningConditions::iconInSlot + Vec3{look.count, 0};
}

/// Spreads the goals over the card, as large as it has room for.
void arrange(const Ui& card, WinningConditions& tracker, const std::vector<Goal>& goals) {
    const float taken = addCaption(card, goals);
    const float room = card.units(innerWidth - taken) / static_cast<float>(goals.size());
    const bool beside = !DruskLevelParserXML::isanimalRescueGame && room >= countBeside.width * smallestScaleBeside;
    const SlotLook& look = beside ? countBeside : countOnCorner;
    const float scale = std::min(room / look.width, look.largestScale);
    styleCounts(tracker, look);

    SceneObject& row = *tracker.placeholderPanel->parent();
    row.localPosition.x = card.units(taken / 2);
    row.localScale = {scale, scale, 1};

    // The tracker shifts the panel and hangs each icon under its board; the boards make up for both.
    const Vec3 shift = WinningConditions::panelPlace(goals.size()) + WinningConditions::iconInSlot;
    const float pitch = room / scale;
    Vec2 middle{-pitch * static_cast<float>(goals.size() - 1) / 2, 0};
    for (SceneObject* board : tracker.CollectObjBoards) {
        board->localPosition = Vec3{middle + look.icon, 0} - shift;
        middle.x += pitch;
    }
}

void addSlots(const Ui& card, WinningConditions& tracker) {
    const Ui panel = card.group("GoalRow").group("placeholderPanel");
    tracker.placeholderPanel = panel;
    for (int slot = 0; slot < slotCount; ++slot) {
        SceneObject& board = panel->addChild("GoalSlot");
        board.addChild("Tile", WinningConditions::iconInSlot).add<SpriteRenderer>(Sprite("hud/goal_tile", tileSize));
        tracker.CollectObjBoards.push_back(board);
    }
    tracker.treasureText = panel.heading("", {}, 0).named("TreasureCount").label();
    tracker.MergeText = panel.heading("", {}, 0).named("MergeCount").label();
}

Ui addTargetTag(const Ui& card, VisualManager& texts) {
    const Ui tag = card.group("TargetBoard", {0, 116});
    tag.strip("ui/pill", {0, 0}, {370, 64});
    tag.picture("items/trophy", {-146, 2}, 56);
    tag.heading("Target", {-110, 0}, 34, Palette::cream).aligned(Align::Left);
    texts.TargetTxtObject = tag.heading("", {88, 0}, 42, Palette::gold).noWiderThan(140).label();
    texts.TargetBoard = tag;
    return tag;
}

}  // namespace

void addGoalCard(const Ui& screen, WinningConditions& tracker, VisualManager& texts) {
    const Ui card = screen.group("CollectGamePanel", cardPlace);
    card.picture(Sprite::sliced("ui/card", card.units(cardSize), card.units(0.55f)), {0, 0});
    addSlots(card, tracker);
    const Ui tag = addTargetTag(card, texts);

    // The goals are known only once the board has woken. With nothing to collect, the tag has the card to itself.
    tracker.arrangeSlots = [card, tag, &tracker](const std::vector<Goal>& goals) {
        if (!goals.empty()) return arrange(card, tracker, goals);
        tag->localPosition.y = card.units(4);
        tag->localScale = {loneTagScale, loneTagScale, 1};
    };
}
