#pragma once

#include "scenes/kit/Ui.h"

/// Covers the menu while the map loads. It starts loading when it is activated.
Ui addLoadingScreen(const Ui& screen);
