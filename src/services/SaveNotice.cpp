/*
 * Polls the storage layer for a new problem each frame and turns it into a heading and a message
 * on a page that is hidden from waking on. The texts are filled in before the page is shown and
 * its card pops up. Closing hides the page again or quits, depending on the problem that stands at
 * that moment.
 */
#include "services/SaveNotice.h"

#include <string>

#include "platform/Device.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float popTime = 0.3f;

std::string headingFor(Prefs::Trouble trouble) {
    return trouble == Prefs::Trouble::InUse ? "Already open" : "Not saving";
}

std::string messageFor(Prefs::Problem problem) {
    // Begins with a space because it is appended to a finished sentence.
    constexpr const char* leftAsItIs = " It is left as it is, and what you do now cannot be kept.";
    switch (problem.trouble) {
        case Prefs::Trouble::InUse:
            return fmt::format("{} is already open in another window. Play on there!", Device::productName);
        case Prefs::Trouble::CannotWrite:
            // In the words of the log, so that the player and the log never differ on why.
            return fmt::format("What you do now cannot be kept: {}. Saving starts again as soon as it can.",
                               Prefs::describe(problem.cause));
        case Prefs::Trouble::CannotRead: return std::string("Your saved game cannot be read.") + leftAsItIs;
        case Prefs::Trouble::DamagedInPlace:
            return std::string("Your saved game is damaged, and cannot be moved aside.") + leftAsItIs;
        case Prefs::Trouble::OtherShape:
            return fmt::format("Your saved game is from another version of {}.{}", Device::productName, leftAsItIs);
        case Prefs::Trouble::None: break;
    }
    // Reached for None, which update filters out beforehand. The switch has no default, so a
    // compiler that checks enum cases can point out a missing one.
    return {};
}

}  // namespace

SaveNotice::SaveNotice() {
    listen("Close", &SaveNotice::close);
}

void SaveNotice::wake() {
    page->setActive(false);
}

void SaveNotice::update() {
    const auto problem = Prefs::newProblem();
    if (!problem || problem->trouble == Prefs::Trouble::None) return;
    heading->text = headingFor(problem->trouble);
    message->text = messageFor(*problem);
    page->setActive(true);
    // The card must start from nothing for the tween to have something to grow; OutBack carries it
    // slightly past full size before it settles.
    card->localScale = {0, 0, 1};
    Tween::scaleTo(*card, Vec3{1}, {.time = popTime, .ease = Ease::OutBack});
}

void SaveNotice::close() {
    if (Prefs::problem().trouble == Prefs::Trouble::InUse) return MainLoop::quit();
    page->setActive(false);
}
