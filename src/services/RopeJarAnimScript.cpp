/*
 * Keeps a rotation going by letting the end of one tween start the next. onComp1 and onComp2 hand
 * over to each other for the wide swing, onComp3 and onComp4 for the swing between two set angles,
 * and start picks the pair.
 */
#include "services/RopeJarAnimScript.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float wideSwing = 80;

}  // namespace

void RopeJarAnimScript::start() {
    if (ismoveto)
        swingTo(movefrom, &RopeJarAnimScript::onComp3);
    else
        onComp2();
}

void RopeJarAnimScript::onComp1() {
    swingTo(wideSwing, &RopeJarAnimScript::onComp2);
}

void RopeJarAnimScript::onComp2() {
    swingTo(-wideSwing, &RopeJarAnimScript::onComp1);
}

void RopeJarAnimScript::onComp3() {
    swingTo(movefrom, &RopeJarAnimScript::onComp4);
}

void RopeJarAnimScript::onComp4() {
    swingTo(moveto, &RopeJarAnimScript::onComp3);
}

void RopeJarAnimScript::swingTo(float degrees, void (RopeJarAnimScript::*next)()) {
    const std::string& about = ismoveto ? moveaxis : axis;
    // Text other than "x" or "y" counts as z.
    const auto only = about == "x" ? Axes::onlyX : about == "y" ? Axes::onlyY : Axes::onlyZ;
    Tween::rotateTo(object(), only(degrees),
                    {.time = ismoveto ? movetime : time, .ease = Ease::InOutQuad, .onComplete = {this, next}});
}
