#pragma once

#include <vector>

class NewUserHelp;
class Template;
class Ui;
struct GameScene;
struct MapScene;
struct Sprite;

/// The guided steps: backdrops, hand, frame, messages and the OK button.
void addGuidedTutorial(GameScene& scene);
void addHelpPopup(GameScene& scene);
/// The help pop-up on the map, with a camera of its own. The settings panel must be there already.
void addHelpBook(MapScene& scene);

/// The pointing hand, held by its fingertip.
Sprite handSprite(const Ui& place);
/// Hangs the messages under `stage`, whose local `screenCentre` is the middle of the screen.
void addTutorialMessages(const Ui& stage, float screenCentre, NewUserHelp& holder);

/// The help pop-up's pages, in the order of their numbers.
std::vector<Template> helpTemplates();
/// The ribbon across the top of the pop-up's card.
void addHelpTitle(const Ui& page, const char* title);
/// The rim of the window that the demonstrations play in.
void addDemonstrationTray(const Ui& page);
