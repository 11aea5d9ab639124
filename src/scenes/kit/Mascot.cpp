/*
 * Assembles the mascot from separate pictures and sets it moving. `posed` builds the still figure
 * for a mood, and the other two start from it: `lively` adds idle movements and tears, `standing`
 * a wave and a blink. Movements go on single parts, so the nesting decides what moves along: the
 * bun takes its arms, hat and face with it and leaves the feet on the ground.
 */
#include "scenes/kit/Mascot.h"

#include "platform/animation/Animator.h"
#include "platform/render/ParticleEmitter.h"
#include "services/LS_CharAnim.h"

namespace {

// The parts are laid out for a bun of this width and scaled together: a width of 280 gives a scale
// of 0.7.
constexpr float drawnWidth = 400;

struct Pose {
    const char* face;
    float armAngle, hatAngle;
};

// Happy leaves the switch and shares the final return, which also covers a value outside the enum.
Pose poseFor(Mascot::Mood mood) {
    switch (mood) {
        case Mascot::Mood::Cheering: return {"mascot/face_cheer", 25, 10};
        case Mascot::Mood::Sad: return {"mascot/face_sad", -58, 17};
        case Mascot::Mood::Happy: break;
    }
    return {"mascot/face_happy", -35, 8};
}

// The shoulder is mirrored for the left side, not the arm. The same angle therefore raises either
// arm, and callers need no sign for the side.
Ui addArm(const Ui& bun, float side, float angle) {
    const Ui shoulder = bun.group("Shoulder", {side * 168, -30});
    shoulder->localScale.x = side;
    return shoulder.picture("mascot/arm", {0, 0}, 240).turned(angle);
}

// The two eyes have different rates, 0.9 and 0.7, so that they do not drip in step.
void addTears(const Ui& bun, float side) {
    const Ui eye = bun.group("Tears", {side * 86, -42});
    eye->add<ParticleEmitter>(ParticleStyle{.sprites = {eye.sprite("mascot/tear", 36)},
                                            .rate = side > 0 ? 0.9f : 0.7f,
                                            .duration = 10,
                                            .loop = true,
                                            .lifetime = 1,
                                            .gravity = {0, eye.units(-260)},
                                            .fadeIn = 0.15f});
}

}  // namespace

// Returns the component so that a caller can adjust it further.
ButtonAnims& addIdle(const Ui& part, AnimType movement, float amount, float cycleTime, float pause) {
    auto& idle = part->add<ButtonAnims>();
    idle.TargetAnim = movement;
    idle.Amount = amount;
    idle.TargetTime = cycleTime;
    idle.WaitTimeToLoop = pause;
    idle.RotateEulerAngles = idle.IsDefault = true;
    return idle;
}

Mascot Mascot::posed(const Ui& parent, Vec2 at, float width, Mood mood) {
    const Pose pose = poseFor(mood);
    const Ui figure = parent.group("Mascot", at);
    // The scale sits on this inner group, which leaves the figure's own scale free for whoever
    // animates the whole mascot.
    const Ui parts = figure.group("Parts");
    parts->localScale = Vec3{width / drawnWidth};

    parts.picture("mascot/shadow", {0, -196}, 380);
    const Ui leftFoot = parts.picture("mascot/foot", {-72, -168}, 120);
    const Ui rightFoot = parts.picture("mascot/foot", {72, -168}, 120);
    const Ui bun = parts.group("Bun");
    const Ui leftArm = addArm(bun, -1, pose.armAngle);
    const Ui rightArm = addArm(bun, 1, pose.armAngle);
    bun.picture("mascot/body", {0, 0}, drawnWidth);
    const Ui face = bun.picture(pose.face, {0, 0}, drawnWidth);
    // The low pivot makes the hat tilt about a point near its brim instead of its middle.
    const Ui hat =
        bun.picture(bun.sprite("mascot/hat", 300).withPivot({0.5f, 0.14f}), {-26, 122}).turned(pose.hatAngle);
    // The order must match the members of Mascot. They are all of one type, so the compiler would
    // not notice a swap.
    return {figure, leftArm, rightArm, bun, hat, face, leftFoot, rightFoot};
}

Mascot Mascot::lively(const Ui& parent, Vec2 at, float width, Mood mood) {
    const Mascot mascot = posed(parent, at, width, mood);
    switch (mood) {
        case Mood::Happy:
            mascot.rightArm.turned(20);
            addIdle(mascot.rightArm, AnimType::ROTATE, 35, 0.5f);
            addIdle(mascot.bun, AnimType::UPDOWN, parent.units(8), 1.2f);
            break;
        // Arms, bun and hat share the same cycle and pause, so the cheering stays in time.
        case Mood::Cheering:
            for (const Ui& arm : {mascot.leftArm, mascot.rightArm}) addIdle(arm, AnimType::ROTATE, 32, 0.5f, 0.1f);
            addIdle(mascot.bun, AnimType::UPDOWN, parent.units(22), 0.5f, 0.1f);
            addIdle(mascot.hat, AnimType::ROTATE, -9, 0.5f, 0.1f);
            break;
        // The negative distance makes the bun sag rather than hop, and the long cycle makes it
        // slow. The tears hang on the bun and move with it.
        case Mood::Sad:
            addIdle(mascot.bun, AnimType::UPDOWN, parent.units(-10), 1.8f, 0.4f);
            for (const float side : {-1.f, 1.f}) addTears(mascot.bun, side);
            break;
    }
    return mascot;
}

Mascot Mascot::standing(const Ui& parent, Vec2 feet, float width) {
    const Ui stand = parent.group("Stand", feet);
    // The figure is placed by the middle of its bun, so it is raised by half its width to bring
    // the feet down to the given point.
    const Mascot mascot = posed(stand, {0, width / 2}, width, Mood::Happy);
    addIdle(mascot.rightArm.turned(20), AnimType::ROTATE, 35, 0.5f, 0.2f);

    // The current face is kept as the awake one, so each blink ends on the same drawing. The eyes
    // are shut from 0.4 to 0.55 in every second.
    const Sprite awake = mascot.face.renderer().sprite;
    const Sprite blinking = parent.sprite("mascot/face_blink", drawnWidth);
    stand->add<LS_CharAnim>().Char = mascot.face->add<Animator>().addState(
        "Blink",
        AnimationClip::looping(1).sprites(mascot.face.renderer(), {{0, awake}, {0.4f, blinking}, {0.55f, awake}}));
    return mascot;
}
