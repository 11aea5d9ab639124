#pragma once

#include "platform/scene/Component.h"

/// Hooks for an entrance and an exit of the lives page's contents. For now the page moves only as a whole.
class GetMoreLifeAnim final : public Component {
public:
    static inline Ref<GetMoreLifeAnim> obj;

    void ShowLifePage() { callAfter(hookDelay, &GetMoreLifeAnim::LifeShowAnim); }
    void HideLifePage() { callAfter(hookDelay, &GetMoreLifeAnim::LifeHideAnim); }

private:
    static constexpr float hookDelay = 0.5f;

    void wake() override { obj = this; }
    void LifeShowAnim() {}
    void LifeHideAnim() {}
};
