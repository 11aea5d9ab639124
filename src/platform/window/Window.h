#pragma once

/// Opens the window, the sound device and the saved state, and runs the game from that scene until it is closed.
/// Returns the program's exit status.
int runInWindow(const char* firstScene, const char* iconPicture);
