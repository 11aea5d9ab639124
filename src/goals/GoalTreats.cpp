/*
 * Copies the pictures of the colour goals, in list order, into waiting sprites; goals beyond the
 * last sprite are passed over, and sprites left over keep their own picture.
 */
#include "goals/GoalTreats.h"

#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "goals/Goal.h"
#include "goals/WinningConditions.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

void GoalTreats::start() {
    auto next = pictures.begin();
    for (const Goal& goal : Goal::listFor(*KelmUtils::wc, *KelmUtils::gm)) {
        if (goal.kind != Goal::Kind::Colour || next == pictures.end()) continue;
        Sprite& shown = (*next++)->sprite;
        shown.picture = goal.panelIcon.prototype().get<SpriteRenderer>()->sprite.picture;
    }
}
