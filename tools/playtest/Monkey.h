#pragma once

struct SandboxOptions;

/// Plays at random for so many minutes of game time, in sittings of ten minutes on all cores. Sitting n has the
/// sandbox's seed + n, and its seed alone decides the save it starts from. With a data folder there is one sitting, on
/// that folder's save.
///
/// Fails on a crash, a logged error, a board that does not settle, a screen with no way back to the map, a count below
/// zero, and progress that goes down.
void releaseMonkeys(const SandboxOptions& sandbox, int minutes);
