#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

/// A node of the scene tree: a place in the world that owns its components and its children.
/// y grows upward and a smaller z is nearer. Depths simply add up from parent to child; no scale affects them.
class SceneObject final : public Referable {
public:
    explicit SceneObject(std::string objectName);
    ~SceneObject();

    std::string name;
    std::string tag;
    /// Which cameras see it (0 to 31). Without one of its own it is on its parent's layer, and in the end on layer 0.
    std::optional<int> layer;
    /// Multiplies into everything drawn by this object and its children. This is what a fade changes.
    float opacity = 1;

    Vec3 localPosition{0};
    /// In degrees; z turns anticlockwise, x and y foreshorten (180 about y is a mirror image).
    Vec3 localRotation{0};
    Vec3 localScale{1};

    /// What punches and shakes add to the three above. It is seen and can be pressed, but is never read back.
    struct Wobble {
        Vec3 position{0}, rotation{0}, scale{0};
    } wobble;

    Vec3 position() const;
    void setPosition(Vec3 world);
    /// Moves by so many world units.
    void translate(Vec3 offset) { setPosition(position() + offset); }
    Vec2 worldScale() const;
    Affine localToWorld() const;
    /// From this object's plane to its parent's, wobble included.
    Affine shownTransform() const;

    /// The object's own switch.
    bool isActive() const { return active_; }
    /// Its own switch and those of all its ancestors.
    bool isActiveInScene() const { return activeInScene_; }
    void setActive(bool active);

    /// Null for an object at the top of its scene.
    SceneObject* parent() const;
    /// Null puts it at the top of the scene. With `keepWorldPlace` it keeps its world position and size.
    void setParent(SceneObject* newParent, bool keepWorldPlace = true);
    SceneObject& addChild(std::string childName, Vec3 at = Vec3{0});
    /// A copy of the list, so that the tree may change while it is walked.
    std::vector<SceneObject*> children() const;
    /// The first direct child of that name, active or not; or null.
    SceneObject* child(std::string_view childName) const;
    /// The same at any depth.
    SceneObject* descendant(std::string_view descendantName) const;

    /// While a scene or a template is being built, the new component waits until all of it is there. On an object that
    /// is already active it wakes before this returns.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component of that class, or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    /// Every component of that class on this object, in the order they were added.
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> found;
        collect(found, false);
        return found;
    }
    /// The same for this object and everything under it, active or not.
    template <class T>
    std::vector<T*> getAllInChildren() const {
        std::vector<T*> found;
        collect(found, true);
        return found;
    }
    template <class T>
    T* getInChildren() const {
        const auto found = getAllInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// Delivers at once to every component that listens for the message. With no listener it logs an error.
    void sendMessage(std::string_view message, const std::any& argument = {});

    /// The object goes at the end of the frame.
    void destroy();
    void destroyAfter(float delay);
    /// Moves it to the top of the tree that outlives every scene.
    void keepAcrossScenes();

    /// The tree itself, for walks that change nothing.
    const std::vector<std::unique_ptr<SceneObject>>& ownedChildren() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Template;

    template <class T>
    void collect(std::vector<T*>& found, bool deep) const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        if (deep)
            for (const auto& below : children_) below->collect(found, true);
    }

    Component& attach(std::unique_ptr<Component> component);
    SceneObject& adopt(std::unique_ptr<SceneObject> newChild);
    std::unique_ptr<SceneObject> detach();
    void setDormant(bool dormant);
    void refreshActivity();
    void markActivity(std::vector<Component*>& affected);

    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    bool active_ = true;
    bool dormant_ = false;  // being built or taken down: inactive whatever its switch says
    bool activeInScene_ = false;
    bool isRoot_ = false;
};
