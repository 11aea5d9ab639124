/*
 * Makes a floor tile tappable by fitting a collider where it has none, and relays a tap together
 * with the tile's cell.
 */
#include "board/PanelTracker.h"

#include "board/GameManager.h"
#include "board/KelmRelay.h"
#include "board/KelmUtils.h"
#include "platform/input/BoxCollider.h"

GameManager& PanelTracker::gm() {
    return *KelmUtils::gm;
}

void PanelTracker::onEnable() {
    constexpr float behindThePieces = 10;
    if (!object().get<BoxCollider>()) object().add<BoxCollider>(Vec2{0}).depthOffset = behindThePieces;
    if (KelmUtils::gm) KelmUtils::autoScaleTile(object());
}

void PanelTracker::onClick() {
    KelmRelay::onPanelClick(arrayRef);
}
