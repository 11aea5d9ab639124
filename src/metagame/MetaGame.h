#pragma once

#include <string>

/// Small steps that the buttons and pages of the menu and the map have in common. Each does nothing in a scene that
/// lacks the component it needs.
namespace MetaGame {

void playClick();
void playClose();
void playReward();

void setCover(bool shown);
/// Loads the scene behind the fade cover.
void leaveFor(const std::string& scene);

void hideFriendsStrip();

bool hasLives();
int unlockedLevel();
int unlockedChallenge();
/// '0' to '3' as stored; '0' when nothing is stored for that level.
char storedStars(int level);

}  // namespace MetaGame
