/*
 * Looks up the opening for the level's showhelp value and number, records its first step in
 * CurrenthelpNumber, and has ButtonsHandler draw it after a delay. Without an opening it only
 * clears TargetBoard::IsHelpShowing.
 */
#include "tutorials/NewUserHelp.h"

#include "board/DruskLevelParserXML.h"
#include "metagame/LoadThisLevel.h"
#include "metagame/TargetBoard.h"
#include "platform/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "services/RPlayer.h"
#include "tutorials/ButtonsHandler.h"
#include "tutorials/TutorialSteps.h"

namespace {

constexpr float firstDrawDelay = 1;
constexpr Vec3 firstLevelOkPlace{-43.05876f, -6.76f, -1};
constexpr std::size_t firstLevelOkPicture = 25;

}  // namespace

void NewUserHelp::start() {
    const int showhelp = DruskLevelParserXML::currentLevelVo.showhelp;
    const TutorialOpening* opening =
        ButtonsHandler::mee ? findTutorialOpening(showhelp, LoadThisLevel::lvlnum) : nullptr;
    // Written on both paths, since the flag is static and could otherwise keep the value of an
    // earlier level.
    TargetBoard::IsHelpShowing = opening != nullptr;
    if (!opening) return;

    CurrenthelpNumber = opening->firstStep;
    if (showhelp == 4) Log::info("showhelp NO:={}", showhelp);
    if (showhelp == 5) Log::info("<<<< BOMB LEVEL HELP START >>>>");
    // Step 0 has its own place and picture for the OK button, which starts at zero size.
    if (opening->firstStep == 0) {
        okbtn->localPosition = firstLevelOkPlace;
        okbtn->localScale = Vec3{0};
        showOkPicture(firstLevelOkPicture);
    }
    if (opening->chimes && RPlayer::obj) RPlayer::obj->PlayClip(0);
    ButtonsHandler::mee->callAfter(firstDrawDelay, &ButtonsHandler::callnewmessage);
}

void NewUserHelp::showOkPicture(std::size_t index) {
    auto* face = okbtn->getInChildren<SpriteRenderer>();
    // An index past the end of messageTexture keeps the present picture.
    if (face && index < messageTexture.size()) face->sprite = messageTexture[index];
}
