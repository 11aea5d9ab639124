#pragma once

class CustomAnimations;
class SceneObject;
struct GameScene;

/// Adds "PieceManager" with every kind of piece and its looks. The map holds them too, for the help book:
/// `effectScale` is the size of a cell there, relative to one on the board.
SceneObject& addPieceKinds(SceneObject& parent, float effectScale = 1);
/// Puts the effect holder, with every effect template, on `holder`.
CustomAnimations& addBoardEffects(SceneObject& holder, float effectScale = 1);

/// Tunes the board object and gives it its kinds, its frame and its effects.
void addBoard(GameScene& scene);
/// The floor tiles go into the score display, so that must be on the board object already.
void addFloor(GameScene& scene);
/// The selection marker, the free-swap hand and the shuffle's banner and whisk.
void addBoardProps(GameScene& scene);
void addBackgrounds(GameScene& scene);

/// Adds "PanelManager" with every kind of panel and its looks.
SceneObject& addPanelKinds(SceneObject& parent);
void addFrame(GameScene& scene);

/// The edge of a cell, in world units.
inline constexpr float cellSize = 2.5f;
/// The part of a cell that a piece leaves free.
inline constexpr float piecePadding = 0.04f;
