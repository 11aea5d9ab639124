#pragma once

#include <string>
#include <vector>

#include "platform/backend/Record.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Camera;

/// The strip of friends' best scores for one level, dragged sideways under a page.
/// Building it also finds the first friend whose score the player has just passed.
class SliderControlHorizontal final : public Component {
public:
    static inline Ref<SliderControlHorizontal> mee;

    static inline bool IsForcedHide = false;
    static inline float ScoreScrollerY = 0.1f;  ///< The strip's height above its parent.
    static inline int CurrentPlayerLevelScore = 0;
    static inline int CurrentPlayerLevelBestScore = 0;
    static inline bool CameFromLevelComplete = false;

    // The beaten friend; the name is empty when there is none.
    static inline std::string beatedPersonName, beatedScore, beatedPersonFbId;
    static inline std::string beatedPushtoken = "none";

    // Set by the scene.
    Ref<SceneObject> sliderpage;
    Template refObj;
    Ref<Camera> ScrollCamera;
    float gapBetween = 4;

    // Set by the loader.
    int totalButtons = 10;
    int levelNumber = 0;
    std::vector<Record> usersList;

    std::vector<Ref<SceneObject>> itemArray;
    bool itemsCreated = false;

    void createStoredLevels();
    void destroyObjects();
    void HideMe();

    bool IsScrollCameraActive() const;
    void setScrollCameraActive(bool active);

private:
    void wake() override;
    void update() override;

    void testForBeatenFriend(const Record& user, const std::string& name, int score);
    void addTile(const std::string& name, int score);
    void press();
    void followPointer();
    void release();

    Ref<SceneObject> ScrollerCollider;
    float minXLimit = 0, maxXLimit = 0;
    bool mousedown = false;
    float inix = 0;
    float outspeed = 0;
    bool directclick = false;  ///< The press may still turn out to be a tap.
    std::string clickedon;
};
