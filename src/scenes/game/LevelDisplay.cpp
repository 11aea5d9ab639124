#include "scenes/game/LevelDisplay.h"

#include "board/GameManager.h"
#include "goals/PopUpNavigator.h"
#include "goals/VisualManager.h"
#include "goals/WinningConditions.h"
#include "services/ArrowAnim.h"

namespace {

constexpr float hudDepth = -0.3f;
constexpr float goalPopUpDepth = GameDepth::pages;
constexpr float backdropDepth = GameDepth::pages - 12;
constexpr float pageDepth = backdropDepth - 1;
constexpr int widestBoard = 9;

/// A faint arrow that stays, under a bright one that comes and goes.
void dressTreasureArrow(SceneObject& arrow) {
    const Sprite picture("panels/treasure_arrow", 1);
    arrow.add<SpriteRenderer>(picture, Palette::white.withAlpha(0.6f));
    SceneObject& bright = arrow.addChild("Bright", {0, -0.08f, 0});
    bright.add<SpriteRenderer>(picture);
    bright.add<ArrowAnim>();
}

void tune(WinningConditions& tracker, SceneObject& root) {
    tracker.isMaxMovesGame = true;
    // A win, a treasure on its goal and the last move are noticed while the player still looks at them.
    tracker.checkSpeed = 0.25f;
    // Each bonus special takes about a second to make and fire, and the bonus cannot be skipped.
    tracker.movesPerSpecial = 2;
    tracker.secondsPerSpecial = 10;
    for (int column = 0; column < widestBoard; ++column) tracker.treasureGoal.push_back({column, 0});
    tracker.TreasureArrowHolder = root.addChild("TreasureArrows");
    tracker.TreassurePickUp = {"TreasureArrow", dressTreasureArrow};
}

}  // namespace

void addLevelDisplay(GameScene& scene) {
    auto& tracker = *scene.board.get<WinningConditions>();
    auto& texts = *scene.board.get<VisualManager>();
    const auto layer = [&](std::string name, float depth) {
        return Ui::inGame(scene.root).group(std::move(name), {}, depth);
    };

    tune(tracker, scene.root);
    addHud(layer("Hud", hudDepth), tracker, texts);
    addScoreBar(layer("ScoreBar", 0), texts);
    addComboBanners(layer("ComboBanners", GameDepth::banners), texts);
    addShuffleBox(layer("Shuffle", GameDepth::banners), tracker);
    addCelebration(layer("Celebration", GameDepth::banners - 1), tracker);
    addGoalPopUp(layer("GoalPopUp", goalPopUpDepth), tracker);

    const Ui popUps = layer("PopUps", 0);
    auto& navigator = popUps->add<PopUpNavigator>();
    navigator.blackbg = popUps.group("Dimmer", {}, backdropDepth).backdrop("blackbg").hidden();
    addPauseMenu(popUps, navigator);
    const Ui pages = popUps.group("Pages", {}, pageDepth);
    addQuitBoard(pages);
    addOffers(pages, navigator);
    addLevelFailPage(pages, navigator);
    addLevelCompletePage(pages, navigator);
}
