#include "board/GameManager.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/Showcase.h"
#include "scenes/tutorials/Tutorials.h"
#include "tutorials/ButtonsHandler.h"
#include "tutorials/LessonCurtain.h"
#include "tutorials/NewUserHelp.h"
#include "tutorials/SwapMarker.h"

namespace {

// The steps give local places as seen from here.
constexpr Vec3 stagePlace{42, 0, -2};
// Between the lit cells and the two to swap.
constexpr float secondBackdropDepth = -4;
constexpr float handDepth = -11;
constexpr float okScale = 2.5f, arrowScale = 0.8f;
// On the power strip, where no step has anything to show.
constexpr Vec3 usualOkPlace{0, -16.2f, -8};
constexpr Vec2 okSize{280, 124};
constexpr std::size_t okPictureCount = 27;

/// The arrow's pictures differ only in where the spot lies, `offset` world units from the place that a step names.
Sprite touchSpot(Vec2 offset) {
    constexpr float width = 3.4f;
    return Sprite("ui/glow", width / arrowScale).withPivot(0.5f - offset / width);
}

void addPointer(const Ui& screen, const Ui& stage, NewUserHelp& holder) {
    const Ui arrow = stage.picture(touchSpot({0.8f, 1.4f}), {}).named("Arrow");
    arrow->localScale = Vec3{0};
    holder.arrowdirection = arrow;
    holder.arrowsTexture = {touchSpot({-1.3f, 2.9f}), touchSpot({1.7f, 1.1f}), touchSpot({-0.1f, -0.5f}),
                            touchSpot({-2.7f, 1.3f})};

    const Ui frame = screen.group("SwapFrame").hidden();
    holder.frame1 = frame;
    auto& marker = frame->add<SwapMarker>();
    marker.outline = frame.picture("tutorial/swap_frame", {}, 280);
    marker.touchSpot = arrow.renderer();

    const Ui hand = groupAtScale(screen.group("Hand", {}, handDepth), "Glove", {}, arrowScale).hidden();
    hand.picture(handSprite(hand), {});
    marker.hand = hand;
}

void addOkButton(const Ui& stage, NewUserHelp& holder) {
    const Ui button = groupAtScale(stage, "okBtn", {}, okScale).pressable(okSize);
    const Ui face = button.strip("ui/button_green", {}, okSize);
    face.title("OK", {0, 6}, 62, Palette::white, Palette::leaf);
    button->localScale = Vec3{0};
    button->add<ButtonsHandler>();

    holder.okbtn = button;
    holder.usualOkPosition = usualOkPlace;
    // It looks the same in every step.
    holder.messageTexture.assign(okPictureCount, face.renderer().sprite);
}

}  // namespace

Sprite handSprite(const Ui& place) {
    constexpr Vec2 fingertip{0.19f, 0.89f};
    return place.sprite("ui/hand", 200).withPivot(fingertip);
}

void addGuidedTutorial(GameScene& scene) {
    const Ui screen = Ui::inGame(scene.root).group("Tutorial");
    scene.gm.transparentBg =
        screen.group("Dimmer", {}, GameDepth::tutorial).backdrop("TutorialBackdrop", 0.7f).hidden();

    const Ui lesson = screen.group("Lesson");
    lesson->add<LessonCurtain>();
    const Ui stage = Ui::inGame(lesson->addChild("TutorialStage", stagePlace));
    auto& holder = stage->add<NewUserHelp>();
    holder.bg2 = screen.group("Veil", {}, secondBackdropDepth).backdrop("SwapBackdrop", 0.15f).hidden();
    addTutorialMessages(stage, -stagePlace.x * Ui::gamePixelsPerUnit, holder);
    addPointer(lesson, stage, holder);
    addOkButton(stage, holder);
}
