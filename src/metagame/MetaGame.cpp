/*
 * Thin wrappers over the sound player, the fade cover, the friends strip and the stored progress.
 * The services are reached through static references that may be null, hence the test before each
 * call. Progress is read from `Prefs` on every call, so nothing here can go stale.
 */
#include "metagame/MetaGame.h"

#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "services/FadeImage.h"
#include "services/RPlayer.h"
#include "services/StoreManager.h"
#include "social/SliderControlHorizontal.h"

void MetaGame::playClick() {
    if (RPlayer::obj) RPlayer::obj->PlayClip(GeneralClip::Button);
}

void MetaGame::playClose() {
    if (RPlayer::obj) RPlayer::obj->PlaySource5Clip(Source5Clip::Close);
}

void MetaGame::playReward() {
    if (RPlayer::obj) RPlayer::obj->PlaySource5Clip(Source5Clip::Celebration);
}

void MetaGame::setCover(bool shown) {
    if (FadeImage::Instance) FadeImage::Instance->SetFade(shown);
}

void MetaGame::leaveFor(const std::string& scene) {
    // The cover goes up before the load is asked for, so it hides the change of scene.
    setCover(true);
    Scenes::load(scene);
}

void MetaGame::hideFriendsStrip() {
    if (SliderControlHorizontal::mee) SliderControlHorizontal::mee->HideMe();
}

bool MetaGame::hasLives() {
    return Prefs::getInt(StoreManager::KEY_LIVES) > 0;
}

int MetaGame::unlockedLevel() {
    return Prefs::getInt(StoreManager::levelsUnlockedStr);
}

int MetaGame::unlockedChallenge() {
    return Prefs::getInt(StoreManager::levelsUnlockedDaillyChallenge);
}

char MetaGame::storedStars(int level) {
    const std::string stars = Prefs::getString(StoreManager::levelstarsStr);
    // Levels count from 1 and characters from 0: with "312" stored, level 2 gives '1', and levels
    // 0 and 4 give '0'.
    return level >= 1 && level <= std::ssize(stars) ? stars[level - 1] : '0';
}
