#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class PieceDefinition;

/// The help pop-up, on its sliding panel. It shows a queue of help templates one at a time, and the game is paused
/// until the last has been dismissed.
class HelpManager final : public Component {
public:
    /// The current scene's pop-up; null when it has none.
    static HelpManager* Instance();

    // Set by the scene.
    std::vector<Template> HelpTemplates;  ///< Help number n shows entry n - 1.
    int CurrentHelpNo = 0;                ///< Must be a help number, or the pop-up does not set itself up.
    Ref<SceneObject> HelpBG, Tint;
    std::vector<Ref<SceneObject>> levelchar;  ///< One of them is shown.
    float Distance = 2.25f;                   ///< Between the cells of a demonstration.
    float MakeItCenterVal = -4.5f;            ///< Where its first column lies.

    Vec3 DefaultScale{1};  ///< Of a demonstration's pieces.
    std::vector<Ref<PieceDefinition>> PiecesTypes;

    /// Queues help numbers, given as in "2#7#3", and slides the panel in.
    void StartHelp(std::string_view HelpNos, bool needHelpBG);
    /// Goes on to the next queued template, or closes the pop-up.
    void HideHelpPopup();
    void ShowHelpPopup();
    /// With `isOffHelp` the panel is away and slides in first.
    void createHelp(int helpNo, bool isOffHelp);

private:
    static inline Ref<HelpManager> _instance;

    void wake() override;
    void start() override;

    Routine createHelp(int helpNo, float waitTime);
    void showNext(bool isOffHelp);
    void close();
    bool isHelpNumber(int helpNo) const { return helpNo >= 1 && helpNo <= std::ssize(HelpTemplates); }

    Vec3 defaultPos{0};
    std::deque<int> currentLevelHelps;
    bool NeedHelpBG = true;
    std::vector<Ref<SceneObject>> shown_;
    int templatesOnTheirWay_ = 0;
};

/// The help pop-up's Continue button.
class HelpContinue final : public Component {
    void onClick() override;
};
