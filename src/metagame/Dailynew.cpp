/*
 * Keeps a waiting period that survives restarts by storing its start in Prefs, one number per date
 * field. NewAcheivement opens a period, start restores it, and update watches for its end and lets
 * timecompleted call Spinit::checkhours. The text in test says whether a period is still running.
 */
#include "metagame/Dailynew.h"

#include <array>
#include <utility>

#include "metagame/Spinit.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"

namespace {

using Fields = DateTime::Fields;

// Saving and loading both walk this list, so a key cannot be written from one field and read into
// another.
constexpr std::array<std::pair<const char*, int Fields::*>, 7> storedFields{{{"Hour", &Fields::hour},
                                                                             {"Minute", &Fields::minute},
                                                                             {"Second", &Fields::second},
                                                                             {"newsec", &Fields::millisecond},
                                                                             {"Date", &Fields::day},
                                                                             {"Month", &Fields::month},
                                                                             {"Year", &Fields::year}}};

constexpr const char* testKey = "test";
// The value of test while the period runs; timecompleted replaces it with "true".
constexpr const char* periodRuns = "false";
constexpr double secondsPerHour = 3600;

std::optional<DateTime> storedStart() {
    Fields fields;
    for (const auto& [key, field] : storedFields) fields.*field = Prefs::getInt(key);
    // Empty if the stored numbers make no valid date, in which case start opens a new period.
    return DateTime::from(fields);
}

}  // namespace

void Dailynew::start() {
    // The mark under testnew is missing only until the first start. That start returns early and
    // so leaves the object active.
    if (Prefs::getString(testnew).empty()) {
        NewAcheivement();
        Prefs::setString(testnew, "ok");
        return;
    }
    if (const std::optional<DateTime> periodStart = storedStart()) {
        setPeriodStart(*periodStart);
        // Falls back on the current value of test when nothing is stored.
        test = Prefs::getString(testKey, test);
    } else {
        NewAcheivement();
    }
    object().setActive(false);
}

void Dailynew::update() {
    if (Input::keyPressed("A")) NewAcheivement();
    // Due one full second after nexttime, and only while the period runs.
    if (test == periodRuns && Clock::now().secondsSince(nexttime) >= 1) timecompleted();
}

void Dailynew::NewAcheivement() {
    const DateTime now = Clock::now();
    setPeriodStart(now);
    const Fields fields = now.fields();
    for (const auto& [key, field] : storedFields) Prefs::setInt(key, fields.*field);
    test = periodRuns;
    Prefs::setString(testKey, test);
}

void Dailynew::timecompleted() {
    Spinit::checkhours();
    // Keeps update from calling checkhours again on the next frame. Only the member changes, not
    // the stored text.
    test = "true";
}

void Dailynew::setPeriodStart(DateTime currenttime) {
    // maintime is in hours: a value of 2 puts the end 7200 seconds after the start.
    nexttime = currenttime.plusSeconds(maintime * secondsPerHour);
}
