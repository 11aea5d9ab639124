#pragma once

#include <vector>

#include "metagame/DragGlide.h"
#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class LoadThisLevel;

/// The level map: lays themed segments side by side until every level has a button, stands the marker on the newest
/// level, flies it on after a first win, and scrolls with the pointer.
class LController final : public Component {
public:
    static inline Ref<LController> obj;
    static inline int totallevels = 0;
    /// The map takes input. Pages clear it while they are open.
    static inline bool isEnabled = true;
    /// The current press on a level button is still a tap, not a drag.
    static inline bool directClick = true;
    /// The map was reached through the level-complete page's "next" button.
    static inline bool isnextClicked = false;
    /// Scrolling is paused for the spin wheel.
    static inline bool lcpause = false;
    /// The chosen or running level is a challenge.
    static inline bool ChallengeMode = false;
    /// The enabled level buttons, which read their locks and stars again when progress arrives from the backend.
    static inline std::vector<Ref<LoadThisLevel>> lvlUnlockSetupEvent;

    // Set by the scene, which also puts the first segment into `pieces`.
    std::vector<Ref<SceneObject>> pieces;
    Ref<SceneObject> levelCam, MovingIcon1, Header;
    /// The header's buttons that open a page. While the marker flies to a newly won level, whose board then opens by
    /// itself, they cannot act.
    std::vector<Ref<SceneObject>> pageButtons;
    std::vector<Template> Themes;
    float PathStartVal = 0, PathDistance = 0;
    float CameraOccupancy = 8;
    float MinVal = 0;

    /// Entry n - 1 is the button of level n.
    std::vector<Ref<SceneObject>> levels;
    float MaxVal = 0;
    /// The newest unlocked level, or the last level once that is won.
    int currentLevel = 1;
    /// Set when merged progress is waiting to be shown.
    bool unlockLvlsWithFB = false;

    /// Pads the stored stars to one character a level.
    static void StarsStringSet();
    /// The newest level has just been won, and the marker has yet to set off for the next.
    static bool isFlightDue();
    /// A page or a target board is open, or on its way.
    static bool isPageOpen();
    /// No page is open or about to open. A press acts a moment later, by when another may have opened one.
    static bool isFreeForPage();

    void NewStart();
    void AssignLevs(SceneObject& segment);
    void ShowPieces();
    /// The header and the marker stay where they are behind every page.
    void HidePieces() {}
    void callLvlUnlockData();
    void StandOnLevel(int level);
    /// Puts the player's marker on `from` and, for a new level, flies it to `to`.
    void MoveIcon(SceneObject& marker, int from, int to, bool isNewLevel);
    /// Puts a friend's marker on `from` and slides it to `to`.
    void MoveIcon(SceneObject& marker, int from, int to);
    void moveIconPos();
    void showTargetPopup();

private:
    void wake() override;
    void update() override;

    void addSegments();
    void readCurrentLevel();
    bool isRefreshDue() const;
    void moveCameraTo(float x);
    SceneObject& buttonOf(int level) const;
    Vec3 labelPosition(int level) const;

    int no = 1;  // the next level number to hand out
    DragGlide drag_;
};
