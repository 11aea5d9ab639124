/*
 * Starts both moves together, with the default tween timing.
 */
#include "metagame/Move_Lspointer.h"

#include "platform/tween/Tween.h"

void Move_Lspointer::MoveCam(float xx, float yy) {
    Tween::moveTo(object(), Axes::onlyY(yy));
    Tween::moveTo(*pointer, Axes::onlyXY(xx, yy));
}
