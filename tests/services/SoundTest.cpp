/*
 * Follows which clips start, in what order, and how the music and sound switches affect them. Most
 * tests load a scene with the sound objects of the menu or a level, ask for clips and compare the
 * fixture's list `sounds` with the names expected. The sound managers are reached through their
 * Instance instead and are checked by the state of their sources. The last tests play real levels,
 * because there the tune depends on the course of the game.
 */
#include <gmock/gmock.h>

#include "board/GameManager.h"
#include "goals/WinningConditions.h"
#include "platform/storage/Prefs.h"
#include "scenes/kit/Stage.h"
#include "scenes/kit/Ui.h"
#include "services/AudioPlayer.h"
#include "services/BGSoundManager.h"
#include "services/FXToggle.h"
#include "services/RPlayer.h"
#include "services/SETTINGUTILS.h"
#include "services/SoundManager.h"
#include "support/BoardFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public PlatformTest {
public:
    static void openMenu() {
        loadScene([](SceneObject& root) { Stage::addSound(root, "menu"); });
    }

    // By default nothing is added. The callback runs after the level's sound is in place, so what
    // it adds can rely on it.
    void openLevel(const std::function<void(SceneObject&)>& addMore = [](SceneObject&) {}) {
        loadScene([&](SceneObject& root) {
            level = Stage::addLevelSound(root, root.addChild("GameManagerPanel"));
            addMore(root);
        });
    }

    Ref<AudioPlayer> level;
};

TEST_F(Sound, AFreshInstallHasEverythingOn) {
    openMenu();
    step();
    EXPECT_THAT(sounds, ElementsAre("menu"));
    EXPECT_TRUE(RPlayer::obj->MUSICSOURCE->loop);
    EXPECT_EQ(Prefs::getInt("mkey"), 1);
    EXPECT_EQ(Prefs::getInt("skey"), 1);
}

TEST_F(Sound, StoredSwitchesSilenceItUntilItIsTurnedOn) {
    // The switches are stored before the scene is loaded, as the player takes them from there when
    // it starts.
    Prefs::setInt("mkey", 0);
    Prefs::setInt("skey", 0);
    openMenu();
    RPlayer::obj->PlayClip(GeneralClip::Button);
    wait(0.1f);
    EXPECT_THAT(sounds, IsEmpty());

    RPlayer::obj->EnableMusic();
    RPlayer::obj->EnableSounds();
    RPlayer::obj->PlayClip(GeneralClip::ThirdStar);
    wait(0.1f);
    // The button clip asked for while the sound was off is dropped and not made up for later.
    // Turning the music on starts the tune without a further call.
    EXPECT_THAT(sounds, ElementsAre("menu", "star-three"));
}

TEST_F(Sound, OnlyTheFourthChannelLetsItsClipFinish) {
    openLevel();
    RPlayer& player = *RPlayer::obj;
    player.PlaySource4Clip(Source4Clip::Applause);
    wait(0.1f);
    player.PlaySource5Clip(Source5Clip::Celebration);
    wait(0.1f);
    // The applause is still playing on this channel, so the dance is turned away. On the fifth
    // channel the hint cuts in on the celebration. The call to the third channel adds nothing to
    // the list.
    player.PlaySource4Clip(Source4Clip::MascotDance);
    player.PlaySource5Clip(Source5Clip::Hint);
    player.PlaySource3Clip(1);
    wait(0.1f);
    EXPECT_THAT(sounds, ElementsAre("applause", "celebration", "hint"));
}

TEST_F(Sound, AnEffectIgnoresItsOwnRepeatsForAMoment) {
    openLevel();
    level->playEffect(level->matchSoundFx);
    // The same clip is refused after 0.05 s and accepted again after 0.15 s. The bomb in between
    // is another clip and is not held back.
    wait(0.05f);
    level->playEffect(level->matchSoundFx);
    level->playEffect(level->bombSoundFx);
    wait(0.1f);
    level->playEffect(level->matchSoundFx);
    // The level's player must look at this switch at each call, as nothing else tells it of the
    // change.
    SETTINGUTILS::sound = false;
    level->playEffect(level->arrowSoundFx);
    EXPECT_THAT(sounds, ElementsAre("match", "bomb", "match"));
}

TEST_F(Sound, TogglesSwitchTheLevelsPlayerAndStoreNothing) {
    openLevel([](SceneObject& root) {
        Stage::addCamera(root, Ui::gamePixelsPerUnit);
        const Ui buttons = Ui::inGame(root).group("Sound Buttons");
        buttons->add<FXToggle>();
        const std::array names{"FX Button on", "FX Button off", "Music Button on", "Music Button off"};
        // The order has to match the values of soundButtonType, because the index is cast to it.
        // The buttons stand 100 apart and are 90 wide, so a tap hits only one.
        for (int kind = 0; kind < 4; ++kind)
            buttons.group(names[kind], {kind * 100, 0}).pressable({90, 90})->add<FXTracker>().IamA =
                static_cast<soundButtonType>(kind);
    });
    // The tune must be running first, or its silence after the tap would prove nothing.
    level->loadBGM();

    // The button named "on" is the one to press while the effects are on, so the tap turns them
    // off.
    tap("FX Button on");
    tap("Music Button on");
    EXPECT_FALSE(level->enableSoundFX);
    EXPECT_FALSE(level->bgmPlayer->isPlaying());
    // Both keys still hold 1, so the toggles have changed this level only.
    EXPECT_EQ(Prefs::getInt("mkey") + Prefs::getInt("skey"), 2);

    tap("FX Button off");
    tap("Music Button off");
    EXPECT_TRUE(level->enableSoundFX);
    EXPECT_TRUE(level->bgmPlayer->isPlaying());
}

TEST_F(Sound, ThePoolGrowsOnlyWhileEverySourceIsBusy) {
    SoundManager& manager = SoundManager::Instance();
    const AudioClip clip("button");
    manager.PlayAudioClip(clip);
    // The first source is busy, so a second is made. Once both clips have ended, the third request
    // goes back to the first source and the pool stays at two.
    manager.PlayAudioClip(clip);
    wait(clip.length() + 0.1f);
    manager.PlayAudioClip(clip);
    ASSERT_EQ(manager.AudioSources.size(), 2U);
    EXPECT_TRUE(manager.AudioSources[0]->isPlayingClip);

    manager.SetVolume(50);
    manager.IsMute(true);
    // The volume is set from 0 to 100 and reaches the source as 0 to 1. Muting leaves it as it is.
    EXPECT_FLOAT_EQ(manager.AudioSources[1]->source().volume, 0.5f);
    EXPECT_TRUE(manager.IsMute());
}

TEST_F(Sound, APausedLoopGoesOnInPlaceOfANewClip) {
    LoopSoundManager& loop = LoopSoundManager::Instance();
    loop.Playclip(AudioClip("menu"));
    loop.Pause();
    // The paused loop is resumed and the new clip ignored.
    loop.Playclip(AudioClip("map"));

    const AudioSource& source = *loop.object().get<AudioSource>();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip.name(), "menu");
}

TEST_F(Sound, ABackgroundLoopPlaysOnThroughAChangeOfScene) {
    BGSoundManager::Instance().PlayAudioClip(AudioClip("button"));
    loadScene([](SceneObject&) {});
    wait(2);
    // Fetched after the change of scene, which shows that the object has lived through it.
    const AudioSource& source = *BGSoundManager::Instance().object().get<AudioSource>();
    EXPECT_TRUE(source.isPlaying());
    BGSoundManager::Instance().StopPlaying();
    EXPECT_FALSE(source.isPlaying());
}

using LevelMusic = BoardFixture;

TEST_F(LevelMusic, ATuneThatEndsDuringTheBonusLeavesThePageToItsOwn) {
    start("0 1 0\n? 0 ?\n? ? ?", {.level = {{"score", "10"}, {"moves", "1"}}});
    wait(3);
    // Lifts the middle 0 between the two in the top row, which spends the only move.
    swipe({1, 1}, {1, 2});
    ASSERT_TRUE(waitUntil([] { return WinningConditions::obj->isGameOver; }));
    // Stands in for a tune that runs out during the bonus. No other may follow it, or it would
    // play over the closing one.
    gm().audioScript->bgmPlayer->stop();
    ASSERT_TRUE(waitUntil([this] { return std::ranges::count(sounds, "level-complete") > 0; }, 60));
    EXPECT_FALSE(gm().audioScript->bgmPlayer->isPlaying());
}

TEST_F(LevelMusic, OneTuneFollowsAnotherUntilTheLevelIsOver) {
    // "level-complete" begins the same way and would be counted too.
    const auto tunesStarted = [this] {
        return std::ranges::count_if(sounds, [](const std::string& name) { return name.starts_with("level-"); });
    };
    start("? ? ?\n? ? ?\n? ? ?");
    wait(3);
    EXPECT_EQ(tunesStarted(), 1);
    // The length is that of the tune playing now, and the two seconds leave room for the next to
    // start.
    wait(gm().audioScript->bgmPlayer->clip.length() + 2);
    EXPECT_EQ(tunesStarted(), 2);

    // The flag goes up before the stop, so that the silence is met with the level already over.
    WinningConditions::obj->isGameOver = true;
    gm().audioScript->bgmPlayer->stop();
    wait(5);
    EXPECT_EQ(tunesStarted(), 2);
}

// The sound switch governs the piece's press like any other sound, whatever the music switch says.
TEST_F(LevelMusic, APressedPieceSoundsWhenTheSoundIsOn) {
    struct Case {
        bool music, sound, heard;
    };
    start("? ? ?\n? ? ?\n? ? ?");
    for (const Case& switches : {Case{false, true, true}, Case{true, false, false}, Case{true, true, true}}) {
        SETTINGUTILS::music = switches.music;
        SETTINGUTILS::sound = switches.sound;
        // Leaves only this press in the list, as the earlier cases have added to it.
        sounds.clear();
        tapCell({1, 1});
        wait(0.2f);
        EXPECT_EQ(std::ranges::count(sounds, "piece-press"), switches.heard ? 1 : 0)
            << "music " << switches.music << ", sound " << switches.sound;
    }
}

}  // namespace
