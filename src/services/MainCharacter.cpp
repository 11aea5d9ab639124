/*
 * Gathers the animated parts below the figure and starts or stops them together, skipping parts
 * that have since been destroyed.
 */
#include "services/MainCharacter.h"

#include "services/ButtonAnims.h"

void CharacterPartGroup::collectParts() {
    const auto parts = object().getAllInChildren<ButtonAnims>();
    CharacterParts.assign(parts.begin(), parts.end());
}

void CharacterPartGroup::StartAnimation() {
    for (ButtonAnims* part : CharacterParts)
        if (part) startRoutine(part->StartAnim(0));
}

void CharacterPartGroup::StopAnimation() {
    for (ButtonAnims* part : CharacterParts)
        if (part) part->StopAnim();
}

void CharacterLevelComplete::StartAnimation() {
    // `start` may not have run yet, which would leave the list empty.
    collectParts();
    CharacterPartGroup::StartAnimation();
}
