#pragma once

#include "platform/scene/Scenes.h"

/// The live component of a class that makes itself, on an object of that name, when it is first asked for.
template <class T>
T& findOrCreate(Ref<T>& instance, const char* objectName) {
    if (!instance) instance = Scenes::findComponent<T>();
    if (!instance) instance = Scenes::create(objectName).add<T>();
    return *instance;
}
