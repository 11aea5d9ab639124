/*
 * Starts a background load, then shows its progress every frame while the tips change on a timer
 * of their own.
 */
#include "services/Loading.h"

#include <algorithm>

#include "platform/Random.h"
#include "platform/render/Label.h"
#include "platform/scene/Scenes.h"
#include "services/FadeImage.h"

namespace {

constexpr float tipTime = 3.2f;
// The bar runs a little ahead, so that it is seen full before the scene changes.
constexpr float barLead = 1.15f;
constexpr Vec3 emptyBarScale{0, Loading::barThickness, -7.727454f};

}  // namespace

void Loading::start() {
    if (FadeImage::Instance) FadeImage::Instance->SetFade(false);
    Randomtext();
    LoadingBar->localScale = emptyBarScale;
    // Must come before the reset below, which would otherwise replace the requested scene.
    AsyncOperationObj = Scenes::loadInBackground(LoadScene);
    LoadScene = "LevelSelection";
}

void Loading::Randomtext() {
    Loadingtxt->text = Random::pick(Loadtext);
    callAfter(tipTime, &Loading::Randomtext);
}

void Loading::update() {
    if (!AsyncOperationObj) return;
    // A progress of 0.5 gives 0.575, shown as 57%; from about 0.87 on, the clamp holds the bar at
    // full.
    const float filled = std::clamp(AsyncOperationObj->progress * barLead, 0.f, 1.f);
    LoadingBar->localScale.x = filled;
    ProgressStatus->text = std::to_string(static_cast<int>(filled * 100)) + "%";
}
