#pragma once

#include "platform/scene/Component.h"

/// Decides what greets the player on the map: the lives page when none are left and, if it has been switched on, the
/// social pop-up once in a run.
class randomFBPopup final : public Component {
public:
    static inline bool RandomPopup = false;  ///< The social pop-up has had its chance in this run.

private:
    void start() override;
};
