#pragma once

class SceneObject;
struct GameScene;
struct MapScene;

/// For the start scene: the account, the adverts and the developers' tools, all kept for the whole run.
void addOnlineServices(SceneObject& root);

/// The friends' strip, the sending of stars and the check that opens the lives page.
void addSocial(MapScene& scene);
/// The friends' strip and the beaten friend's pop-up. The level-complete page must be there already.
void addSocial(GameScene& scene);
