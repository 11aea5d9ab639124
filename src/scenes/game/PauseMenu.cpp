#include "goals/PopUpNavigator.h"
#include "scenes/game/LevelDisplay.h"
#include "scenes/kit/Showcase.h"

namespace {

constexpr Vec2 pausePlace{-444, -724};
constexpr float buttonSize = 136;

// The pause button rests behind the background, so its picture hangs that much nearer.
constexpr float restingDepth = PopUpNavigator::restingButtonDepth;

// The navigator spaces the buttons about two units apart, starting from this height.
constexpr float foldedY = -3.94f;
constexpr float flyOutScale = 1.7f;

Ui addEntry(const Ui& flyOut, const char* name, const char* caption) {
    const Ui entry = flyOut.group(name);
    entry->localPosition.y = foldedY;
    entry->localScale = {0, 0, 1};
    entry.title(caption, {88, 4}, 58).aligned(Align::Left);
    return entry;
}

}  // namespace

void addPauseMenu(const Ui& screen, PopUpNavigator& navigator) {
    const Ui pause = screen.group("Ingame_Exit", pausePlace, restingDepth).clickable(Vec2{buttonSize + 10});
    const Ui face = pause.group("Face", {}, GameDepth::hud - restingDepth);
    face.picture("ui/round_green", {0, 0}, buttonSize + 10);
    face.picture("icons/pause", {0, 4}, 84).named("ExitArrow");

    const Vec2 origin = pausePlace - Vec2{0, foldedY * flyOutScale * Ui::gamePixelsPerUnit};
    const Ui flyOut = groupAtScale(screen, "FlyOut", origin, flyOutScale);

    const Ui music = addEntry(flyOut, "MusicSwitch", "Music");
    navigator.musicBtn = music;
    navigator.music_on = music.roundButton("iMusic_On", "icons/music_on", {}, Glaze::Blue, buttonSize);
    navigator.music_off = music.roundButton("iMusic_Off", "icons/music_off", {}, Glaze::Grey, buttonSize).hidden();

    const Ui sound = addEntry(flyOut, "SoundSwitch", "Sound");
    navigator.soundBtn = sound;
    navigator.sound_on = sound.roundButton("iSound_On", "icons/sound_on", {}, Glaze::Blue, buttonSize);
    navigator.sound_off = sound.roundButton("iSound_Off", "icons/sound_off", {}, Glaze::Grey, buttonSize).hidden();

    const Ui exit = addEntry(flyOut, "ExitEntry", "Leave");
    navigator.Exit = exit;
    exit.roundButton("Exit", "icons/exit", {}, Glaze::Pink, buttonSize);

    // The heading and the purse grow out of the corner with the topmost button.
    const Ui heading = exit.group("Heading", {-pausePlace.x, 420});
    heading.title("Paused", {0, 60}, 150);
    addCoinPill(heading, {0, -90}).named("messageTxt");
}
