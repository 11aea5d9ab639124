#pragma once

#include "platform/scene/Component.h"

/// The short "Not enough coins" note that pops up over any page and goes by itself. It never takes the pointer.
class CoinNotice final : public Component {
public:
    Ref<SceneObject> note;

    /// Shows the note with its sound.
    static void show();

private:
    static inline Ref<CoinNotice> obj;

    void wake() override;
    Routine popUp();
};
