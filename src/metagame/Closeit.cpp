/*
 * Closes the lives page in two ways, by a press or through BoardAnim, and both end in close. The
 * flag clickOnClosebtn carries the difference across the shrinking animation to
 * offerFreeDownloads, which runs when the page is gone.
 */
#include "metagame/Closeit.h"

#include "metagame/GetMoreLifeAnim.h"
#include "metagame/LController.h"
#include "metagame/TargetBoard.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "services/RPlayer.h"
#include "services/StoreManager.h"

namespace {

void shrink(SceneObject& page, float delay, Callback then) {
    Tween::scaleTo(page, {0, 0, 1},
                   {.time = 0.6f, .delay = delay, .ease = Ease::InBack, .onComplete = std::move(then)});
}

}  // namespace

void Closeit::onPointerDown() {
    clickOnClosebtn = true;
    RPlayer::obj->PlaySource5Clip(Source5Clip::Close);
    Tween::punchScale(object(), {0.5f, -0.9f, 0}, {.time = 0.5f});
    GetMoreLifeAnim::obj->HideLifePage();
    close();
}

void Closeit::BoardAnim() {
    // A close with lives in hand leaves the flag set.
    clickOnClosebtn = false;
    // The delay and the shrink take 0.8 seconds together, and only then does close run.
    shrink(*object().parent(), 0.2f, {this, &Closeit::close});
}

void Closeit::close() {
    TargetBoard::obj->HideBlackImage();
    shrink(*object().parent(), 0, {this, &Closeit::offerFreeDownloads});
    // The map answers again as soon as the shrinking begins, not when it ends.
    LController::isEnabled = true;
}

void Closeit::offerFreeDownloads() {
    if (StoreManager::NoOfLives > 0 || !clickOnClosebtn) return;
    clickOnClosebtn = false;
    TargetBoard::obj->ShowFreeDownloadGames();
}
