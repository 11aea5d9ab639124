/*
 * Reuses deactivated copies of templates instead of building new ones. Each copy has an entry
 * telling whether it is out and which use it is in. `spawn` takes a spare entry or adds one,
 * `despawn` frees it again, and the use number lets a delayed return recognise a later use.
 */
#include "platform/scene/Pool.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/scene/World.h"
#include "platform/tween/Tween.h"

Pool& Pool::named(std::string_view name) {
    // Only direct children of the scene root are searched, and one of that name without a `Pool`
    // is passed over.
    for (const auto& object : World::sceneRoot().ownedChildren())
        if (Pool* pool = object->name == name ? object->get<Pool>() : nullptr) return *pool;
    return World::sceneRoot().addChild(std::string(name)).add<Pool>();
}

SceneObject& Pool::spawn(const Template& source) {
    return spawn(source, source.prototype().localPosition);
}

SceneObject& Pool::spawn(const Template& source, Vec3 position) {
    // Forgets copies destroyed elsewhere, whose handles now read as null.
    std::erase_if(entries_, [](const Entry& entry) { return !entry.copy; });
    const auto spare =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return !entry.spawned && entry.source == source; });

    if (spare == entries_.end()) {
        // The third entry for a template gives 003 and the thousandth 000. Destroyed copies lower
        // the count, so names can repeat.
        const auto number = (std::ranges::count(entries_, source, &Entry::source) + 1) % 1000;
        return source.instantiate(&object(), [&](SceneObject& copy) {
            copy.name += fmt::format("{:03}", number);
            copy.setPosition(position);
            copy.setActive(true);
            entries_.push_back({source, copy});
        });
    }

    spare->spawned = true;
    ++spare->use;
    // `spare` is not used after this: hooks run by `setActive` may spawn again and move the
    // entries, while the object itself stays put.
    SceneObject& copy = *spare->copy;
    const SceneObject& model = source.prototype();
    copy.setParent(&object(), /*keepWorldPlace=*/false);
    copy.setPosition(position);
    copy.localRotation = model.localRotation;
    copy.localScale = model.localScale;
    copy.opacity = model.opacity;
    // Activated last, so that enable hooks see the new place, rotation and scale.
    copy.setActive(true);
    return copy;
}

void Pool::despawn(SceneObject& copy) {
    Entry* entry = entryOf(copy);
    if (!entry) {
        copy.destroy();
    } else if (std::exchange(entry->spawned, false)) {
        Tween::stop(copy);
        copy.setActive(false);
    }
}

void Pool::despawnAfter(SceneObject& copy, float delay) {
    const Entry* entry = entryOf(copy);
    if (!entry) {
        copy.destroyAfter(delay);
        return;
    }
    callAfter(delay, [this, handle = entry->copy, use = entry->use] {
        // If use 0 was returned and the copy is now out as use 1, the numbers differ and it stays.
        // A live handle still has its entry, since `spawn` erases only those of destroyed copies.
        if (handle && entryOf(*handle)->use == use) despawn(*handle);
    });
}

bool Pool::isSpawned(const SceneObject& copy) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.spawned && entry.copy == &copy; });
}

int Pool::spawnedCount() const {
    // Destroyed copies keep their entries until the next `spawn`, so they are left out here.
    return static_cast<int>(
        std::ranges::count_if(entries_, [](const Entry& entry) { return entry.spawned && entry.copy; }));
}

// The pointer leads into `entries_` and holds only until the next `spawn`.
Pool::Entry* Pool::entryOf(const SceneObject& copy) {
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.copy == &copy; });
    return found == entries_.end() ? nullptr : &*found;
}
