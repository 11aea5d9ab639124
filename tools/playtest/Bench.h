#pragma once

struct SandboxOptions;

/// Plays a fixed stretch of the game, drawn without a graphics card, and prints how fast and how large it was.
void runBench(const SandboxOptions& options);
