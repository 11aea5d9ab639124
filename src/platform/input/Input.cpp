/*
 * Queues what InputFeed is told and turns it, at each deliver(), into the state of one frame,
 * which the Input functions then read. Pointer events go through the Pointer, which calls the
 * hooks of scene objects; keys skip the queue and go straight into sets. All of it shares the one
 * `state`, which has no lock, so feeding, delivering and asking belong on the same thread.
 */
#include "platform/input/Input.h"

#include <deque>
#include <set>

#include "platform/input/InputFeed.h"
#include "platform/input/Pointer.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace {

using Keys = std::set<std::string, std::less<>>;

struct PointerEvent {
    enum class Kind { Move, Down, Up, Leave } kind;
    Vec2 pixel{0};
};

struct State {
    std::deque<PointerEvent> waiting;
    Pointer pointer;
    Vec2 movement{0};
    bool pressed = false, released = false;
    Keys keysHeld, keysPressed, keysAboutToBePressed;
} state;

bool isOpenToAll() {
    return !state.pointer.onlyCamera;
}

Vec2 inReferencePixels(Vec2 pixels) {
    // On a screen twice the reference width, 10 pixels become 5. The height plays no part.
    return pixels * static_cast<float>(Screen::referenceWidth) / Screen::size().x;
}

void carryOut(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    Pointer& pointer = state.pointer;
    if (event.kind == Kind::Leave) {
        pointer.leave();
        return;
    }
    // Measured before moveTo() overwrites the old position, and summed, as one frame may carry out
    // a Move and then an Up.
    if (pointer.isHeld()) state.movement += event.pixel - pointer.position();
    pointer.moveTo(event.pixel);
    // A Down while held, or an Up while not, still moves the pointer but raises no flag and calls
    // no press or release.
    if (event.kind == Kind::Down && !pointer.isHeld()) {
        state.pressed = true;
        pointer.press();
    } else if (event.kind == Kind::Up && pointer.isHeld()) {
        state.released = true;
        pointer.release();
    }
}

}  // namespace

void InputFeed::pointerMoved(Vec2 pixel) {
    // A gaming mouse reports many times a frame; only where it has got to matters.
    if (!state.waiting.empty() && state.waiting.back().kind == PointerEvent::Kind::Move) state.waiting.pop_back();
    state.waiting.push_back({PointerEvent::Kind::Move, pixel});
}

void InputFeed::pointerDown(Vec2 pixel) {
    state.waiting.push_back({PointerEvent::Kind::Down, pixel});
}
void InputFeed::pointerUp(Vec2 pixel) {
    state.waiting.push_back({PointerEvent::Kind::Up, pixel});
}
void InputFeed::pointerLeft() {
    state.waiting.push_back({PointerEvent::Kind::Leave});
}

void InputFeed::keyDown(const std::string& key) {
    // A repeated report of a held key inserts nothing, so it counts as one press. keyUp() leaves
    // the second set alone, so a tap shorter than a frame still shows up in keyPressed().
    if (state.keysHeld.insert(key).second) state.keysAboutToBePressed.insert(key);
}

void InputFeed::keyUp(const std::string& key) {
    state.keysHeld.erase(key);
}

void InputFeed::deliver() {
    state.keysPressed = std::exchange(state.keysAboutToBePressed, {});
    state.pressed = state.released = false;
    state.movement = Vec2{0};
    // Stops after a press or a release and leaves the rest for later frames. Move, Down, Up, Move
    // takes three: Move and Down, then Up, then Move.
    while (!state.waiting.empty() && !state.pressed && !state.released) {
        const PointerEvent event = state.waiting.front();
        state.waiting.pop_front();
        carryOut(event);
    }
    // The first onPointerDrag thus comes a frame after onPointerDown, and then one each frame,
    // even if the pointer rests.
    if (state.pointer.isHeld() && !state.pressed) state.pointer.hold();
}

void InputFeed::reset() {
    // The Pointer is replaced without a word to the scene: no object gets onPointerExit or
    // onPointerUp.
    state = {};
}

Vec2 Input::pointerPosition() {
    return state.pointer.position();
}
Vec2 Input::referencePointerPosition() {
    return inReferencePixels(pointerPosition());
}
Vec2 Input::dragMovement() {
    return isOpenToAll() ? inReferencePixels(state.movement) : Vec2{0};
}

bool Input::pointerPressed() {
    return state.pressed && isOpenToAll();
}
bool Input::pointerHeld() {
    return state.pointer.isHeld() && isOpenToAll();
}
// Always reported, or a drag that began before the input was taken would never end.
bool Input::pointerReleased() {
    return state.released;
}

SceneObject* Input::objectAt(Vec2 pixel, const Camera* camera) {
    // Another camera has the input, so nothing seen through this one can be pressed.
    if (camera && !isOpenToAll() && camera != state.pointer.onlyCamera) return nullptr;
    return (camera ? HitMap(camera) : hitMap()).at(pixel);
}

HitMap Input::hitMap() {
    return HitMap(state.pointer.onlyCamera);
}

bool Input::keyPressed(std::string_view key) {
    return state.keysPressed.contains(key) && isOpenToAll();
}
bool Input::keyHeld(std::string_view key) {
    return state.keysHeld.contains(key) && isOpenToAll();
}

float Input::verticalAxis() {
    // Opposite keys held together cancel out to 0; Up and W together still give 1.
    return static_cast<float>(keyHeld("Up") || keyHeld("W")) - static_cast<float>(keyHeld("Down") || keyHeld("S"));
}

void Input::giveOnlyTo(Camera* camera) {
    state.pointer.onlyCamera = camera;
}
