#pragma once

/// Brings saved counts that the game could never have written back into their range, so that a save damaged by a bad
/// disk or by hand neither locks the player out nor overflows. Sound values and absent keys are left alone.
void repairSavedCounts();
