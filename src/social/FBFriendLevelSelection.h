#pragma once

#include "platform/scene/Component.h"

class SpriteRenderer;

/// A friend's marker on the map.
class FBFriendLevelSelection final : public Component {
public:
    Ref<SpriteRenderer> ProfilePic;
};
