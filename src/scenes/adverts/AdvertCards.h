#pragma once

#include "platform/scene/Template.h"

// The game advertises only itself: tips, the wheel and the challenges.

Template bannerCard();
Template interstitialCard();
Template videoCard();
