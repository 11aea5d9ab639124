/*
 * Builds the settings and about pages inside a panel that waits at the slider's hidden place, and
 * gives both to the SettingPageAnim on that slider. The switches are driven by one table: each row
 * yields an on button and an off button, whose references go into the matching TargetBoard fields.
 */
#include <fmt/core.h>

#include "metagame/SettingPageAnim.h"
#include "metagame/TargetBoard.h"
#include "scenes/kit/Mascot.h"
#include "scenes/kit/Showcase.h"
#include "scenes/map/MapParts.h"

namespace {

struct Switch {
    const char *caption, *buttonName, *icon;
    // Pointers to members let one loop fill different fields of the board. A new switch needs two
    // such fields and a row in the table.
    Ref<SceneObject> TargetBoard::*on, TargetBoard::*off;
};

constexpr Switch switches[] = {
    {"Sound", "Sound", "sound", &TargetBoard::sound_on, &TargetBoard::sound_off},
    {"Music", "Music", "music", &TargetBoard::music_on, &TargetBoard::music_off},
    {"Hints", "Hints", "hint", &TargetBoard::Hints_on, &TargetBoard::Hints_off},
    {"Notifications", "Notific", "bell", &TargetBoard::Notific_on, &TargetBoard::Notific_off},
};

// The on and off buttons of a setting get the same place and size, so the visible one seems to
// change when they are swapped. The button's object is named from the table, as in "Notific_Off".
Ui addSwitchButton(const Ui& row, const Switch& setting, bool on) {
    const Ui button = row.button(fmt::format("{}_{}", setting.buttonName, on ? "On" : "Off"), "", {225, -4},
                                 on ? Glaze::Green : Glaze::Grey, {270, 116});
    button.picture(fmt::format("icons/{}_{}", setting.icon, on ? "on" : "off"), {-60, 6}, 70);
    button.title(on ? "On" : "Off", {40, 6}, 50, Palette::white, on ? Palette::leaf : Palette::night);
    return button;
}

Ui addSettingsPage(const Ui& panel, TargetBoard& board) {
    const Ui page = panel.group("SettingPage");
    page.dialog("Settings", {}, {920, 1160}, "Setting_Close");
    // The rows land at 360, 196, 32 and -132, with 18 pixels between panels 146 high. A fifth
    // would be at -296 and run into the round buttons below, whose centres are at -335.
    float y = 360;
    for (const Switch& setting : switches) {
        const Ui row = page.panel("ui/inset", {0, y}, {770, 146});
        row.heading(setting.caption, {-345, 0}, 56).aligned(Align::Left);
        board.*setting.on = addSwitchButton(row, setting, true);
        // Only the off button starts hidden, so a row shows "On" until the board's references are
        // used to change it.
        board.*setting.off = addSwitchButton(row, setting, false).hidden();
        y -= 164;
    }

    const auto addLink = [&](std::string name, std::string_view icon, std::string caption, float x, Glaze glaze) {
        page.roundButton(std::move(name), icon, {x, -335}, glaze, 160);
        page.heading(std::move(caption), {x, -455}, 42);
    };
    addLink("Setting_HomeBT", "icons/home", "Home", -250, Glaze::Pink);
    addLink("LS_Help", "icons/help", "How to play", 0, Glaze::Blue);
    addLink("About_Btn", "icons/info", "About", 250, Glaze::Blue);
    return page;
}

Ui addAboutPage(const Ui& panel) {
    const Ui page = panel.group("AboutPage");
    page.dialog("About", {}, {920, 1160}, "About_Close");
    page.picture("title/logo", {0, 330}, 680);
    addShowcase(page, {0, 20}, 440);
    Mascot::standing(page, {0, -140}, 240);
    page.text(
        "Welcome to the little town where everything is fresh from the oven. Swap the flumbers, fill the orders "
        "and follow the road to the chocolate river.",
        {0, -290}, 42);
    page.heading("Baked by the Crumbleton team", {0, -465}, 40, Palette::berry);
    return page;
}

}  // namespace

void addSettings(MapScene& scene) {
    const Ui slider = Ui::onMap(scene.pages->addChild("SettingsPanel", {SettingPageAnim::hiddenPlace, 0}));
    auto& script = slider->add<SettingPageAnim>();
    // Cancels the slider's vertical offset, so the pages stand at their parent's height and only
    // the horizontal part of hiddenPlace keeps them aside.
    const Ui panel = Ui::onMap(slider->addChild("Centre", {0, -SettingPageAnim::hiddenPlace.y, 0}));

    script.SettingPage = addSettingsPage(panel, scene.board);
    script.AboutPage = addAboutPage(panel);
    // There are no other games to show.
    script.MoreGamePage = panel.group("MoreGamePage");
    script.MgCamera = panel.group("MgCamera");
}
