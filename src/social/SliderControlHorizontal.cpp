/*
 * Builds a row of score tiles from usersList and lets the player drag it sideways. The fields the
 * loader sets must be filled in before createStoredLevels, which makes the tiles, compares each
 * friend with the player's scores and works out how far the page may travel. From then on update
 * moves the page every frame and handles releases and presses. A beaten friend is left in static
 * fields, where the pop-up reads it.
 */
#include "social/SliderControlHorizontal.h"

#include <algorithm>

#include "goals/LcAnim.h"
#include "platform/Log.h"
#include "platform/input/BoxCollider.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "social/InitializeBackendUser.h"
#include "social/LevelTile.h"
#include "social/scoreLoaderScript.h"

namespace {

constexpr int tilesInView = 3;
constexpr int lettersOnATile = 6;
constexpr float tileHeight = 0.42f;
constexpr float unitsPerDraggedPixel = 0.01f;
// After the pointer lets go, a speed of 0.5 falls to 0.05 and then 0.005, so the page glides only
// briefly.
constexpr float speedKeptEachFrame = 0.1f;
constexpr float tapTolerancePixels = 5;

// Counts characters rather than bytes, so that no accented letter is cut in half.
std::string firstLetters(const std::string& name, int count) {
    // In UTF-8 every byte of a character after its first has the form 10xxxxxx.
    const auto startsALetter = [](char byte) { return (byte & 0xc0) != 0x80; };
    // The count drops only at the first byte of a letter, and the search stops at the letter after
    // the last one wanted. With a count of 2, "éab" keeps "éa", which is three bytes. A shorter
    // name is returned whole.
    return {name.begin(),
            std::find_if(name.begin(), name.end(), [&](char byte) { return startsALetter(byte) && count-- == 0; })};
}

}  // namespace

void SliderControlHorizontal::wake() {
    mee = this;
    ScrollerCollider = object().getInChildren<BoxCollider>()->object();
    // Stays off until createStoredLevels has made the tiles.
    ScrollerCollider->setActive(false);
}

void SliderControlHorizontal::createStoredLevels() {
    // HideMe sets this and nothing in this class clears it, so the strip is not built again until
    // other code does.
    if (IsForcedHide) return;
    for (const auto& tile : std::exchange(itemArray, {})) tile->destroy();
    // Must be cleared before the loop, because testForBeatenFriend takes an empty name to mean
    // that nobody has been found yet.
    beatedPersonName.clear();
    beatedPersonFbId.clear();

    for (const Record& user : usersList) {
        // totalButtons is an upper bound: a shorter usersList simply gives fewer tiles.
        if (std::ssize(itemArray) >= totalButtons) break;
        const int score = user.integer(InitializeBackendUser::bestScoreKey(levelNumber)).value_or(0);
        const std::string name = user.text("myname").value_or(" ");
        testForBeatenFriend(user, name, score);
        addTile(name, score);
    }
    itemsCreated = true;
    ScrollerCollider->setActive(true);

    // With exactly three tiles the page has one unit of play.
    maxXLimit = gapBetween + 1;
    // With a gap of 4 the right limit is 5. Five tiles give a left limit of 4 - 4 * 2 = -4; with
    // fewer than three both limits are equal and the page cannot move.
    minXLimit = totalButtons < tilesInView ? maxXLimit
                                           : gapBetween - gapBetween * static_cast<float>(totalButtons - tilesInView);
    object().setPosition({maxXLimit, object().parent()->position().y + ScoreScrollerY, object().position().z});
    CameFromLevelComplete = false;
}

void SliderControlHorizontal::testForBeatenFriend(const Record& user, const std::string& name, int score) {
    // Both bounds are strict. With an old best of 100 and a new score of 300, a friend at 200
    // counts but one at 100 or 300 does not. CurrentPlayerLevelBestScore must therefore still hold
    // the best from before this game.
    const bool justPassed = CurrentPlayerLevelBestScore < score && score < CurrentPlayerLevelScore;
    // Only the first match in the order of usersList is kept.
    if (!justPassed || !beatedPersonName.empty()) return;
    beatedPersonName = name;
    beatedScore = std::to_string(score);
    beatedPushtoken = user.text("pnid").value_or(beatedPushtoken);
    LcAnim::IsFBscoreBeated = true;
}

void SliderControlHorizontal::addTile(const std::string& name, int score) {
    SceneObject& tile = refObj.instantiate(sliderpage);
    tile.name = "Button" + std::to_string(itemArray.size());
    itemArray.emplace_back(tile);
    // The tile is already in itemArray, so the size counts from 1: with a gap of 4 the first tile
    // sits at x = 3 and the second at 7.
    tile.localPosition = {gapBetween * static_cast<float>(itemArray.size()) - 1, tileHeight, 0};

    const LevelTile& face = *tile.get<LevelTile>();
    face._name->text = firstLetters(name, lettersOnATile);
    face._score->setNumber(score);
}

void SliderControlHorizontal::destroyObjects() {
    for (const auto& tile : std::exchange(itemArray, {})) tile->destroy();
    itemsCreated = mousedown = directclick = false;
    totalButtons = 0;
    inix = outspeed = minXLimit = maxXLimit = 0;
    object().setPosition(Vec3{0});
}

void SliderControlHorizontal::HideMe() {
    IsForcedHide = true;
    if (scoreLoaderScript* loader = scoreLoaderScript::obj) {
        loader->hideFrndsLoadingTxt();
        loader->callSlider = loader->visibleList = false;
        if (loader->LoadProgress) loader->LoadProgress->setActive(false);
    }
    ScrollerCollider->setActive(false);
    destroyObjects();
}

bool SliderControlHorizontal::IsScrollCameraActive() const {
    return ScrollCamera->object().isActive();
}

void SliderControlHorizontal::setScrollCameraActive(bool active) {
    ScrollCamera->object().setActive(active);
}

void SliderControlHorizontal::update() {
    if (!itemsCreated) return;
    followPointer();
    // Release is handled before press, so that a press arriving in the same frame is not cleared
    // at once.
    if (Input::pointerReleased()) release();
    if (Input::pointerPressed() && IsScrollCameraActive()) press();
}

void SliderControlHorizontal::followPointer() {
    if (mousedown) {
        // The movement since the last frame, as inix then catches up with the pointer: 30 pixels
        // move the page by 0.3 units.
        const float diff = Input::pointerPosition().x - inix;
        inix += diff;
        outspeed = diff * unitsPerDraggedPixel;
        if (std::abs(diff) > tapTolerancePixels) directclick = false;
    } else {
        outspeed *= speedKeptEachFrame;
    }
    Vec3 sliderpos = sliderpage->position();
    // std::clamp needs the lower limit not to exceed the upper one, which the limits from
    // createStoredLevels satisfy for any gapBetween of zero or more.
    sliderpos.x = std::clamp(sliderpos.x + outspeed, minXLimit, maxXLimit);
    sliderpage->setPosition(sliderpos);
}

void SliderControlHorizontal::press() {
    const Vec2 pointer = Input::pointerPosition();
    const SceneObject* pressed = Input::objectAt(pointer, ScrollCamera);
    // Only an object with this tag starts a drag. The search for a tapped tile below runs either
    // way.
    if (pressed && pressed->tag == "BackendProfile") {
        mousedown = true;
        inix = pointer.x;
    }
    for (std::size_t i = 0; i < itemArray.size(); ++i) {
        const Bounds tile = itemArray[i]->getInChildren<SpriteRenderer>()->bounds();
        // Tile bounds are in world units, so the pointer is converted through the camera that
        // draws the strip.
        if (!tile.contains(ScrollCamera->screenToWorld(pointer))) continue;
        clickedon = "Button" + std::to_string(i + 1);
        directclick = true;
    }
}

void SliderControlHorizontal::release() {
    if (directclick) {
        Log::info("clicked{}", clickedon);
        Log::info("do work of {}", clickedon);
    }
    mousedown = directclick = false;
    clickedon = "none";
}
