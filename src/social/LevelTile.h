#pragma once

#include "platform/scene/Component.h"

class Label;
class SpriteRenderer;

/// One friend's tile on the score strip.
class LevelTile final : public Component {
public:
    Ref<Label> _name, _score;
    Ref<SpriteRenderer> _profilePic, _profilePicBG;
};
