#pragma once

#include "scenes/kit/Ui.h"

class Template;
struct GameScene;

/// The mascot beside the power strip, and the biscuit it stands on.
void addBoardMascot(GameScene& scene);
/// What takes the mascot's place on a rescue level: a gummy bear that holds a fox cub captive, and the bear's health.
void addRescue(GameScene& scene);
/// The same two, larger and placed by their feet, to introduce them.
void addRescuePortrait(const Ui& parent, Vec2 feet);
/// The bird and the kitten that visit the goal card. The backgrounds must be there already.
void addPets(GameScene& scene);
/// Small moving things over the background of that number, counted from 1.
void addAmbientLife(const Ui& background, int number);

/// These give a look on the board its idle animation. The look must show its picture already.
void addGiggle(SceneObject& climber);
void addShiver(SceneObject& bearInIce);
/// The cub's leap of joy as its ice breaks.
Template freedBear();

/// Where the mascot's or the gummy bear's feet are, in design pixels.
inline constexpr Vec2 characterCorner{440, -802};
/// In front of the power strip, behind everything that flies.
inline constexpr float characterDepth = -0.5f;
