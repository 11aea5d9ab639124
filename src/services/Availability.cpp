#include "services/Availability.h"

#include "platform/input/BoxCollider.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float dimmedOpacity = 0.4f;

}  // namespace

void showAvailable(SceneObject& control, bool available) {
    if (auto* collider = control.get<BoxCollider>()) collider->setEnabled(available);
    control.opacity = available ? 1 : dimmedOpacity;
}
