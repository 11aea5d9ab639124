/*
 * Plays the game the way a person would: it feeds pointer and key events to InputFeed and then
 * advances the main loop, since an event needs frames to take effect. Whatever takes time here
 * goes through `step`, which also runs the one watcher that the whole process shares. Looking goes
 * through the hit map: `reachable` turns it into points where a press would land, `until` polls
 * these frame by frame for a target at rest, and `tap` presses the point that `until` returns.
 */
#include "playtest/Player.h"

#include <algorithm>

#include "platform/GameTime.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/input/Pointer.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Placement.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/Scenes.h"
#include "playtest/Sandbox.h"

namespace {

std::function<void()> currentWatcher;

/// Its middle or, when that is covered, a point some way towards one of its sides.
std::optional<Vec2> pointOn(const HitMap::Target& target, const HitMap& map) {
    // Offsets are fractions of the target's size, counted from its centre. The edge lies at 0.5,
    // so 0.3 stays well inside: on a rectangle 100 wide, the sideways tries are 30 left and 30
    // right of the middle.
    constexpr Vec2 tries[] = {{0, 0}, {0, 0.3f}, {0, -0.3f}, {-0.3f, 0}, {0.3f, 0}};
    for (const Vec2& offset : tries) {
        const Vec2 point = target.toScreen.point(target.rectangle.centre + offset * target.rectangle.size);
        if (target.window.contains(point) && map.at(point) == target.object) return point;
    }
    return std::nullopt;
}

/// Buttons that pulse or bob never stand quite still, so slow counts as resting.
bool isResting(const Player::Reachable& before, const Player::Reachable& now) {
    // Both limits apply to two successive looks. A button of 300 by 400 has a length of 500, so
    // its size may change by just under 4 pixels. The comparison is strict, so an object without
    // size never rests.
    return before.object == now.object && glm::distance(before.point, now.point) < 0.4f &&
           glm::distance(before.size, now.size) < 0.008f * glm::length(now.size);
}

}  // namespace

void Player::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        MainLoop::step();
        if (currentWatcher) currentWatcher();
    }
}

void Player::wait(float seconds) {
    step(static_cast<int>(GameTime::framesFor(seconds)));
}

bool Player::waitUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the first step and again after the last one, so a limit of no
    // frames still gets one look. It runs exactly once per frame, which `until` needs because its
    // condition counts frames.
    for (auto framesLeft = GameTime::framesFor(limit); !condition(); --framesLeft) {
        if (framesLeft == 0) return false;
        step();
    }
    return true;
}

// An empty function switches the watching off. A watcher must not call `step` without a condition,
// because `step` would call it again without end.
void Player::setWatcher(std::function<void()> watcher) {
    currentWatcher = std::move(watcher);
}

std::vector<Player::Reachable> Player::reachable(std::string_view name) {
    if (!name.empty() && !Scenes::find(name)) return {};
    const HitMap map = Input::hitMap();
    std::vector<Reachable> found;
    for (const HitMap::Target& target : map.targets()) {
        if (!name.empty() && target.object->name != name) continue;
        // Measured along its own sides, so that a button that only rocks on the spot counts as resting.
        const Vec2 stretch{glm::length(target.toScreen.xAxis), glm::length(target.toScreen.yAxis)};
        // A target whose five points are all covered or outside its window is left out, so a
        // listed object can be pressed at its point.
        if (const auto point = pointOn(target, map))
            found.push_back({target.object, *point, target.rectangle.size * stretch});
    }
    return found;
}

bool Player::canReach(std::string_view name) {
    return !reachable(name).empty();
}

Vec2 Player::until(std::string_view name, float limit) {
    constexpr int framesOfRest = 4;
    Reachable last{};
    int rested = 0;
    const auto hasComeToRest = [&] {
        const std::vector<Reachable> found = reachable(name);
        // Of several objects with this name, the first counts. When another one takes its place,
        // `isResting` sees a different object and the count starts again.
        const Reachable now = found.empty() ? Reachable{} : found.front();
        // The first sighting never counts, as there is nothing to compare it with. Four calm
        // comparisons in a row are needed, which takes five looks; one jerk or one covered frame
        // sets the count back to 0.
        rested = now.object && isResting(last, now) ? rested + 1 : 0;
        last = now;
        return rested >= framesOfRest;
    };
    if (waitUntil(hasComeToRest, limit)) return last.point;

    // `last` holds the final look: with an object in it the target could be pressed but kept
    // moving, without one it could not be reached.
    const char* why = last.object          ? "never comes to rest"
                      : Scenes::find(name) ? "is covered, off screen or cannot be pressed"
                                           : "is not there";
    throw PlaytestFailure(std::string(name) + " " + why + " (scene " + Scenes::currentName() + ")");
}

std::vector<std::string> Player::visibleTexts() {
    constexpr float faintest = 0.1f, smallestInPixels = 2;
    std::vector<std::string> texts;
    for (const Placement& place : Placement::ofAll()) {
        const Label* label = place.object->get<Label>();
        // Opacities multiply: a label with an alpha of 0.5 in a place of opacity 0.15 comes to
        // 0.075 and is left out.
        if (!label || !label->isEnabled() || place.opacity * label->colour.a < faintest) continue;
        const auto showsIt = [&](const Camera* camera) {
            const Bounds box = (camera->worldToScreen() * place.toWorld).around(label->localBounds());
            return place.isSeenBy(*camera) && box.size.y > smallestInPixels &&
                   place.screenWindow(*camera).contains(box.centre);
        };
        // One camera that shows the label is enough, and several do not list it twice. Different
        // labels with the same text each add an entry.
        if (std::ranges::any_of(Camera::all(), showsIt)) texts.push_back(label->text);
    }
    return texts;
}

void Player::tapAt(Vec2 point, int times) {
    for (int press = 0; press < times; ++press) {
        InputFeed::pointerDown(point);
        step(3);
        InputFeed::pointerUp(point);
        InputFeed::pointerLeft();
        step(3);
    }
}

void Player::tap(std::string_view name, int times) {
    // The place is looked up once, before the first press. Later presses go to the same point even
    // if the object has moved by then.
    tapAt(until(name), times);
}

void Player::drag(Vec2 from, Vec2 to, int frames) {
    InputFeed::pointerDown(from);
    step();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 6 frames from x = 0 to x = 60, the pointer visits 10, 20 and so on up to exactly
        // 60. The casts matter: whole numbers would give 0 for every frame but the last.
        InputFeed::pointerMoved(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    InputFeed::pointerUp(to);
    InputFeed::pointerLeft();
    step();
}

void Player::pressKey(const std::string& key) {
    InputFeed::keyDown(key);
    step(3);
    InputFeed::keyUp(key);
    step();
}
