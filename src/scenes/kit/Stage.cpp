/*
 * Sets up what a scene needs around its content: the camera, the fade from a plain colour and the
 * sound. Ordinary scenes call addSound, which builds the interface player with its five sources. A
 * level calls addLevelSound instead, which builds the same player and adds the board's effects and
 * its own music. Both sound functions create the player, so a scene should use one of them.
 */
#include "scenes/kit/Stage.h"

#include <initializer_list>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "scenes/kit/Ui.h"
#include "services/AudioPlayer.h"
#include "services/RPlayer.h"
#include "services/UIResolutionSet.h"
#include "services/changeCamSize.h"

namespace {

// It runs into the goal pop-up's backdrop, so that a level does not blink bright before that.
constexpr float fadeInTime = 0.7f;
// The sorting order of the fade's veil. Anything that should be covered while the scene appears
// has to stay below it.
constexpr int overEverything = 100;

constexpr float musicVolume = 0.8f;
// Lower in a level, where the board has so much to say.
constexpr float levelMusicVolume = 0.55f;

// Makes an AudioClip from each name and keeps the order, which matters because the player's lists
// are read by position.
std::vector<AudioClip> clips(std::initializer_list<std::string> names) {
    return {names.begin(), names.end()};
}

// Every source gets a child object of its own, so its volume and playback are separate from the
// others.
AudioSource& addSource(SceneObject& parent, std::string name, float volume = 1) {
    auto& source = parent.addChild(std::move(name)).add<AudioSource>();
    source.volume = volume;
    return source;
}

// The music and four channels for sounds are separate sources, so a sound on one channel need not
// interrupt another. The caller gets the player back to change its settings.
RPlayer& addInterfacePlayer(SceneObject& root, const std::string& tune) {
    SceneObject& holder = root.addChild("Sound");
    auto& music = addSource(holder, "Music", musicVolume);
    auto& general = addSource(holder, "General");
    auto& third = addSource(holder, "Channel3");
    auto& fourth = addSource(holder, "Channel4");
    auto& fifth = addSource(holder, "Channel5");

    // After its sources, which must be awake when it starts the music.
    auto& player = holder.addChild("RPlayer").add<RPlayer>();
    player.MUSICSOURCE = music;
    player.SOUNDSOURCE = general;
    player.SOURCE3 = third;
    player.SOURCE4 = fourth;
    player.SOURCE5 = fifth;
    player.bg_music_clip = AudioClip(tune);
    // In the order of the clip names in RPlayer.h.
    player.soundclips = clips({"button", "bar-star", "colour-zap", "star-one", "star-two", "star-three"});
    player.source3clips = clips({"pet"});
    player.source4clips = clips({"mascot-dance", "mascot-jump", "mascot-cheer", "applause"});
    player.source5clips =
        clips({"close", "hint", "swoosh", "refuse", "coins", "wheel-tick", "unlock", "page-fanfare", "celebration"});
    return player;
}

// Pairs each effect slot of AudioPlayer with the name of its clip. Member pointers let
// addLevelSound fill the slots in a loop, so a new effect needs only a line here.
constexpr std::pair<AudioPlayer::customAudio AudioPlayer::*, const char*> boardEffects[]{
    {&AudioPlayer::switchSoundFx, "piece-press"},
    {&AudioPlayer::switchDropSoundFx, "piece-swap"},
    {&AudioPlayer::DropSoundFx, "piece-drop"},
    {&AudioPlayer::matchSoundFx, "match"},
    {&AudioPlayer::specialMatchSoundFx, "special-match"},
    {&AudioPlayer::badMoveSoundFx, "bad-move"},
    {&AudioPlayer::arrowSoundFx, "line-clear"},
    {&AudioPlayer::bombSoundFx, "bomb"},
    {&AudioPlayer::matchFiveSoundFx, "colour-clear"},
    {&AudioPlayer::rockPanelHitFx, "rock-hit"},
    {&AudioPlayer::shadedPanelHitFx, "glass-hit"},
    {&AudioPlayer::icePanelHitFx, "frost-hit"},
    {&AudioPlayer::lockedPanelHitFx, "lock-hit"},
    {&AudioPlayer::convertingSpecialFx, "convert"},
    {&AudioPlayer::treasureCollectedFx, "treasure"},
    {&AudioPlayer::comboLowFx, "combo-low"},
    {&AudioPlayer::comboMidFx, "combo-mid"},
    {&AudioPlayer::comboHighFx, "combo-high"},
};

}  // namespace

SceneObject& Stage::addCamera(SceneObject& root, float pixelsPerUnit) {
    SceneObject& object = root.addChild("Main Camera");
    object.tag = "MainCamera";
    // Half the design width in world units: 1000 pixels at 100 to the unit would give 5. The
    // camera and changeCamSize get the same value, so that they agree on the width.
    const float halfWidth = Ui::tallestScreen.x / 2 / pixelsPerUnit;

    auto& camera = object.add<Camera>();
    camera.fixedHalfWidth = halfWidth;
    camera.background = Palette::night;
    object.add<changeCamSize>().halfWidth = halfWidth;

    // A camera that keeps its width needs nothing moved sideways: every screen is the one the scene was laid out for.
    auto& fit = object.add<UIResolutionSet>();
    fit.UICamera = camera;
    fit.DefaultRes = Screen::size();
    return object;
}

// The veil is as large as the tallest screen, so it covers shorter ones too. It goes from opaque
// to transparent once in 0.7 seconds and then stays in the scene, unseen.
void Stage::addFadeIn(const Ui& screen, Colour from) {
    const Ui veil = screen.picture(Sprite::solid(screen.units(Ui::tallestScreen)), {}).named("FadeIn").tinted(from);
    veil.renderer().sortingOrder = overEverything;
    veil->add<Animator>().addState("Lift",
                                   AnimationClip::once(fadeInTime).opacity(veil.object(), {{0, 1}, {fadeInTime, 0}}));
}

void Stage::addSound(SceneObject& root, const std::string& tune) {
    addInterfacePlayer(root, tune);
}

AudioPlayer& Stage::addLevelSound(SceneObject& root, SceneObject& boardObject) {
    // The interface player holds the tune for the end of the level, so it must not start by
    // itself. The music during play comes from the AudioPlayer below.
    addInterfacePlayer(root, "level-complete").PlayMusicDefault = false;

    auto& player = boardObject.add<AudioPlayer>();
    // Effects and level music have separate sources, so the music can be quieter at 0.55 while the
    // effects keep full volume.
    player.player = addSource(root, "AudioSource");
    player.bgmPlayer = addSource(root, "LevelMusic", levelMusicVolume);
    player.bgm = clips({"level-dough", "level-whisk", "level-sprinkles"});
    // Only the clip of each slot is set here, and its other settings keep their defaults.
    for (const auto& [slot, name] : boardEffects) (player.*slot).audioClip = AudioClip(name);
    return player;
}
