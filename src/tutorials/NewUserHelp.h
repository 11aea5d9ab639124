#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

/// Holds the parts of the guided tutorial, and picks the first step when a level starts.
/// `ButtonsHandler` draws the steps; without one in the scene no sequence begins.
class NewUserHelp final : public Component {
public:
    static constexpr int finished = 100;

    static inline Ref<NewUserHelp> mee;
    static inline int CurrenthelpNumber = 0;

    // Set by the scene.
    std::vector<Sprite> arrowsTexture;
    std::vector<Sprite> messageTexture;           ///< Pictures for the OK button; 25 and 26 are used.
    std::vector<Ref<SceneObject>> messageObject;  ///< Children of one parent, which the steps scale.
    std::vector<Ref<SceneObject>> message_Go;     ///< Boxes, each scaled by itself.
    Ref<SceneObject> arrowdirection;
    Ref<SceneObject> okbtn;
    Ref<SceneObject> frame1;
    Ref<SceneObject> bg2;  ///< A second backdrop, between the highlighted cells and the two to swap.
    /// Where the OK button stands, in the world, in the steps that have no place of their own for it.
    Vec3 usualOkPosition{0};

    Ref<SceneObject> messagebox;  ///< The box that is up, if any.

    void showOkPicture(std::size_t index);

private:
    void wake() override { mee = this; }
    void start() override;
};
