/*
 * A press plays a punch and, 0.3 s later, either fills the lives or gives up and closes the page.
 */
#include "metagame/RefillLives.h"

#include "metagame/Closeit.h"
#include "metagame/CountTimer.h"
#include "metagame/GetMoreLifeAnim.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "services/CoinNotice.h"
#include "services/RPlayer.h"
#include "services/StoreManager.h"

namespace {

constexpr float pressTime = 0.3f;

}  // namespace

void RefillLives::onPointerDown() {
    Tween::punchScale(object(), {0.5f, 0.5f, 0}, {.time = 0.5f});
    callAfter(pressTime, &RefillLives::refill);
}

void RefillLives::refill() {
    // Tested when the delay is over, not at the press, so lives gained in between count. Nothing
    // is asked of the store when they are full.
    if (Prefs::getInt(StoreManager::KEY_LIVES) >= CountTimer::MAX_NO_OF_LIVES) return;
    if (StoreManager::GETLIVES()) {
        CountTimer::Instance().AddLives(CountTimer::MAX_NO_OF_LIVES);
        RPlayer::obj->PlaySource5Clip(Source5Clip::Unlock);
        return;
    }
    CoinNotice::show();
    GetMoreLifeAnim::obj->HideLifePage();
    // The page is closed through its own close button, if it has one.
    if (auto* closeButton = GetMoreLifeAnim::obj->object().getInChildren<Closeit>()) closeButton->BoardAnim();
}
