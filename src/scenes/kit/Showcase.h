#pragma once

#include "scenes/kit/Ui.h"

struct ParticleStyle;

/// Turning rays and twinkles, to stand a prize in front of. `size` is their diameter.
Ui addShowcase(const Ui& parent, Vec2 at, float size);

/// Turns the object round and round; negative `secondsPerTurn` goes clockwise.
void keepTurning(const Ui& part, float secondsPerTurn);
/// Lets the object float up and down by `height` design pixels.
void keepFloating(const Ui& part, float height, float period);
/// A coin on a dark pill. Returns the object of its label.
Ui addCoinPill(const Ui& parent, Vec2 at);
/// Puffs of about that size that rise from `at` for ever.
void addChimneySmoke(const Ui& parent, Vec2 at, float size);

/// An empty child with that scale, or one that a component will bring to it; its contents are still laid out in
/// design pixels.
Ui groupAtScale(const Ui& parent, std::string name, Vec2 at, float scale);
/// Paper and sprinkles in the colours of the treats; the caller says how many there are and how they fly.
ParticleStyle confetti(const Ui& place);
