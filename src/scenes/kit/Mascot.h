#pragma once

#include "scenes/kit/Ui.h"
#include "services/ButtonAnims.h"

/// The game's mascot, a bun in a baker's hat, put together from the parts in "art/mascot".
struct Mascot {
    enum class Mood { Happy, Cheering, Sad };

    /// Its pivot is the middle of the bun. The hat ends 0.75 widths above that and the feet 0.52 below.
    Ui figure;
    /// The shoulders. At 0 degrees an arm points outward, and it rises as the angle grows.
    Ui leftArm, rightArm;
    /// Everything but the feet and the shadow.
    Ui bun;
    Ui hat, face;
    Ui leftFoot, rightFoot;

    /// A still figure whose bun is `width` design pixels wide.
    static Mascot posed(const Ui& parent, Vec2 at, float width, Mood mood);
    /// The same, moving as its mood suggests for as long as it is shown.
    static Mascot lively(const Ui& parent, Vec2 at, float width, Mood mood);
    /// A happy figure that waves, breathes and blinks, placed by its feet.
    static Mascot standing(const Ui& parent, Vec2 feet, float width);
};

/// Gives a part an idle movement that starts by itself. Distances are in the part's own units.
ButtonAnims& addIdle(const Ui& part, AnimType movement, float amount, float cycleTime, float pause = 0);
