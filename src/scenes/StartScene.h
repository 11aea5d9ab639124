#pragma once

class SceneObject;

/// The first scene: sets up what lives for the whole run, then moves on to the main menu.
void buildStartScene(SceneObject& root);
