#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

class BoxCollider;
struct TutorialStep;

/// The guided tutorial's step machine, on its OK button ("okBtn"). It draws the current step over the board, and goes
/// on when the player taps OK or makes the swap that the step shows. The steps themselves are in TutorialSteps.cpp.
class ButtonsHandler final : public Component {
public:
    static inline Ref<ButtonsHandler> mee;

    /// Draws the current step in place of the one before.
    void callnewmessage();
    /// Moves the step number on, without drawing.
    void okBtnClickEvent();
    /// The closing message of the sequence that pauses to let the player watch a special go off.
    void Level3help();
    void CloseAllMessages();
    void stopArrowLoop();
    void arrangeFrame(Vec3 Pos, int rot);
    /// Bobs the arrow along one axis ("x" or "y"), or along two.
    Routine LoopIT(std::string direction, std::string direction2, float val, float val2);
    void LoopArrow(std::string direction, std::string direction2, float val, float val2);

private:
    struct Lifted {
        Ref<SceneObject> object;
        float restingDepth;
    };

    void wake() override { mee = this; }
    void start() override;
    void update() override;
    void onClick() override;

    void draw(const TutorialStep& step);
    void showMessage(const TutorialStep& step);
    void showArrow(const TutorialStep& step);
    void showOkButton(const TutorialStep& step);
    void liftCells(const TutorialStep& step);
    void putCellsBack();
    void dismissStep();
    Routine goOnWhenSettled();
    void endSequence();

    Ref<SceneObject> Moparent;
    std::vector<Lifted> highlightobjects;  ///< What the current step has pulled in front of the backdrop.
    Ref<BoxCollider> lockedCollider_;
    bool awaitingPlayer_ = false;
    std::optional<int> movesBeforeSwap_;  ///< Set while a step shows a swap.
};
