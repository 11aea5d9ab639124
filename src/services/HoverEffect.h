#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

/// Swaps its object's picture while the pointer is over it.
class HoverEffect final : public Component {
public:
    Sprite NormalTexxture, HoverTexture;

private:
    void onPointerEnter() override { show(HoverTexture); }
    void onPointerExit() override { show(NormalTexxture); }
    void show(const Sprite& sprite);
};
