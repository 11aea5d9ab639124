#pragma once

#include "platform/scene/Component.h"

/// The panel that slides in over the map with the settings, about or more-games page. It also opens the help book.
class SettingPageAnim final : public Component {
public:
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
    void HideHelp() { HideAll(); }

private:
    void wake() override;
    void start() override;

    void slideIn();
    void slideTo(float x);
};
