/*
 * Picks the background at the start and then alternates the pets. A finished clip calls
 * `AnimDone`, which hides both pets and switches the turn; after the pause, `ShowPetAnim` enables
 * the pet whose turn it is.
 */
#include "services/PetAnimation.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "services/RPlayer.h"

namespace {

constexpr int backgroundCount = 8;
constexpr float pauseBetweenPets = 4;

}  // namespace

void PetAnimation::start() {
    obj = this;
    if (Pet_Two) Pet_Two->setEnabled(false);
    Bgindex = std::min(Bgindex, backgroundCount);
    // The index counts from 1: 3 shows `Bgs[2]`, while 0 matches no entry and hides them all.
    for (int i = 0; i < std::ssize(Bgs); ++i)
        if (Bgs[i]) Bgs[i]->setActive(i == Bgindex - 1);
}

void PetAnimation::HidePet() {
    Pet_One->setEnabled(false);
    Pet_Two->setEnabled(false);
    callAfter(pauseBetweenPets, &PetAnimation::ShowPetAnim);
}

void PetAnimation::ShowPetAnim() {
    if (RPlayer::obj) RPlayer::obj->PlaySource3Clip(Source3Clip::Pet);
    if (AfterAnimation::num == 1) Pet_One->setEnabled(true);
    if (AfterAnimation::num == 2) Pet_Two->setEnabled(true);
}

void AfterAnimation::AnimDone() {
    if (PetAnimation::obj) PetAnimation::obj->HidePet();
    if (num == 1 || num == 2) num = num == 1 ? 2 : 1;
}
