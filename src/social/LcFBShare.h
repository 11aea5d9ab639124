#pragma once

#include <string>

#include "platform/scene/Component.h"

class Camera;
class Label;

/// The pop-up that follows a level in which the player passed a friend's score, and the push that tells the friend.
class LcFBShare final : public Component {
public:
    static inline Ref<LcFBShare> Obj;

    // Set by the scene.
    Ref<SceneObject> FbPopup, FbBt, CloseBtn;
    Ref<Label> MyscoreTxt, FrndScoreText, beatedName;
    Ref<Camera> MainCamera;
    std::string pushAddress;  ///< Nothing is sent while it is empty.

    void FBPopupTween();
    void FBpopupClose();
    void HideFbPopTween();
    void GotoLevelSelection();
    Routine sendPush(std::string histoken, std::string hisname, std::string hisscore, std::string hislevel);

private:
    void wake() override;
    void start() override;
    void shrinkParts();
};
