/*
 * Makes objects by running a builder on a fresh, empty object each time; the prototype is a
 * separate specimen and is not what gets copied. Copies of a template share one recipe, and with
 * it the specimen, which is built when first asked for. A template without a recipe ends in
 * throwMissingObject.
 */
#include "platform/scene/Template.h"

#include "platform/scene/World.h"

struct Template::Recipe {
    std::string name;
    Builder build;
    std::unique_ptr<SceneObject> prototype;
};

Template::Template(std::string name, Builder build)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

Template::Recipe& Template::recipe() const {
    if (!recipe_) throwMissingObject(typeid(Template));
    return *recipe_;
}

const std::string& Template::name() const {
    return recipe().name;
}

const SceneObject& Template::prototype() const {
    Recipe& source = recipe();
    if (!source.prototype) {
        source.prototype = std::make_unique<SceneObject>(source.name);
        source.build(*source.prototype);
    }
    return *source.prototype;
}

SceneObject& Template::instantiate(SceneObject* parent) const {
    return instantiate(parent, nullptr);
}

SceneObject& Template::instantiate(Vec3 position, SceneObject* parent) const {
    return instantiate(parent, [position](SceneObject& copy) { copy.setPosition(position); });
}

SceneObject& Template::instantiate(SceneObject* parent, const Builder& prepare) const {
    SceneObject& copy = (parent ? *parent : World::sceneRoot()).addChild(name());
    copy.setDormant(true);
    recipe().build(copy);
    // Runs after the builder, so its values win, and before the copy may wake.
    if (prepare) prepare(copy);
    copy.setDormant(false);
    return copy;
}
