#pragma once

#include <string>

#include "platform/scene/Component.h"

/// A level button of the map or of the challenge list: shows its lock and stars, and opens its level when tapped.
/// The tutorial's "OK Button", "skip" and "Exit" carry it too, and are told apart by their names.
class LoadThisLevel final : public Component {
public:
    /// Challenge k is played as level `challengeOffset` + k.
    static constexpr int challengeOffset = 999;

    static inline Ref<LoadThisLevel> mee;
    /// The level chosen last.
    static inline int lvlnum = 0;

    bool isDisabled = false;       // set by the scene
    bool IsChallengeMode = false;  // set by the scene

    int clevel = 0;
    bool isLocked = false;
    int clevelDcm = 0;
    bool isLockedDcm = false;

    /// Writes the number on the button, and names the object after it.
    void setNumber(const std::string& namePrefix, int number);

    void AfterClick();
    void AfterClickUp();
    void CheckLocks();
    void CheckChallengeLocks();
    void starSetupFun();
    void lvlsUnlockSetupEventHandler();

private:
    void wake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onPointerDown() override;
    void onPointerUp() override;

    int shownNumber() const;
    void openMapLevel() const;
    void openChallenge() const;
};
