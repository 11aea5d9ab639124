/*
 * Builds the board's loose props and hands most of them over as references. The selection marker
 * goes to the game manager, the free-swap hand and the swirl to the board's CustomAnimations,
 * while the shuffle banner carries its own ShuffleAnimation and is handed to nobody.
 * CustomAnimations is looked up on the board and dereferenced at once, so it must have been added
 * before addBoardProps runs.
 */
#include "board/CustomAnimations.h"
#include "board/GameManager.h"
#include "board/ShuffleAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "scenes/game/BoardParts.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/Ui.h"
#include "services/RotateRound.h"

namespace {

SceneObject& addSelectionMarker(SceneObject& root) {
    // The marker is put on the piece; its picture lies a little behind.
    SceneObject& marker = root.addChild("Selection");
    SceneObject& picture = marker.addChild("Picture", {0, 0, 0.1f});
    picture.add<SpriteRenderer>(Sprite("pieces/selection", cellSize));
    // The pulse runs on the child, so the marker's own scale stays at whatever its user gives it.
    Tween::scaleTo(picture, Vec3{1.08f}, {.time = 0.35f, .ease = Ease::InOutSine, .loop = Loop::PingPong});
    return marker;
}

SceneObject& addFreeSwapHand(SceneObject& root) {
    constexpr Vec2 fingertip{0.19f, 0.89f};
    // The view reaches 12 units to either side of the origin, so at x = -45 the hand waits out of
    // sight. With the pivot on the fingertip, moving this object to a cell puts the finger there,
    // not the picture's middle.
    SceneObject& hand = root.addChild("Free-swap hand", {-45, 0, GameDepth::banners});
    hand.add<SpriteRenderer>(Sprite("ui/hand", 3.8f).withPivot(fingertip));
    return hand;
}

void addShuffleBanner(const Ui& screen) {
    const Ui banner = screen.group("ShuffleAnimation", {0, 170}, GameDepth::banners);
    banner.panel("ui/card", {0, -70}, {640, 260});
    banner.ribbon("No more moves", {0, 40}, 800);
    banner.heading("Mixing things up!", {0, -100}, 56);
    banner->add<ShuffleAnimation>();
}

SceneObject& addShuffleSwirl(const Ui& screen) {
    const Ui swirl = screen.group("Shuffle swirl", {0, 0}, GameDepth::flights).hidden();
    const Ui arrows = swirl.picture("board/swirl", {0, 0}, 280);
    // Mirrored, so that they point the way they spin.
    arrows->localScale.x = -1;
    // Only the arrows turn; the outer group is what gets returned, so showing or moving it leaves
    // spin and mirroring alone.
    arrows->add<RotateRound>();
    return swirl.object();
}

}  // namespace

void addBoardProps(GameScene& scene) {
    const Ui screen = Ui::inGame(scene.root);
    auto& effects = *scene.board.get<CustomAnimations>();
    scene.gm.selecetedcandyobj = addSelectionMarker(scene.root);
    effects.HandPower = addFreeSwapHand(scene.root);
    effects.ShuffleRotator = addShuffleSwirl(screen);
    addShuffleBanner(screen);
}
