#pragma once

class Camera;
class GameManager;
class SceneObject;

/// World depths in the game scene, from far to near. Each band runs from its value to the next one.
namespace GameDepth {
inline constexpr float background = 40;
inline constexpr float characters = 35;   ///< Mascot, pets and scenery that the board may cover.
inline constexpr float frame = 26;        ///< Then floor tiles at 10 and panels under the pieces at 5.
inline constexpr float hud = 0.5f;        ///< Down to -0.9, so that flights pass over it. The pieces are at 0.
inline constexpr float flights = -1;      ///< Also locks and frost; the board's effects reach to -1.4.
inline constexpr float tutorial = -1.5f;  ///< Its backdrop; lit pieces at -3 and -6, its hand at -8.9.
inline constexpr float banners = -9.5f;   ///< Combo and shuffle banners.
inline constexpr float pages = -12;       ///< Pop-ups and level-end pages, down to -33.
}  // namespace GameDepth

/// What the files that build the game scene share. The view is 24 units wide, centred on the origin.
struct GameScene {
    SceneObject& root;
    Camera& camera;
    /// "GameManagerPanel", at the board's centre. The goal tracker, the score display and the sound player go on it.
    SceneObject& board;
    GameManager& gm;
};

/// Builds "InGame" for the level in `TargetBoard::PregameValues`.
void buildGameScene(SceneObject& root);
