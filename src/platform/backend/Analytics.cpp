/*
 * Forwards each event to the game's client without any dimensions.
 */
#include "platform/backend/Analytics.h"

#include "platform/backend/Backend.h"

void Analytics::customEvent(const std::string& name) {
    Backend::client().trackEvent(name, {});
}
