/*
 * Links the four sound buttons to the flags of the `AudioPlayer`. On waking, the toggle looks up
 * its objects by name and shows the button of each pair that fits the current state; a click on a
 * button passes through its tracker to `slaveClick`. If a lookup fails, `isScriptBroken` turns the
 * later calls into no-ops.
 */
#include "services/FXToggle.h"

#include "board/KelmUtils.h"
#include "platform/Log.h"
#include "platform/scene/Scenes.h"
#include "services/AudioPlayer.h"

namespace {

// Null both when the object is not found and when it lacks the component.
template <class T>
T* componentOf(const char* objectName) {
    const SceneObject* object = Scenes::find(objectName);
    return object ? object->get<T>() : nullptr;
}

void showState(SceneObject& onButton, SceneObject& offButton, bool on) {
    onButton.setActive(on);
    offButton.setActive(!on);
}

}  // namespace

void FXToggle::initMe() {
    ap = componentOf<AudioPlayer>(KelmUtils::gmPanelName);
    FxOn = Scenes::find("FX Button on");
    FxOff = Scenes::find("FX Button off");
    MusicOn = Scenes::find("Music Button on");
    MusicOff = Scenes::find("Music Button off");

    const bool hasButtons = FxOn && FxOff && MusicOn && MusicOff;
    if (!ap) Log::error("Cannot find game manager script! revise the FXtoggle script!");
    if (!hasButtons) Log::error("You changed the \"Sound Button\" game object! revise the FXtoggle script!");
    isScriptBroken = !ap || !hasButtons;
    setDefaultOptions();
}

void FXToggle::setDefaultOptions() {
    if (isScriptBroken) return;
    showState(*FxOn, *FxOff, ap->enableSoundFX);
    // Without background music both music buttons are hidden.
    const bool hasMusic = !ap->bgm.empty();
    MusicOn->setActive(hasMusic && ap->enableMusic);
    MusicOff->setActive(hasMusic && !ap->enableMusic);
}

void FXToggle::slaveClick(soundButtonType IamA) {
    if (isScriptBroken) return;
    if (IamA == soundButtonType::FX_ON || IamA == soundButtonType::FX_OFF) {
        // A button shows the present state, so clicking it asks for the opposite: `FX_OFF` turns
        // the effects on.
        ap->enableSoundFX = IamA == soundButtonType::FX_OFF;
        showState(*FxOn, *FxOff, ap->enableSoundFX);
    } else {
        showState(*MusicOn, *MusicOff, IamA == soundButtonType::MUSIC_OFF);
        ap->toggleBGM();
    }
}

void FXTracker::wake() {
    myMaster = componentOf<FXToggle>("Sound Buttons");
    isScriptBroken = !myMaster;
    if (isScriptBroken) Log::error("You changed the \"Sound Button\" game object! revise the FXTracker script!");
}

void FXTracker::onClick() {
    if (!isScriptBroken) myMaster->slaveClick(IamA);
}
