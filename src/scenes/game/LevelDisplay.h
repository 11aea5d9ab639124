#pragma once

#include "scenes/game/GameScene.h"
#include "scenes/kit/Showcase.h"

class LcAnim;
class PopUpNavigator;
class VisualManager;
class WinningConditions;

/// Adds everything that shows a level's goals and its end: the display above the board, the pop-ups and the last pages.
/// The goal tracker and the score display must be on the board object already.
void addLevelDisplay(GameScene& scene);

// Its parts, a source file each. `screen` is at the middle of the screen, at the depth that the part needs.
void addHud(const Ui& screen, WinningConditions& tracker, VisualManager& texts);
void addGoalCard(const Ui& screen, WinningConditions& tracker, VisualManager& texts);
void addScoreBar(const Ui& screen, VisualManager& texts);
void addComboBanners(const Ui& screen, VisualManager& texts);
void addShuffleBox(const Ui& screen, WinningConditions& tracker);
void addCelebration(const Ui& screen, WinningConditions& tracker);
void addGoalPopUp(const Ui& screen, WinningConditions& tracker);
void addPauseMenu(const Ui& screen, PopUpNavigator& navigator);
void addQuitBoard(const Ui& screen);
void addOffers(const Ui& screen, PopUpNavigator& navigator);
void addLevelFailPage(const Ui& screen, PopUpNavigator& navigator);
void addLevelCompletePage(const Ui& screen, PopUpNavigator& navigator);
void addUnlockNotices(const Ui& page, LcAnim& controller);
