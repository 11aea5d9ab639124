/*
 * Keeps a table of scene builders and at most one due load, and answers look-ups by walking the
 * object trees. A request only fills the due slot; carryOutLoad counts it down and then hands the
 * builder to World, which swaps the tree. Look-ups go depth first through the current scene and
 * then through the objects kept across scenes.
 */
#include "platform/scene/Scenes.h"

#include <map>

#include "platform/Log.h"
#include "platform/render/Picture.h"
#include "platform/scene/World.h"

namespace {

/// A fixed number, so that a background load takes the same game time on every machine.
constexpr int backgroundLoadFrames = 36;

struct DueLoad {
    std::string name;
    int framesLeft = 0;
    std::shared_ptr<SceneLoad> report = std::make_shared<SceneLoad>();
};

std::map<std::string, std::function<void(SceneObject&)>> builders;
std::optional<DueLoad> dueLoad;
std::string current;

/// Stops at the first active object that `isWanted`, and returns it.
template <class Test>
SceneObject* search(const SceneObject& under, const Test& isWanted) {
    for (const auto& object : under.ownedChildren()) {
        // An inactive object hides everything below it, so its children need no visit.
        if (!object->isActiveInScene()) continue;
        if (isWanted(*object)) return object.get();
        if (SceneObject* found = search(*object, isWanted)) return found;
    }
    return nullptr;
}

template <class Test>
SceneObject* search(const Test& isWanted) {
    SceneObject* found = search(World::sceneRoot(), isWanted);
    return found ? found : search(World::keptRoot(), isWanted);
}

}  // namespace

void Scenes::define(std::string name, std::function<void(SceneObject&)> build) {
    builders[std::move(name)] = std::move(build);
}

void Scenes::load(const std::string& name) {
    // With no frames to wait, the next carryOutLoad changes the scene. A background load still on
    // its way is displaced, and its watchers see their progress stop.
    dueLoad = DueLoad{name};
}

std::shared_ptr<const SceneLoad> Scenes::loadInBackground(const std::string& name) {
    // Whoever asks for the scene that is already on its way watches the same load.
    if (!dueLoad || dueLoad->name != name) dueLoad = DueLoad{name, backgroundLoadFrames};
    return dueLoad->report;
}

const std::string& Scenes::currentName() {
    return current;
}

void Scenes::carryOutLoad() {
    if (!dueLoad) return;
    if (dueLoad->framesLeft > 0) {
        // The count drops before the division: the first call leaves 35 of 36 frames and reports
        // about 0.03, the 36th reports exactly 1, and the 37th changes the scene.
        dueLoad->report->progress = 1 - static_cast<float>(--dueLoad->framesLeft) / backgroundLoadFrames;
        Picture::readAhead(dueLoad->report->progress);
        return;
    }

    // The slot is emptied before the builder runs, so a load requested during the change stays due
    // for the next call.
    const std::string name = std::exchange(dueLoad, std::nullopt)->name;
    const auto builder = builders.find(name);
    if (builder == builders.end()) {
        Log::error("There is no scene named {}", name);
        return;
    }
    // Set before the swap, so the old scene's last hooks already read the new name.
    current = name;
    World::replaceScene(builder->second);
}

void Scenes::reset() {
    dueLoad.reset();
    current.clear();
}

SceneObject& Scenes::create(std::string name, Vec3 position) {
    return World::sceneRoot().addChild(std::move(name), position);
}

SceneObject* Scenes::find(std::string_view name) {
    return search([name](const SceneObject& object) { return object.name == name; });
}

SceneObject* Scenes::findWithTag(std::string_view tag) {
    return search([tag](const SceneObject& object) { return object.tag == tag; });
}

std::vector<SceneObject*> Scenes::activeObjects() {
    std::vector<SceneObject*> found;
    search([&](SceneObject& object) {
        // Refusing each object keeps the search going, which turns it into a visit of both trees.
        found.push_back(&object);
        return false;
    });
    return found;
}
