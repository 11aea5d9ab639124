#pragma once

#include "platform/backend/Backend.h"
#include "platform/scene/Component.h"

/// A developer's probe of the backend: signs up a test account and logs the answer to a sample query.
class backendSample final : public Component {
public:
    Backend::Credentials testAccount;  ///< Set by the scene.

private:
    void start() override;
};
