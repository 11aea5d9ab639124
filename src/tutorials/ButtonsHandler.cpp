/*
 * Runs the guided steps over the board. callnewmessage clears away the previous step and draws the
 * one that NewUserHelp::CurrenthelpNumber names; draw then raises awaitingPlayer_, which lets a
 * tap on OK or a change in the move count end the step. Both ways dismiss the step, move the
 * number on and call callnewmessage again, but a tap works with fixed delays while a swap also
 * waits for the board to settle. The sequence is over once the number is NewUserHelp::finished,
 * and a level that is no longer in play ends it early.
 */
#include "tutorials/ButtonsHandler.h"

#include <algorithm>

#include "board/BoardPanel.h"
#include "board/GameManager.h"
#include "board/KelmRelay.h"
#include "board/KelmUtils.h"
#include "metagame/TargetBoard.h"
#include "pieces/NormalPiece.h"
#include "pieces/SpecialFive.h"
#include "platform/Log.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "tutorials/NewUserHelp.h"
#include "tutorials/TutorialSteps.h"

namespace {

using Ending = TutorialStep::Ending;
using Highlight = TutorialStep::Highlight;

// A lower z is nearer to the viewer. The pair to swap, at -6, stands before the other lifted cells
// at -3, and a back panel gets 0.01 more, so at -2.99 or -5.99 it stays behind its piece.
constexpr float highlightDepth = -3;
constexpr float swapPairDepth = -6;
constexpr float underItsPiece = 0.01f;
constexpr float arrowScale = 0.8f;
constexpr float arrowOpacity = 0.3f;
constexpr float okScale = 2.5f;
constexpr std::size_t firstStepOkPicture = 26;
constexpr float shrinkDelay = 0.2f, shrinkTime = 0.4f;
constexpr float advanceDelay = 0.5f, redrawDelay = 0.6f;
constexpr float interludeTime = 2.5f;
constexpr std::string_view bobTag = "bob";

NewUserHelp& parts() {
    return *NewUserHelp::mee;
}

// A guided swap may well win the level.
bool isLevelInPlay() {
    return KelmUtils::gm->gameState == GameState::GameActive;
}

// An index past the end gives null, which show and shrink accept, so an object missing from a list
// is passed over.
SceneObject* entry(const std::vector<Ref<SceneObject>>& list, std::size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

void show(SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void showBackdrop(bool shown) {
    show(KelmUtils::gm->transparentBg, shown);
}

// The object's present position is read in the same space as the place, so that a place with fewer
// axes, such as the onlyZ of setDepth, leaves the others as they are.
void put(SceneObject& object, const TutorialStep::Place& place) {
    if (place.space == Space::Local) {
        object.localPosition = place.at.over(object.localPosition);
    } else {
        object.setPosition(place.at.over(object.position()));
    }
}

void setDepth(SceneObject& object, float depth) {
    put(object, {Axes::onlyZ(depth), Space::World});
}

// The object is scaled to nothing but stays active, which is why showArrow and showOkButton need
// only scale it up again.
void shrink(SceneObject* object, float delay) {
    if (!object) return;
    Tween::scaleTo(*object, Axes::onlyXY(0, 0), {.time = shrinkTime, .delay = delay, .ease = Ease::InBack});
}

/// Null when the cell has no such thing, as happens once falling pieces have changed the board.
SceneObject* objectOf(const Highlight& highlight) {
    GameManager& gm = *KelmUtils::gm;
    if (highlight.cell.x >= gm.boardWidth || highlight.cell.y >= gm.boardHeight) return nullptr;
    const Board& cell = gm.board[highlight.cell];
    if (highlight.layer == Highlight::BackPanel) return cell.panel->backPanel;
    if (highlight.layer == Highlight::FrontPanel) return cell.panel->frontPanel;
    return cell.isFilled() ? cell.piece->thisPiece.get() : nullptr;
}

/// Falling pieces, or an earlier step left by its OK button, may have taken the swap away.
bool isOnOffer(const TutorialStep::Swap& swap) {
    GameManager& gm = *KelmUtils::gm;
    if (!objectOf({swap.from}) || !objectOf({swap.to})) return false;

    const Board &from = gm.board[swap.from], &to = gm.board[swap.to];
    // Two pieces that are both special, or a SpecialFive at the starting cell, need no line to be
    // formed, so they are accepted before the match test.
    const bool arePowers = !from.holds<NormalPiece>() && !to.holds<NormalPiece>();
    if (arePowers || from.holds<SpecialFive>()) return true;

    // The test asks about the moved piece's slotNum at the cell it would reach, with the direction
    // of the move. From (2,3) to (3,3) the rows are equal and 3 > 2, so the check is RIGHT.
    const Check sideways = swap.to.x > swap.from.x ? Check::RIGHT : Check::LEFT;
    const Check upright = swap.to.y > swap.from.y ? Check::UP : Check::DOWN;
    return gm.checkThisPosition(&to, from.piece->slotNum, swap.from.y == swap.to.y ? sideways : upright);
}

// A name other than "x" or "y" gives a zero vector, so an empty second direction adds nothing: "x"
// with 0.5 plus "" with 0 is a move of (0.5, 0, 0).
Vec3 along(const std::string& axis, float distance) {
    return {axis == "x" ? distance : 0, axis == "y" ? distance : 0, 0};
}

}  // namespace

void ButtonsHandler::start() {
    const SceneObject* message = NewUserHelp::mee ? entry(parts().messageObject, 1) : nullptr;
    // For messages from messageObject, showMessage scales this parent instead of the message.
    // While it is null they are shown without that tween.
    if (message) Moparent = message->parent();
}

void ButtonsHandler::update() {
    if (!awaitingPlayer_) return;
    // A step without a swap has no stored count, so only OK or the end of the level takes it
    // further. Testing for a difference works whether moves counts up or down.
    const bool swapped = movesBeforeSwap_ && KelmUtils::gm->moves != *movesBeforeSwap_;
    if (swapped || !isLevelInPlay()) startRoutine(goOnWhenSettled());
}

void ButtonsHandler::onClick() {
    // A second tap while the button shrinks would skip a step, or run on into another level's sequence.
    if (object().name != "okBtn" || !awaitingPlayer_) return;

    // From step 1 on, the number goes up after 0.5 s and the redraw at 0.6 s reads the new one. At
    // step 0 the order is turned round, and the redraw still reads 0. Changing either delay past
    // the other would change which step is drawn.
    const bool firstStep = NewUserHelp::CurrenthelpNumber == 0;
    callAfter(firstStep ? advanceDelay : redrawDelay, &ButtonsHandler::callnewmessage);
    callAfter(firstStep ? redrawDelay : advanceDelay, &ButtonsHandler::okBtnClickEvent);
    Tween::punchScale(object(), {0.3f, 0.3f, 0}, {.time = 0.3f});
    dismissStep();
}

// The next step names cells of the board as it will be once everything has fallen into place.
Routine ButtonsHandler::goOnWhenSettled() {
    // Comes first because it lowers awaitingPlayer_; while that stayed up, update would start this
    // routine again in the next frame and a tap on OK could move the number a second time.
    dismissStep();
    putCellsBack();
    CloseAllMessages();
    showBackdrop(false);
    show(parts().bg2, false);
    // The number has to move on before the wait, because the check below looks up the step that
    // comes next.
    okBtnClickEvent();

    co_await seconds(redrawDelay);
    // Only a step with a message is held back until the board rests. The loop also ends when the
    // level does, so that callnewmessage can still close the sequence.
    const bool hasMoreToShow = tutorialStep(NewUserHelp::CurrenthelpNumber).message.has_value();
    while (hasMoreToShow && isLevelInPlay() && (!KelmRelay::isStabled || SpecialFive::BoardShouldNotStable))
        co_await nextFrame();
    callnewmessage();
}

void ButtonsHandler::dismissStep() {
    // These two fields are what OK and update look at. Both stay cleared until draw sets them for
    // the next step, so one step can't be ended twice.
    awaitingPlayer_ = false;
    movesBeforeSwap_.reset();
    shrink(parts().arrowdirection, shrinkDelay);
    shrink(parts().messagebox, shrinkDelay);
    shrink(parts().okbtn, 0);
    show(parts().frame1, false);
}

void ButtonsHandler::okBtnClickEvent() {
    int& number = NewUserHelp::CurrenthelpNumber;
    if (isLastTutorialStep(number)) {
        showBackdrop(false);
        // The last step goes straight to finished, and a number that is already finished is left
        // alone, so an extra call can't run on past the table.
        number = NewUserHelp::finished;
    } else if (number != NewUserHelp::finished) {
        ++number;
        Log::info("increase Help Number{}", number);
    }
}

void ButtonsHandler::callnewmessage() {
    const int number = NewUserHelp::CurrenthelpNumber;
    Log::info("Invoke callnewmessage called..{}", number);
    showBackdrop(true);
    show(parts().bg2, false);
    show(parts().frame1, false);
    stopArrowLoop();
    // Must come before draw. Cells still lifted from the previous step would otherwise have their
    // raised depth recorded as their resting depth: a piece at -3 would be "put back" to -3 and
    // stay before the backdrop.
    putCellsBack();
    CloseAllMessages();

    const TutorialStep& step = tutorialStep(number);
    if (number == NewUserHelp::finished || step.ending == Ending::Silent || !isLevelInPlay()) return endSequence();
    // Nothing is drawn yet: the backdrop goes away for 2.5 s so that the board can be seen, and
    // then Level3help draws the closing step.
    if (step.ending == Ending::Interlude) {
        showBackdrop(false);
        return callAfter(interludeTime, &ButtonsHandler::Level3help);
    }

    if (number <= 1) Log::info(" >> case {}", number);
    if (number == 0) parts().showOkPicture(firstStepOkPicture);
    draw(step);
    // The step stays on screen and waits for the player although the number is already finished.
    // The next OK or swap leaves the number alone, and callnewmessage then goes to endSequence.
    if (step.ending == Ending::Marker) {
        NewUserHelp::CurrenthelpNumber = NewUserHelp::finished;
        TargetBoard::IsHelpShowing = false;
    }
}

void ButtonsHandler::Level3help() {
    CloseAllMessages();
    // The level may have ended during the pause, so the state is tested again before anything is
    // drawn.
    if (!isLevelInPlay()) return endSequence();
    showBackdrop(true);
    draw(closingTutorialStep());
    // Set after drawing, so that the player's next OK leads to endSequence, which is also where
    // IsHelpShowing is lowered for this path.
    NewUserHelp::CurrenthelpNumber = NewUserHelp::finished;
}

void ButtonsHandler::endSequence() {
    parts().messagebox = nullptr;
    showBackdrop(false);
    NewUserHelp::CurrenthelpNumber = NewUserHelp::finished;
    TargetBoard::IsHelpShowing = false;
}

void ButtonsHandler::draw(const TutorialStep& step) {
    if (step.hiddenBox) show(entry(parts().message_Go, *step.hiddenBox), false);
    if (step.message) showMessage(step);
    // A swap that is no longer there is not pointed at. Its message, which states a rule, still holds.
    if (!step.swap || isOnOffer(*step.swap)) {
        if (step.arrow) showArrow(step);
        if (step.frame) arrangeFrame(step.frame->position, step.frame->degrees);
        show(parts().bg2, step.secondBackdrop);
        liftCells(step);
    }
    showOkButton(step);

    // The one place where a step opens for input, after all of it has been set up. The move count
    // is stored even if the swap is no longer on offer, so whatever move the player makes then
    // takes the sequence on.
    awaitingPlayer_ = true;
    movesBeforeSwap_ = step.swap ? std::optional(KelmUtils::gm->moves) : std::nullopt;
}

void ButtonsHandler::showMessage(const TutorialStep& step) {
    const TutorialStep::Message& message = *step.message;
    const bool isBox = message.kind == TutorialStep::Message::Box;
    SceneObject* shown = entry(isBox ? parts().message_Go : parts().messageObject, message.index);
    if (!shown) return;

    shown->setActive(true);
    if (message.place) put(*shown, *message.place);
    // Only a box is kept here, for dismissStep to shrink. The other messages are switched off by
    // CloseAllMessages.
    if (isBox) parts().messagebox = shown;
    if (SceneObject* scaled = isBox ? shown : Moparent.get()) {
        Tween::scaleTo(*scaled, Vec3{message.scale}, {.delay = message.delay});
    }
}

void ButtonsHandler::showArrow(const TutorialStep& step) {
    SceneObject* arrow = parts().arrowdirection;
    if (!arrow) return;

    const auto& [sprite, place, bobAxis, bobDistance] = *step.arrow;
    // Without a sprite number, or with one beyond the list, the arrow keeps the picture it had.
    if (sprite && *sprite < parts().arrowsTexture.size()) {
        arrow->getInChildren<SpriteRenderer>()->sprite = parts().arrowsTexture[*sprite];
    }
    put(*arrow, place);
    Tween::scaleTo(*arrow, Vec3{arrowScale});
    if (bobAxis) LoopArrow(bobAxis, "", bobDistance, 0);
}

// Every step has one, so that the player can go on even when the swap it shows is no longer there.
void ButtonsHandler::showOkButton(const TutorialStep& step) {
    put(*parts().okbtn, step.okPlace.value_or(TutorialStep::Place{parts().usualOkPosition, Space::World}));
    Tween::scaleTo(*parts().okbtn, Vec3{okScale});
}

void ButtonsHandler::liftCells(const TutorialStep& step) {
    // The piece's collider is switched off while the step is shown, and putCellsBack has to switch
    // it on again.
    if (const SceneObject* piece = step.untouchable ? objectOf({*step.untouchable}) : nullptr) {
        lockedCollider_ = piece->get<BoxCollider>();
        if (lockedCollider_) lockedCollider_->setEnabled(false);
    }
    for (std::size_t i = 0; i < step.cells.size(); ++i) {
        SceneObject* object = objectOf(step.cells[i]);
        if (!object) continue;
        // The resting depth has to be read before setDepth overwrites it.
        highlightobjects.push_back({object, object->position().z});
        // step.nearest holds indices into step.cells, not cells. If it is {0, 1}, the first two
        // entries go to -6 and the rest to -3.
        const float depth = std::count(step.nearest.begin(), step.nearest.end(), i) ? swapPairDepth : highlightDepth;
        setDepth(*object, step.cells[i].layer == Highlight::BackPanel ? depth + underItsPiece : depth);
    }
}

void ButtonsHandler::putCellsBack() {
    // Emptying the list first makes a second call harmless, and goOnWhenSettled followed by
    // callnewmessage does call this twice. Pieces destroyed since are skipped, and only z is
    // restored, so a piece that has moved keeps its new x and y.
    for (const auto& [object, restingDepth] : std::exchange(highlightobjects, {})) {
        if (object) setDepth(*object, restingDepth);
    }
    if (lockedCollider_) lockedCollider_->setEnabled(true);
    lockedCollider_ = nullptr;
}

void ButtonsHandler::CloseAllMessages() {
    for (const auto& message : parts().messageObject) show(message, false);
}

void ButtonsHandler::stopArrowLoop() {
    // Both parts have to be stopped: the routine may still be in its first second, before it has
    // created a tween, or the endless tween may already be running without it.
    stopRoutines(bobTag);
    if (SceneObject* arrow = parts().arrowdirection) {
        Tween::stop(*arrow);
        arrow->opacity = arrowOpacity;
    }
}

void ButtonsHandler::arrangeFrame(Vec3 Pos, int rot) {
    SceneObject* frame = parts().frame1;
    if (!frame) return;
    frame->setPosition(Pos);
    frame->localRotation = {0, 0, rot};
    frame->setActive(true);
}

void ButtonsHandler::LoopArrow(std::string direction, std::string direction2, float val, float val2) {
    // The tag is how stopArrowLoop finds this routine.
    startRoutine(LoopIT(std::move(direction), std::move(direction2), val, val2), bobTag);
}

// The strings are taken by value because the routine reads them after a pause, when the caller's
// own may be gone.
Routine ButtonsHandler::LoopIT(std::string direction, std::string direction2, float val, float val2) {
    co_await seconds(1);
    const TweenOptions forever{.ease = Ease::Linear, .loop = Loop::Restart};
    Tween::moveBy(*parts().arrowdirection, along(direction, val) + along(direction2, val2), forever);
    if (direction2.empty()) Tween::fadeTo(*parts().arrowdirection, arrowOpacity, forever);
}
