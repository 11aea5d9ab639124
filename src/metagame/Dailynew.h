#pragma once

#include <string>

#include "platform/Clock.h"
#include "platform/scene/Component.h"

/// Times the wheel's free spin: remembers when it was last taken and makes the next spin free `maintime` hours later.
/// It sits on the wheel's page, which it also puts away when the map opens.
class Dailynew final : public Component {
public:
    static constexpr const char* newPeriodMessage = "NewAcheivement";

    float maintime = 24;
    /// The key that marks the first run as done.
    std::string testnew;

    Dailynew() { listen(newPeriodMessage, &Dailynew::NewAcheivement); }

    /// Starts a period now.
    void NewAcheivement();
    void timecompleted();

private:
    void start() override;
    void update() override;
    void setPeriodStart(DateTime currenttime);

    DateTime nexttime;
    /// "false" while a period runs.
    std::string test = "true";
};
