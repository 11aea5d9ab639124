/*
 * Runs a pop-up from its growth to the return to the map, and offers a routine that sends a push
 * by web request. The parts are collapsed in wake, FBPopupTween fills in the labels and grows
 * them, and FBpopupClose collapses them again before the LevelSelection scene loads. The texts
 * come from static fields of SliderControlHorizontal, so the strip must have found its beaten
 * friend before FBPopupTween is called.
 */
#include "social/LcFBShare.h"

#include <optional>

#include "goals/LcAnim.h"
#include "platform/Log.h"
#include "platform/net/Web.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"
#include "social/SliderControlHorizontal.h"

namespace {
constexpr float leaveDelay = 1;
}

void LcFBShare::wake() {
    Obj = this;
    shrinkParts();
}

void LcFBShare::start() {
    if (MainCamera) MainCamera->setEnabled(false);
}

void LcFBShare::shrinkParts() {
    for (const auto& part : {CloseBtn, FbPopup, FbBt}) {
        Tween::stop(*part);  // a quick player closes the pop-up while it is still growing
        part->localScale = {0, 0, part->localScale.z};
    }
}

void LcFBShare::FBPopupTween() {
    MyscoreTxt->setNumber(SliderControlHorizontal::CurrentPlayerLevelScore);
    FrndScoreText->text = SliderControlHorizontal::beatedScore;
    beatedName->text = SliderControlHorizontal::beatedPersonName;

    // The delays make the parts appear in turn: the panel, then the button, and the close button
    // last.
    Tween::scaleTo(*FbPopup, Vec3{1}, {.delay = 0.1f});
    Tween::scaleTo(*FbBt, Vec3{2, 2, 1}, {.delay = 0.3f});
    Tween::scaleTo(*CloseBtn, Vec3{2}, {.delay = 0.5f, .ease = Ease::OutBack});
}

void LcFBShare::FBpopupClose() {
    // The strip raises this flag when it finds a beaten friend and does not lower it itself, so
    // closing does.
    LcAnim::IsFBscoreBeated = false;
    HideFbPopTween();
}

void LcFBShare::HideFbPopTween() {
    shrinkParts();
    callAfter(leaveDelay, &LcFBShare::GotoLevelSelection);
}

void LcFBShare::GotoLevelSelection() {
    CloseBtn->setActive(false);
    Scenes::loadInBackground("LevelSelection");
}

// Takes its strings by value because it outlives the call: a reference could dangle once the
// routine is suspended while waiting for the answer.
Routine LcFBShare::sendPush(std::string histoken, std::string hisname, std::string hisscore, std::string hislevel) {
    if (pushAddress.empty()) co_return;
    // Each value is encoded, so that a space or an ampersand in a name cannot break up the query.
    const std::string address = fmt::format(
        "{}/mobilegames/pushwoosh_flumberu5.php?histoken={}&hisname={}&hisscore={}&hislevel={}", pushAddress,
        Web::encode(histoken), Web::encode(hisname), Web::encode(hisscore), Web::encode(hislevel));

    // Shared, because this routine may be stopped before the answer comes.
    const auto answer = std::make_shared<std::optional<WebResponse>>();
    Web::get(*this, address, [answer](const WebResponse& response) { *answer = response; });
    while (!*answer) co_await nextFrame();

    const WebResponse& response = **answer;
    if (response.ok()) {
        Log::info("Push request done: true, {}", response.body);
    } else {
        Log::error("Push request failed: {}", response.error);
    }
}
