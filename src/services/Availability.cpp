#include "services/Availability.h"

#include <vector>

#include "platform/input/BoxCollider.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float dimmedOpacity = 0.4f;

}  // namespace

// Only a change is shown, so that a control may still be faded in and out while nothing changes.
void showAvailable(SceneObject& control, bool available) {
    // It runs every frame: the control's own collider tells at once that nothing has changed.
    if (const BoxCollider* own = control.get<BoxCollider>(); own && own->isEnabled() == available) return;
    const std::vector<BoxCollider*> colliders = control.getAllInChildren<BoxCollider>();
    if (colliders.empty() || colliders.front()->isEnabled() == available) return;
    for (BoxCollider* collider : colliders) collider->setEnabled(available);
    control.opacity = available ? 1 : dimmedOpacity;
}
