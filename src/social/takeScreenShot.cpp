/*
 * Polls the G key in each frame and writes the screen to a file named after the product, the
 * screen size and a counter. The counter is kept in Prefs, so the numbering carries on in the next
 * run.
 */
#include "social/takeScreenShot.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/storage/Prefs.h"

void takeScreenShot::update() {
    if (!Input::keyPressed("G")) return;

    constexpr const char* counterKey = "number";
    const int number = Prefs::getInt(counterKey);
    const std::string file = fmt::format("{}/{}_ScreenShot-{}X{}-{}.png", Device::dataFolder(), Device::productName,
                                         Screen::width(), Screen::height(), number);
    if (!Screen::capture(file)) return Log::error("Cannot write {}", file);
    // Moves on only after a successful write, so a number whose file failed is tried again.
    Prefs::setInt(counterKey, number + 1);
}
