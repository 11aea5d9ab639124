#pragma once

/// Brings saved counts that the game could never have written back into their range, so that a save damaged by a bad
/// disk or by hand neither locks the player out nor overflows. Sound values and absent keys are left alone.
void repairSavedCounts();

/// A level with stars has been won, so the level after the last of them is open. Raises the unlocked level to that one
/// when it is lower, as after stars that came back from the account, and answers whether it did.
bool unlockPastStarredLevels();
