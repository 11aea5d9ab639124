#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

/// A control that sends its target a message on each click, taking its messages in turn.
class MessageButton final : public Component {
public:
    Ref<SceneObject> target;
    std::vector<std::string> messages;

private:
    void onClick() override { target->sendMessage(messages.at(clicks_++ % messages.size())); }

    std::size_t clicks_ = 0;
};
