/*
 * Marks the swap of the current tutorial step: enabling places the outline and shows the hand,
 * each update moves the hand to the arrow, and disabling hides it.
 */
#include "tutorials/SwapMarker.h"

#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "tutorials/NewUserHelp.h"
#include "tutorials/TutorialSteps.h"

void SwapMarker::onEnable() {
    const auto& swap = tutorialStep(NewUserHelp::CurrenthelpNumber).swap;
    if (!swap) return;

    const auto& board = KelmUtils::gm->board;
    // The midpoint of both cells; the outline takes the hand's depth.
    const Vec2 between = (board[swap->from].position + board[swap->to].position) / 2.f;
    outline->setPosition({between, hand->position().z});
    hand->setActive(true);
    // Places the hand at once, without waiting for the next update.
    update();
}

void SwapMarker::update() {
    const SceneObject& arrow = touchSpot->object();
    // The sprite's centre is scaled with the arrow, so the spot stays on the picture at other
    // sizes.
    const Vec2 spot = Vec2{arrow.position()} + touchSpot->sprite.bounds().centre * Vec2{arrow.localScale};
    hand->setPosition({spot, hand->position().z});
    hand->localScale = arrow.localScale;
}

void SwapMarker::onDisable() {
    if (hand) hand->setActive(false);
}
