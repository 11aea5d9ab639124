#pragma once

class SceneObject;

/// The title screen.
void buildMenuScene(SceneObject& root);
