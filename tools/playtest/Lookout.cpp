/*
 * Looks for awaited texts whenever the player's watcher runs, and captures the screen once one has
 * stayed long enough. watchFor() adds a wish and installs look() as the watcher; that hook holds
 * `this`, so the destructor takes it off.
 */
#include "playtest/Lookout.h"

#include <algorithm>

#include "platform/GameTime.h"
#include "platform/render/Screen.h"
#include "playtest/Player.h"
#include "playtest/Sandbox.h"

Lookout::~Lookout() {
    Player::setWatcher({});
}

void Lookout::watchFor(std::string text, float delay, std::string file) {
    wishes_.push_back({std::move(text), delay, std::move(file), std::nullopt});
    Player::setWatcher([this] { look(); });
}

void Lookout::expectAllSeen() const {
    if (!wishes_.empty()) throw PlaytestFailure("the text \"" + wishes_.front().text + "\" was never seen");
}

void Lookout::look() {
    if (wishes_.empty()) return;
    const std::vector<std::string> texts = Player::visibleTexts();
    for (Wish& wish : wishes_) {
        // A text that vanishes starts over: with a delay of 0.5, shown at 12.0, gone at 12.3 and
        // back at 14.0, it is due from 14.5 on.
        if (std::ranges::find(texts, wish.text) == texts.end())
            wish.shownSince.reset();
        else if (!wish.shownSince)
            wish.shownSince = GameTime::now();
    }
    std::erase_if(wishes_, [](const Wish& wish) {
        if (!wish.shownSince || GameTime::now() < *wish.shownSince + wish.delay) return false;
        if (!Screen::capture(wish.file)) throw PlaytestFailure("the picture cannot be written");
        return true;
    });
}
