#pragma once

#include <vector>

#include "platform/scene/Scenes.h"

class ButtonAnims;

/// A figure made of parts with a `ButtonAnims` each, which start and stop together.
class CharacterPartGroup : public Component {
public:
    std::vector<Ref<ButtonAnims>> CharacterParts;

    virtual void StartAnimation();
    void StopAnimation();

protected:
    void collectParts();

    template <class T>
    static T* findOnce(Ref<T>& instance) {
        if (!instance) instance = Scenes::findComponent<T>();
        return instance;
    }

private:
    void start() override { collectParts(); }
};

/// The figure that accompanies a level; the level-complete page stills it.
class MainCharacter final : public CharacterPartGroup {
public:
    /// Null in a scene without one.
    static MainCharacter* Instance() { return findOnce(_instance); }

private:
    static inline Ref<MainCharacter> _instance;
};

/// A figure on the level-complete page.
class LevelCompleteCharacterAnim final : public CharacterPartGroup {
public:
    static LevelCompleteCharacterAnim* Instance() { return findOnce(_instance); }

private:
    static inline Ref<LevelCompleteCharacterAnim> _instance;
};

/// A figure on the level-complete page that can be started in the very frame it appears.
class CharacterLevelComplete final : public CharacterPartGroup {
public:
    static CharacterLevelComplete* Instance() { return findOnce(_instance); }

    void StartAnimation() override;

private:
    static inline Ref<CharacterLevelComplete> _instance;
};
