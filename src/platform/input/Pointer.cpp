/*
 * Finds which collider lies under a screen point and tells its object what the pointer does there.
 * HitMap is a snapshot of the enabled colliders, front to back; Pointer builds one for each move,
 * keeps the hovered object up to date from it, and lets press() and release() act on that object.
 * So moveTo() has to come before either of them.
 */
#include "platform/input/Pointer.h"

#include <algorithm>
#include <cmath>

#include "platform/input/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Placement.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/SceneObject.h"

HitMap::HitMap(const Camera* onlyCamera) {
    std::vector<std::pair<Placement, const BoxCollider*>> colliders;
    for (const Placement& place : Placement::ofAll())
        for (const BoxCollider* collider : place.object->getAll<BoxCollider>())
            if (collider->isEnabled()) colliders.emplace_back(place, collider);
    // Farthest first, in thousandths, so that tiny float differences count as ties: depths 2 and 1
    // give keys -2000 and -1000. Ties keep the placement order, and after the reversal below the
    // later one wins.
    std::ranges::stable_sort(colliders, {}, [](const auto& entry) {
        return -std::lround((entry.first.depth + entry.second->depthOffset) * 1000);
    });

    for (const Camera* camera : Camera::all()) {
        if (onlyCamera && camera != onlyCamera) continue;
        const Affine toScreen = camera->worldToScreen();
        for (const auto& [place, collider] : colliders)
            if (place.isSeenBy(*camera))
                targets_.push_back(
                    {place.object, collider->rectangle, toScreen * place.toWorld, place.screenWindow(*camera)});
    }
    std::ranges::reverse(targets_);  // what is drawn last is pressed first
}

SceneObject* HitMap::at(Vec2 pixel) const {
    // The pixel is taken back into the collider's own space, so turned and scaled rectangles are
    // tested exactly.
    for (const Target& target : targets_)
        if (target.window.contains(pixel) && target.rectangle.contains(target.toScreen.inverse().point(pixel)))
            return target.object;
    return nullptr;
}

void Pointer::notify(SceneObject* object, void (Component::*hook)()) {
    if (!object) return;
    for (Component* component : object->getAll<Component>())
        if (component->running_) guarded([&] { (component->*hook)(); });
}

void Pointer::hover(SceneObject* object) {
    if (hovered_ == object) return;
    // hovered_ already names the new object when the old one hears of its exit, and exit comes
    // before enter.
    notify(std::exchange(hovered_, object), &Component::onPointerExit);
    notify(object, &Component::onPointerEnter);
}

void Pointer::moveTo(Vec2 pixel) {
    // A held pointer is walked along its way, so that a fast flick enters everything it crosses, in order.
    constexpr float strideInPixels = 4;
    const Vec2 from = position_;
    // A held move of 10 pixels takes int(2.5) + 1 = 3 strides. With no distance it is still one,
    // which looks afresh at what is under the pointer.
    const int strides = held_ ? static_cast<int>(glm::distance(from, pixel) / strideInPixels) + 1 : 1;
    const HitMap map(onlyCamera);
    for (int stride = 1; stride <= strides; ++stride) {
        position_ = glm::mix(from, pixel, static_cast<float>(stride) / static_cast<float>(strides));
        hover(map.at(position_));
    }
}

void Pointer::press() {
    held_ = true;
    // May be null: a press on nothing still holds the pointer, but its drag and release reach no
    // object.
    pressed_ = hovered_;
    notify(pressed_, &Component::onPointerDown);
}

void Pointer::hold() {
    notify(pressed_, &Component::onPointerDrag);
}

void Pointer::release() {
    held_ = false;
    // Cleared before the hooks run, so they find the pointer free. onClick needs the pointer to be
    // back over the pressed object; onPointerUp comes either way, after it.
    SceneObject* object = std::exchange(pressed_, nullptr);
    if (object == hovered_) notify(object, &Component::onClick);
    notify(object, &Component::onPointerUp);
}
