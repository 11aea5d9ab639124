#pragma once

#include "platform/scene/Component.h"

/// An about page that shows and hides itself in place, for a map that has none in its settings panel.
class AboutPage final : public Component {
public:
    static inline Ref<AboutPage> obj;

    void ShowAboutPage();
    void HideAboutPage();
    void AfterAnim() { HideAboutPage(); }

private:
    void wake() override { obj = this; }
    void start() override;
};
