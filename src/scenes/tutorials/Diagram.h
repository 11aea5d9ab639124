#pragma once

#include <string_view>
#include <vector>

#include "scenes/kit/Ui.h"

/// A still picture of some cells, drawn as text: a string to a row, from the top.
///
///     0-5  plain treats     c j p  cherries, jam, pie     r R Q  chocolate, thin to thick     g G H  glass, likewise
///     m    jelly mouse      t      countdown              b B    bear in ice, and freed       i o    portal in and out
///     w    pinwheel         .      bare floor             *      a cell being cleared         > v    arrows
using Diagram = std::vector<std::string_view>;

/// Centred on `at`; `cell` is the edge of a cell.
void addDiagram(const Ui& parent, Vec2 at, float cell, const Diagram& rows);
/// The dark, rimmed ground of a little board of that size.
void addTray(const Ui& parent, Vec2 at, Vec2 size);
/// One square of the chequer.
void addFloorTile(const Ui& parent, Vec2 at, float cell, bool isLight);
