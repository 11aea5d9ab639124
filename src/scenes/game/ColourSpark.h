#pragma once

#include "platform/scene/Template.h"

/// The spark that a colour clearer sends to each of its pieces. `scale` is 1 for cells of the board's size.
Template colourSpark(float scale = 1);
