/*
 * Friends' icons are placed first, while the clouds still hold their places for a second. The
 * clouds then part, one downwards and one upwards. The rising one finishes last, 2.2 s in, so its
 * completion is what swaps `cam1` for `cam2`.
 */
#include "metagame/LsCam.h"

#include "metagame/LController.h"
#include "metagame/MetaGame.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "social/scoreLoaderScript.h"

namespace {
constexpr float partingDelay = 1;
constexpr float belowTheScreen = -10;
constexpr float aboveTheScreen = 12;
}  // namespace

void LsCam::start() {
    ShowFriendsProfiles();
    Tween::moveTo(*Cloud1, Axes::onlyY(belowTheScreen), {.time = 1, .delay = partingDelay});
    Tween::moveTo(*Cloud2, Axes::onlyY(aboveTheScreen),
                  {.time = 1.2f, .delay = partingDelay, .onComplete = {this, &LsCam::CamAnim2}});
    for (const auto& cloud : {Cloud1, Cloud2}) Tween::fadeTo(*cloud, 1, {.time = 1, .delay = partingDelay});
    LController::obj->ShowPieces();
}

void LsCam::ShowFriendsProfiles() {
    for (const AppFriends& pal : scoreLoaderScript::CurrentPlayingFriends()) {
        const int level = pal.CurrentLevel;
        const bool isThePlayer = pal.FBUserID.empty();
        // The player's own row has an empty `FBUserID`. A friend on the player's unlocked level
        // gets no icon, nor does one beyond the last level.
        if (isThePlayer || level == MetaGame::unlockedLevel() || level > LController::totallevels) continue;
        LController::obj->MoveIcon(CustomProfile.instantiate(), level, level);
    }
}

void LsCam::CamAnim2() {
    cam1->get<Camera>()->setEnabled(false);
    cam1->setActive(false);
    cam2->setActive(true);
}
