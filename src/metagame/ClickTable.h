#pragma once

#include <span>
#include <string_view>

class SceneObject;

/// What the button of one name does, in whatever scene it stands.
struct ClickRow {
    std::string_view name;
    /// Null for a name that is known but does nothing.
    void (*action)();
    /// In place of `action`, for the rows that need the pressed object.
    void (*actionOn)(SceneObject& button) = nullptr;
};

std::span<const ClickRow> clickTable();
