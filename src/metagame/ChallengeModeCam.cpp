/*
 * Builds the challenge list once at the start, then moves the eye along it each frame. The order
 * in start matters: addSegments fills pieces and advances PathStartVal, which the lower limit and
 * the numbering both rely on.
 */
#include "metagame/ChallengeModeCam.h"

#include <algorithm>

#include "goals/LcAnim.h"
#include "metagame/LController.h"
#include "metagame/LoadThisLevel.h"
#include "platform/input/Input.h"
#include "platform/render/Label.h"
#include "platform/scene/Scenes.h"

void ChallengeModeCam::start() {
    addSegments();
    // PathStartVal is now one step past the last segment. From -10 with a distance of -10, two
    // added segments leave it at -30, the last one stands at -20, and an occupancy of 1 gives -19.
    MinVal = PathStartVal - PathDistance + CameraOccupancy;
    numberButtons();
}

void ChallengeModeCam::addSegments() {
    if (pieces.empty() || Themes.empty()) return;
    auto buttons = std::ssize(pieces.front()->getAllInChildren<LoadThisLevel>());
    while (buttons < DailyChallengeTotlevels) {
        SceneObject& segment = Themes.front().instantiate(Scenes::find("AllLevels"));
        segment.localScale = Vec3{1};
        segment.localPosition = {segmentX, PathStartVal, 0};
        pieces.emplace_back(segment);
        PathStartVal += PathDistance;

        const auto added = std::ssize(segment.getAllInChildren<LoadThisLevel>());
        // A segment without buttons would never raise the count, and the loop would not end.
        if (added == 0) return;
        buttons += added;
    }
}

void ChallengeModeCam::numberButtons() {
    for (const auto& segment : pieces) {
        for (LoadThisLevel* button : segment->getAllInChildren<LoadThisLevel>()) {
            const int number = Dcno++;
            button->setNumber("DCLevel", number);
            button->object().child("Coins")->get<Label>()->setNumber(LcAnim::rewardFor(number));
            button->CheckChallengeLocks();
            // Segments come whole, so the last may overshoot: three of 8 buttons give 24, and
            // numbers 21 to 24 are hidden.
            button->isDisabled = number > DailyChallengeTotlevels;
            button->object().setActive(!button->isDisabled);
            Dclevels.emplace_back(button->object());
        }
    }
}

void ChallengeModeCam::update() {
    // While the page is closed the drags are meant for the map.
    if (object().localToWorld().isFlat()) return drag_.stop();

    const float y = object().localPosition.y - drag_.advance(Input::referencePointerPosition().y);
    // The upper limit is applied last, so a list too short to scroll, with MinVal above MaxVal,
    // holds the eye at MaxVal.
    object().localPosition = {eyeX, std::min(std::max(y, MinVal), MaxVal), object().localPosition.z};
    if (drag_.isDragging()) LController::directClick = false;
}
