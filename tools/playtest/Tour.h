#pragma once

#include <string>

struct SandboxOptions;

/// Plays every script of the tour folder in a fresh game of its own. Their pictures land in `folder`.
void takeTour(const SandboxOptions& sandbox, const std::string& folder);
