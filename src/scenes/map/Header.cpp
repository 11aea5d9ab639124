#include "metagame/TargetBoard.h"
#include "scenes/kit/Showcase.h"
#include "scenes/map/MapParts.h"

void addHeader(MapScene& scene) {
    const float y = MapScene::livesPlace.y;
    scene.board.TotalCoins = addCoinPill(scene.header, {140, y}).named("totalcoins").label();

    // The board gives the button its local place; the holder brings that to the end of the bar.
    const Ui holder = scene.header.group("SettingsHolder", {445, y});
    holder->localPosition -= TargetBoard::settingsPlace;
    const Ui settings = holder.roundButton("Setting_Btn", "icons/gear", {}, Glaze::Blue, 136);
    settings->localPosition = TargetBoard::settingsPlace;
    scene.board.Settings = settings;
}
