#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Math.h"

class SceneObject;

/// A recipe for objects that are made during play. Cheap to copy; a default-made one is "not set" and tests false.
class Template final {
public:
    using Builder = std::function<void(SceneObject&)>;

    Template() = default;
    /// `build` dresses a fresh object of that name. Nothing in the object wakes until it returns.
    Template(std::string name, Builder build);

    explicit operator bool() const { return recipe_ != nullptr; }
    bool operator==(const Template&) const = default;

    const std::string& name() const;
    /// A specimen outside any scene that never wakes, for reading the template's sprite, tag, position or scale.
    const SceneObject& prototype() const;

    /// A copy named like the template, at the local position its builder gave it, under `parent` or at the top.
    SceneObject& instantiate(SceneObject* parent = nullptr) const;
    /// The same, put at a world position before it wakes.
    SceneObject& instantiate(Vec3 position, SceneObject* parent = nullptr) const;
    /// The same, with `prepare` run on the copy before it wakes.
    SceneObject& instantiate(SceneObject* parent, const Builder& prepare) const;

private:
    friend class Pool;
    struct Recipe;
    Recipe& recipe() const;

    std::shared_ptr<Recipe> recipe_;
};
