#pragma once

class CustomAnimations;
class SceneObject;
class Template;
struct GameScene;

/// The edge of a cell, in world units.
inline constexpr float cellSize = 2.5f;
/// The part of a cell that a piece leaves free.
inline constexpr float piecePadding = 0.06f;

/// Makes the board object a playable board: its tuning, kinds, floor, frame and effects.
/// The goal tracker and the score display are put on it too, still without their objects.
void addBoard(GameScene& scene);
/// The selection marker, the free-swap hand and the shuffle's banner and swirl.
void addBoardProps(GameScene& scene);
void addBackgrounds(GameScene& scene);

/// Adds "PieceManager" with every kind of piece and its looks. The map holds them too, for the help book:
/// `effectScale` is the size of a cell there, relative to one on the board.
SceneObject& addPieceKinds(SceneObject& parent, float effectScale = 1);
/// Adds "PanelManager" with every kind of panel and its looks.
SceneObject& addPanelKinds(SceneObject& parent);
/// Puts the effect holder, with every effect template, on `holder`.
CustomAnimations& addBoardEffects(SceneObject& holder, float effectScale = 1);

/// A picture under "panels/" that fills a cell at scale 1.
Template tileLook(const char* picture, float width = cellSize, const char* tag = "");
Template framePiece();
