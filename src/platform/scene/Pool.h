#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

/// Keeps copies of templates for reuse. A copy is named after its template followed by three digits.
class Pool final : public Component {
public:
    /// The current scene's pool of that name, made on first use.
    static Pool& named(std::string_view name);

    /// An active copy at a world position, under the pool's object, with the template's rotation, scale and opacity.
    /// Everything else about a reused copy is as it was left.
    SceneObject& spawn(const Template& source, Vec3 position);
    /// The same at the template's own position.
    SceneObject& spawn(const Template& source);

    /// Stops the copy's tweens and deactivates it. Nothing happens when it is back already; an object that never came
    /// from this pool is destroyed.
    void despawn(SceneObject& copy);
    /// Dropped when the copy has been returned in the meantime, so it never takes a later use away.
    void despawnAfter(SceneObject& copy, float delay);

    bool isSpawned(const SceneObject& copy) const;
    int spawnedCount() const;

private:
    struct Entry {
        Template source;
        Ref<SceneObject> copy;
        bool spawned = true;
        unsigned use = 0;
    };

    Entry* entryOf(const SceneObject& copy);

    std::vector<Entry> entries_;
};
