#pragma once

#include "platform/scene/SceneObject.h"

/// Asks whether the player really wants to leave the level. Its buttons act through the click dispatch.
class QuitBoard final : public Component {
public:
    static inline Ref<QuitBoard> obj;

    void ShowQuitBoard() { object().setActive(true); }
    void HideQuitBoard() { object().setActive(false); }

private:
    void start() override {
        obj = this;
        HideQuitBoard();
    }
};
