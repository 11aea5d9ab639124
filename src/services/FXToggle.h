#pragma once

#include "platform/scene/Component.h"

class AudioPlayer;

/// The kind of a toggle button, named after the state it shows.
enum class soundButtonType { FX_ON, FX_OFF, MUSIC_ON, MUSIC_OFF };

/// A pair of switches for the effects and the music of the current level only. They store nothing.
class FXToggle final : public Component {
public:
    Ref<SceneObject> FxOn, FxOff, MusicOn, MusicOff;
    Ref<AudioPlayer> ap;
    bool isScriptBroken = false;

    void initMe();
    void setDefaultOptions();
    void slaveClick(soundButtonType IamA);

private:
    void wake() override { initMe(); }
};

/// One of the four buttons of an `FXToggle`.
class FXTracker final : public Component {
public:
    soundButtonType IamA = soundButtonType::FX_ON;
    Ref<FXToggle> myMaster;
    bool isScriptBroken = false;

private:
    void wake() override;
    void onClick() override;
};
