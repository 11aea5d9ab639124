/*
 * Keeps the tree of objects: transforms, activity, ownership and messages. Parents own their
 * children, and top-level objects hang under a hidden root that `parent()` reports as null. A
 * change of activity or parent goes through `refreshActivity`, which first marks the whole subtree
 * and then lets the components run their hooks. Destruction is handed to `World` and not done on
 * the spot.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/scene/Guarded.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace {

// Only the z angle turns the picture. Turns about y and x narrow its width and height by their
// cosine: 60 degrees about y halves the width, and 180 mirrors it.
Affine compose(Vec3 position, Vec3 degrees, Vec3 scale) {
    if (degrees == Vec3{0}) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec3 angles = glm::radians(degrees);
    const Vec2 right{std::cos(angles.z), std::sin(angles.z)};
    const Vec2 up{-right.y, right.x};
    return {right * scale.x * std::cos(angles.y), up * scale.y * std::cos(angles.x), position};
}

}  // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

Affine SceneObject::localToWorld() const {
    const Affine local = compose(localPosition, localRotation, localScale);
    return parent() ? parent_->localToWorld() * local : local;
}

// Adds the wobble for display only, so position queries and children do not see it. The result is
// relative to the parent.
Affine SceneObject::shownTransform() const {
    return compose(localPosition + wobble.position, localRotation + wobble.rotation, localScale + wobble.scale);
}

Vec3 SceneObject::position() const {
    Vec3 place = localPosition;
    for (const SceneObject* above = parent(); above; above = above->parent())
        place = {compose(above->localPosition, above->localRotation, above->localScale).point(place),
                 above->localPosition.z + place.z};
    return place;
}

void SceneObject::setPosition(Vec3 world) {
    if (!parent()) {
        localPosition = world;
        return;
    }
    // Under a parent of size zero every local point is the same world point, so there is nothing to solve for.
    const Affine above = parent_->localToWorld();
    // The reverse of `position`: world z 5 under a parent at z 3 gives a local z of 2. Under a
    // flat parent x and y stay as they were.
    localPosition = {above.isFlat() ? Vec2{localPosition} : above.inverse().point(world),
                     world.z - parent_->position().z};
}

Vec2 SceneObject::worldScale() const {
    // Multiplies the scales up the tree axis by axis and takes no account of rotation.
    return Vec2{localScale} * (parent() ? parent_->worldScale() : Vec2{1});
}

void SceneObject::setActive(bool active) {
    active_ = active;
    refreshActivity();
}

void SceneObject::setDormant(bool dormant) {
    // Kept apart from `active_`, so that ending dormancy does not activate an object switched off
    // by `setActive`.
    dormant_ = dormant;
    refreshActivity();
}

void SceneObject::refreshActivity() {
    // Every flag is set before any hook runs, so that a waking component can find objects that wake after it.
    std::vector<Component*> affected;
    markActivity(affected);
    // `followObject` reads the state anew, so a component still follows correctly if an earlier
    // hook changed the activity again.
    for (Component* component : affected) component->followObject();
}

void SceneObject::markActivity(std::vector<Component*>& affected) {
    // An object with no parent is active only if it is a root, so a detached one counts as
    // inactive.
    const bool active = active_ && !dormant_ && (parent_ ? parent_->activeInScene_ : isRoot_);
    // The walk can stop here: the objects below depend on this flag and their own, so none of them
    // has changed.
    if (std::exchange(activeInScene_, active) == active) return;
    for (const auto& component : components_) {
        // Happens while marking, so routines are already stopped when `onDisable` runs.
        if (!active) component->stopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& below : children_) below->markActivity(affected);
}

SceneObject* SceneObject::parent() const {
    return parent_ && !parent_->isRoot_ ? parent_ : nullptr;
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorldPlace) {
    // Follows `parent_` and starts at `newParent` itself, which also catches an object put under
    // itself.
    for (const SceneObject* above = newParent; above; above = above->parent_) {
        if (above != this) continue;
        Log::error("{} cannot be put under itself", name);
        return;
    }
    // Both must be read before the move, while the old parents still apply.
    const Vec3 place = position();
    const Vec2 size = worldScale();
    SceneObject& host = newParent ? *newParent : World::sceneRoot();
    if (&host == parent_) return;

    host.adopt(detach());
    if (keepWorldPlace) {
        setPosition(place);
        // World size 2 under a host of scale 4 gives a local scale of 0.5. If the host has a zero
        // scale, nothing can be divided and the local scale stays. `localRotation` is carried over
        // unchanged.
        if (const Vec2 above = host.worldScale(); above.x != 0 && above.y != 0)
            localScale = {size / above, localScale.z};
    }
    refreshActivity();
}

// Only links the child in; the caller must call `refreshActivity` afterwards.
SceneObject& SceneObject::adopt(std::unique_ptr<SceneObject> newChild) {
    newChild->parent_ = this;
    return *children_.emplace_back(std::move(newChild));
}

// Needs a parent. The returned pointer is the sole owner, so dropping it destroys the object.
std::unique_ptr<SceneObject> SceneObject::detach() {
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Moved out before the erase, which would otherwise destroy this object.
    std::unique_ptr<SceneObject> self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

SceneObject& SceneObject::addChild(std::string childName, Vec3 at) {
    SceneObject& added = adopt(std::make_unique<SceneObject>(std::move(childName)));
    added.localPosition = at;
    // The child has no components yet, so no hook runs, but `attach` relies on the flag being
    // right.
    added.refreshActivity();
    return added;
}

// A separate list, so the caller may add or move children while going through it.
std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> list;
    list.reserve(children_.size());
    for (const auto& below : children_) list.push_back(below.get());
    return list;
}

SceneObject* SceneObject::child(std::string_view childName) const {
    for (const auto& below : children_)
        if (below->name == childName) return below.get();
    return nullptr;
}

SceneObject* SceneObject::descendant(std::string_view descendantName) const {
    for (const auto& below : children_) {
        if (below->name == descendantName) return below.get();
        // Goes depth first: a match deep under the first child comes before the second child
        // itself.
        if (SceneObject* deeper = below->descendant(descendantName)) return deeper;
    }
    return nullptr;
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Must be set before `followObject`, which reads it. On an active object `wake` and `onEnable`
    // run before `attach` returns.
    added.object_ = this;
    added.followObject();
    return added;
}

void SceneObject::sendMessage(std::string_view message, const std::any& argument) {
    // The receivers are copied first, because one of them may call `listen` or attach a component
    // and so move the lists. Inactive objects and disabled components receive messages too.
    std::vector<std::function<void(const std::any&)>> receivers;
    for (const auto& component : components_)
        for (const Component::Receiver& receiver : component->receivers_)
            if (receiver.message == message) receivers.push_back(receiver.receive);

    if (receivers.empty()) Log::error("The message {} has no receiver on {}", message, name);
    // Guarded one by one, so an exception in one receiver does not keep the message from the rest.
    for (const auto& receive : receivers) guarded([&] { receive(argument); });
}

void SceneObject::destroy() {
    // The object still exists when this returns; `MainLoop::step` has the condemned destroyed
    // after the updates and tweens.
    World::condemn(*this);
}

void SceneObject::destroyAfter(float delay) {
    Scheduler::addCall(*this, delay, 0, [this] { destroy(); }, {});
}

void SceneObject::keepAcrossScenes() {
    // The children move along, since they belong to this object.
    setParent(&World::keptRoot());
}
