#pragma once

#include "platform/render/Label.h"
#include "platform/scene/Component.h"

/// The page that tells the player, once, that what they do now cannot be kept, and why. In a second copy of the game,
/// which finds the save held by the first, it is all there is. The message "Close", from its button, closes it or,
/// in that second copy, the copy.
class SaveNotice final : public Component {
public:
    Ref<SceneObject> page;
    Ref<SceneObject> card;
    Ref<Label> heading;
    Ref<Label> message;

    SaveNotice();

private:
    void wake() override;
    void update() override;
    void close();
};
