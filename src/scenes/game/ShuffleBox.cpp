#include "goals/WinningConditions.h"
#include "scenes/game/LevelDisplay.h"

void addShuffleBox(const Ui& screen, WinningConditions& tracker) {
    // The tracker's places for the box and its lid are far from their parents' origins. These offsets bring the box to
    // rest at (7.4, -15) with the closed lid on top of it.
    SceneObject& track = screen->addChild("Track", {-10.7f, -17.2f, 0});
    SceneObject& box = track.addChild("ShuffleBox", {25, -5.5f, 0});
    SceneObject& lid = box.addChild("Lid", {-0.09f, 0.7f, 0});
    box.add<SpriteRenderer>(screen.sprite("shuffle_box/box", 180));
    Ui::inGame(lid).picture("shuffle_box/lid", {43, 74}, 190);

    tracker.shuffleBoxImg = box;
    tracker.shuffleBoxTopImg = lid;
}
