#include "goals/PopUpNavigator.h"
#include "scenes/game/LevelDisplay.h"
#include "scenes/kit/Mascot.h"
#include "scenes/kit/Showcase.h"

namespace {

constexpr Vec2 pausePlace{-444, -724};
constexpr float buttonSize = 136;

// The pause button rests behind the background, so its picture hangs that much nearer.
constexpr float restingDepth = PopUpNavigator::restingButtonDepth;

// The navigator spaces the buttons about two units apart, starting from this height.
constexpr float foldedY = -3.94f;
constexpr float flyOutScale = 1.7f;
/// How far the topmost button rises, in design pixels.
constexpr float flyOutHeight = 470;

Ui addEntry(const Ui& flyOut, const char* name, const char* caption) {
    const Ui entry = flyOut.group(name);
    entry->localPosition.y = foldedY;
    entry->localScale = {0, 0, 1};
    entry.strip("ui/pill", {150, 0}, {290, 92}).heading(caption, {22, 2}, 50, Palette::cream);
    return entry;
}

}  // namespace

void addPauseMenu(const Ui& screen, PopUpNavigator& navigator) {
    const Ui pause = screen.group("Ingame_Exit", pausePlace, restingDepth).clickable(Vec2{buttonSize + 10});
    navigator.pauseButton = pause;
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

    // The pause button is also the way back, and says so while the fly-out is open.
    const Ui resume = exit.picture("ui/round_green", {0, -flyOutHeight}, buttonSize + 10);
    for (const Ui& part : {resume, resume.picture("icons/play", {3, 4}, 84)}) part.renderer().sortingOrder = 1;

    // The card grows out of the corner with the topmost button. It is only a picture, so a press on it goes through.
    const Ui card = exit.panel("ui/card", {-pausePlace.x, 450}, {680, 640});
    card.ribbon("Paused", {0, 300}, 560);
    Mascot::standing(card, {0, -130}, 250);
    addCoinPill(card, {0, -210}).named("messageTxt");
}
