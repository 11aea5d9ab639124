/*
 * Flashes a score by switching the label's scale between zero and a size fitted to the cell.
 */
#include "goals/HUDPopUp.h"

#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float shownFor = 0.4f;
constexpr float smallestSide = 1e-7f;

}  // namespace

void HUDPopUp::wake() {
    myLabel = object().get<Label>();
    myLabel->text = "123456";  // the widest score that has to fit a cell
    const Vec2 sample = glm::max(KelmUtils::findObjectBounds(object()).size, smallestSide);
    // Width and height are fitted separately: a sample of 4 by 2 in a cell of 1 gets 0.25 by 0.5.
    showSize = {KelmUtils::gm->size / sample, 1};
    object().localScale = hideSize;
}

void HUDPopUp::display(int score) {
    myLabel->text = "+" + std::to_string(score);
    // Otherwise an earlier flash's pending hide would cut this one short.
    stopAllRoutines();
    startRoutine(showMe());
}

Routine HUDPopUp::showMe() {
    object().localScale = showSize;
    co_await seconds(shownFor);
    object().localScale = hideSize;
}
