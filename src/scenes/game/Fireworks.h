#pragma once

#include "scenes/kit/Ui.h"

/// Fireworks in the page's corners, for the first 25 seconds that it is shown.
void addFireworks(const Ui& page);
