/*
 * Switches the named children of a frame piece on and off, and gives a background object the
 * sprite for the current theme.
 */
#include "board/BorderController.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "services/PetAnimation.h"

void BorderController::hideAll() {
    for (SceneObject* part : object().children()) part->setActive(false);
}

void BorderController::show(std::string_view part, bool shown) {
    // A name without a child is passed over.
    if (SceneObject* child = object().child(part)) child->setActive(shown);
}

void BoarderPannel::start() {
    const int theme = PetAnimation::Bgindex;
    // An index outside the list leaves the object's sprite as it is.
    if (theme >= 0 && theme < std::ssize(pannels)) object().get<SpriteRenderer>()->sprite = pannels[theme];
}
