// A cleared piece that the level asks for flies, as a spare object, to its goal icon or to the animal in need.

#include "board/Board.h"

#include <algorithm>
#include <cmath>

#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "goals/WinningConditions.h"
#include "pieces/PerabolicPath.h"
#include "platform/Log.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"
#include "services/AudioPlayer.h"
#include "services/FoxAnimss.h"

namespace {

// A pool numbers its copies with three digits.
std::string lookName(const SceneObject& copy) {
    // With a three-digit suffix, Leaf012 becomes Leaf. The minimum keeps the subtraction from
    // wrapping round on a shorter name, which comes out empty.
    constexpr std::size_t digits = 3;
    return copy.name.substr(0, copy.name.size() - std::min(digits, copy.name.size()));
}

}  // namespace

void Board::flyToGoals() {
    constexpr float flightDepth = -10;
    constexpr int longestQueue = 5;
    constexpr float baseFlightTime = 1.5f;
    constexpr float timePerQueuedFlight = 0.25f;

    const SceneObject& shown = *piece->thisPiece;
    const std::string look = lookName(shown);
    for (SceneObject* icon : wc().TargetRef) {
        if (!icon || icon->name != look) continue;

        SceneObject& spare = gm->currentSpare();
        // The spare may still be on an earlier flight, whose tweens would fight the new position
        // and scale.
        Tween::stop(spare);
        spare.name = look;
        spare.get<SpriteRenderer>()->sprite = shown.get<SpriteRenderer>()->sprite;
        spare.localScale = icon->localScale;
        spare.localPosition = {Vec2{shown.position()}, flightDepth};
        // The count makes later flights slower, up to a limit: the first after a reset takes 1.5 +
        // 0.25 = 1.75 seconds, the fifth and those after it 2.75.
        setDelaycount = std::min(setDelaycount + 1, longestQueue);

        if (DruskLevelParserXML::isanimalRescueGame) {
            flyToAnimal(spare);
            helpAnimal();
        } else {
            const float time = baseFlightTime + timePerQueuedFlight * static_cast<float>(setDelaycount);
            PerabolicPath::FollowTarget(spare, MovePath::Perabolic, icon->position(), time);
        }
    }
}

void Board::flyToAnimal(SceneObject& spare) {
    constexpr Vec3 aboveItsHead{-0.3f, 4, 0};
    constexpr float stagger = 0.12f;
    // Spreads the arrivals over three steps: counts of 0, 1 and 2 wait 0, 0.12 and 0.24 seconds,
    // and 3 starts again at 0.
    const float countDelay = static_cast<float>(gm->_DummyCount % 3) * stagger;

    Tween::scaleTo(spare, Vec3{3}, {.time = 0.2f, .ease = Ease::OutCubic});
    Tween::moveTo(spare, gm->Fox->position() + aboveItsHead, {.time = 0.6f, .delay = countDelay, .ease = Ease::Spring});
    Tween::scaleTo(spare, Vec3{0}, {.time = 0.3f, .delay = countDelay, .ease = Ease::InCubic});
    FoxAnimss::PlayHittingAnim = true;
    gm->audioScript->badMoveSoundFx.play();
    FoxAnimss::mee->showClip(FoxAnimss::hitClip);
}

// The length of the bar is the count: each piece takes one percent off it.
void Board::helpAnimal() {
    constexpr float onePercent = 0.01f;
    constexpr long highestShown = 99;
    constexpr float turnedAway = 327;

    // Looked up on the first flight from this cell and then kept. The cells hold separate
    // references, but the count lives in the scale of the object, so they share it.
    if (!foxHealth) {
        foxHealth = Scenes::find("fh");
        Log::info("fox health {}", foxHealth->name);
    }
    foxHealth->localScale = {foxHealth->localScale.x - onePercent, 1, 1};
    // Rounding absorbs the error that repeated float subtraction builds up: a bar at 0.50 drops to
    // about 0.49 and shows 49%. The clamp keeps the text between 0 and 99.
    const long foxNumhealth = std::clamp(std::lrint(foxHealth->localScale.x / onePercent), 0L, highestShown);
    if (gm->Fox_txt_health) gm->Fox_txt_health->text = std::to_string(foxNumhealth) + "%";
    if (foxNumhealth > 0) return;

    Tween::rotateFrom(*gm->Fox, Axes::onlyY(turnedAway), {.time = 1.9f});
    FoxAnimss::mee->showClip(FoxAnimss::rescuedClip);
    FoxAnimss::StopAnimating = true;
    Log::info("fox rescued");
    // From here on matching pieces fly to their goal icons again, and the bar is not lowered any
    // further.
    DruskLevelParserXML::isanimalRescueGame = false;
}
