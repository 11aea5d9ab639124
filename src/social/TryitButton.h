#pragma once

#include "platform/scene/Component.h"

/// A button of the more-games page, named after its number.
class TryitButton final : public Component {
public:
    int no = 0;

    void hideFreeLivesBG();

private:
    void wake() override;
    void onClick() override;
    /// Where the game's store page would open; no other games are listed.
    void AfterClick() {}
};
