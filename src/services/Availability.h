#pragma once

class SceneObject;

/// Shows whether a control, or a group of them, can act at this moment. One that cannot is dimmed and takes no press,
/// so that the player is never left pressing a button that does nothing.
void showAvailable(SceneObject& control, bool available);
