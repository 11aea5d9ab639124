#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

/// The panel that slides in over the map with the settings, about or more-games page. It also opens the help book.
class SettingPageAnim final : public Component {
public:
    /// Where the panel waits; it slides to x = 0.
    static constexpr Vec2 hiddenPlace{5.5f, 1};

    static inline Ref<SettingPageAnim> obj;

    Ref<SceneObject> SettingPage, AboutPage, MoreGamePage, MgCamera, HelpCam;  // set by the scene

    void ShowSettingPage();
    void ShowAboutPage();
    void ShowMgPage();
    void showmg();

    /// Closes the panel, whichever page it shows.
    void AfterAnim();
    void HideSettingPage() { AfterAnim(); }
    void HideAboutPage() { AfterAnim(); }
    void HideMgPage() { AfterAnim(); }
    void HideAll();

    void ShowHelp();
    void HideHelp();

private:
    void wake() override;
    void start() override;

    void slideIn();
    void slideTo(float x);
};
