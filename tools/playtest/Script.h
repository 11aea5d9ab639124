#pragma once

#include <iosfwd>

class Sandbox;

/// Plays a script, a line at a time; docs/playtest.md lists the lines. The game is launched at the first line that is
/// not `pref` or `clock`. Throws a `PlaytestFailure` that names the line when one fails or makes the game log an error.
void runScript(std::istream& script, Sandbox& sandbox);
