#pragma once

#include <vector>

#include "metagame/DragGlide.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

/// The eye that looks at the challenge list. It builds the list from segments when the map starts, and moves up and
/// down it as the player drags.
class ChallengeModeCam final : public Component {
public:
    /// The local x of the eye, and of every segment.
    static constexpr float eyeX = -0.3f, segmentX = -2;

    static inline int DailyChallengeTotlevels = 20;

    // Set by the scene, which also puts the first segment into `pieces`.
    std::vector<Ref<SceneObject>> pieces;
    std::vector<Template> Themes;
    float PathStartVal = 0, PathDistance = 0;
    float CameraOccupancy = 1;

    std::vector<Ref<SceneObject>> Dclevels;
    /// The limits of the eye's local y.
    float MinVal = 0, MaxVal = -1.24f;

private:
    void start() override;
    void update() override;

    void addSegments();
    void numberButtons();

    int Dcno = 1;  // the next challenge number to hand out
    DragGlide drag_;
};
