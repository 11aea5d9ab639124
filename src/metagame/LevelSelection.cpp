/*
 * Builds the list by cloning a block of buttons as often as the level count needs, then scrolls it
 * within limits.
 */
#include "metagame/LevelSelection.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace {
constexpr float keyStep = 10;
}

void LevelSelection::start() {
    if (buttonsPerBlock < 1) return;
    // Rounds up so that a partly used block is still made: 45 levels at 10 a block give 5 blocks.
    noofobjectstobecreated = (totallevels + buttonsPerBlock - 1) / buttonsPerBlock;
    for (int index = 0; index < noofobjectstobecreated; ++index) {
        SceneObject& block = obj.instantiate(object().position() + Vec3{0, index * blockSpacing, 0}, &object());
        if (object().children()[index]->name != "lava") block.name = std::to_string(index);
        // Numbers run on across blocks: with 10 to a block, index 2 names its buttons 21 to 30.
        int number = index * buttonsPerBlock;
        for (SceneObject* button : block.children()) button->name = std::to_string(++number);
        clone.emplace_back(block);
    }
}

void LevelSelection::update() {
    Vec3 place = object().position();
    if (place.y >= pos.y) place = pos;
    place.y = std::max(place.y, static_cast<float>(-finalval * noofobjectstobecreated));
    place.y += Input::verticalAxis() * keyStep + Input::dragMovement().y * speed;
    object().setPosition(place);
}
