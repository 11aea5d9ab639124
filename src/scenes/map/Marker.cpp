/*
 * Builds the marker on the map: a ring that ripples without end and the mascot standing over it.
 * It hangs under the scene's root and not under the camera, so it stays with the road while the
 * map scrolls.
 */
#include "metagame/LController.h"
#include "platform/animation/Animator.h"
#include "scenes/kit/Mascot.h"
#include "scenes/map/MapParts.h"

Ui addMarker(MapScene& scene) {
    const Ui marker = Ui::onMap(scene.root).group("Marker");

    // The ring has grown and faded by 1.3 seconds of the 1.6, so each round ends in a short pause.
    const Ui ripple = marker.picture("fx/ring", {0, -6}, 260);
    ripple->add<Animator>().addState("Ripple", AnimationClip::looping(1.6f)
                                                   .scale(ripple.object(), {{0, 0.7f}, {1.3f, 1.15f, Ease::OutQuad}})
                                                   .opacity(ripple.object(), {{0, 0}, {0.2f, 0.95f}, {1.3f, 0}}));

    const Ui hopper = marker.group("Hopper", {0, 34});
    Mascot::standing(hopper, {}, 132);
    // The hop is added only when a flight is due; otherwise the mascot just stands.
    if (!LController::isFlightDue()) return marker;

    // The first hop rises 150 pixels and lands at 0.95 seconds, the second a quarter of that,
    // 37.5, landing at 1.35.
    const float height = marker.units(150);
    hopper->add<Animator>().addState("Hop",
                                     AnimationClip::once(1.4f).y(hopper.object(), {{0, 0},
                                                                                   {0.45f, height, Ease::OutQuad},
                                                                                   {0.95f, 0, Ease::InQuad},
                                                                                   {1.15f, height / 4, Ease::OutQuad},
                                                                                   {1.35f, 0, Ease::InQuad}}));
    return marker;
}
