// What the guided steps say. A step that shows a swap states a rule, so that it stays true if the board has changed.

#include "goals/PopIn.h"
#include "scenes/game/Characters.h"
#include "scenes/kit/Mascot.h"
#include "scenes/kit/Showcase.h"
#include "scenes/tutorials/Diagram.h"
#include "scenes/tutorials/Tutorials.h"
#include "tutorials/NewUserHelp.h"
#include "tutorials/StepCaption.h"

namespace {

constexpr float shownScale = 2.5f;
constexpr std::size_t objectCount = 19, boxCount = 12;
// The height on the screen from which the steps measure the places of the message objects.
constexpr float objectsY = -360;
constexpr float objectsDepth = -3.5f;
constexpr Vec2 bubbleSize{980, 290};

/// The mascot and what he says. Returns the words.
Ui addSpeech(const Ui& parent, Vec2 at, const char* text, float height = bubbleSize.y) {
    const Vec2 size{bubbleSize.x, height};
    const Ui bubble = parent.panel("ui/card", at, size).pressable(size);
    keepFloating(Mascot::posed(bubble, {-358, -10}, 164, Mascot::Mood::Cheering).bun, 14, 1.4f);
    return bubble.text(text, {104, 10}, 46, 660);
}

/// A speech with room under it for the OK button, which stands at height `okY`.
void addSpeechOverOk(const Ui& message, float okY, const char* text) {
    constexpr float height = 370, overlap = 12;
    addSpeech(message, {0, okY + height / 2 - overlap}, text, height);
}

/// A hand that keeps tapping at something that the message speaks of.
/// It comes from the lower right, unless it is turned.
void addPointingHand(const Ui& message, Vec2 at, float degrees = 0) {
    const Ui spot = message.group("Pointer", at).turned(degrees);
    keepFloating(spot.picture(handSprite(spot), {34, -50}), 22, 0.9f);
}

void addCellFrame(const Ui& message, Vec2 at) {
    message.picture("tutorial/cell_frame", at, 168);
}

/// Makes the messages, each in the slot by which the steps know it.
class Shelf final {
public:
    Shelf(const Ui& stage, float screenCentre, NewUserHelp& holder)
        : stage_(stage),
          objects_(groupAtScale(stage, "Messages", {screenCentre, objectsY}, shownScale)),
          holder_(holder) {
        objects_->localPosition.z = objectsDepth;
        objects_->localScale = Vec3{0};
        holder.messageObject.resize(objectCount);
        holder.message_Go.resize(boxCount);
    }

    /// One that its step puts in place.
    Ui object(std::size_t index) const {
        const Ui message = objects_.group("Message").hidden();
        message->add<PopIn>();
        holder_.messageObject[index] = message;
        return message;
    }

    /// One that stays where it is, laid out from the middle of the screen.
    Ui fixedObject(std::size_t index) const {
        const Ui message = object(index);
        message->localPosition.y = objects_.units(-objectsY);
        return message;
    }

    Ui box(std::size_t index) const {
        const Ui message = groupAtScale(stage_, "MessageBox", {}, shownScale).hidden();
        message->localScale = Vec3{0};
        holder_.message_Go[index] = message;
        return message;
    }

    /// A box in the middle of the screen, with the OK button on its lower edge. Returns the place for a picture.
    Ui notice(std::size_t index, const char* title, const char* text) const {
        const Ui card = box(index).dialog(title, {0, 140}, {940, 680});
        card.text(text, {0, -130}, 46, 800);
        return card.group("Picture", {0, 110});
    }

private:
    Ui stage_, objects_;
    NewUserHelp& holder_;
};

void addFirstSwaps(const Shelf& shelf) {
    addSpeech(shelf.fixedObject(1), {0, 440}, "")->add<StepCaption>().textsByStep = {
        {0,
         {"Welcome to Crumbleton! Our treats are called flumbers. Slide one to line up three of a kind.",
          "Try it now! Hold the heart and slide it to the right, just as the hand does."}},
        {1, {"Well done! Keep matching to reach the target score before your moves run out."}}};

    addSpeech(shelf.object(2), {0, -50}, "Line up four of a kind to make a striped flumber.");
    addSpeech(shelf.object(7), {}, "Match a striped flumber with two of its color. It clears a whole line!");
    addSpeech(shelf.box(9), {}, "Four in a column make stripes that run the other way.");
    addSpeech(shelf.object(6), {0, -140},
              "Match five in an L or a T to make a bomb. Then match the bomb to set it off!");
    addSpeech(shelf.box(8), {0, -20},
              "Swap two special flumbers with each other for a bigger blast. Their colors need not match!");

    addSpeech(shelf.object(9), {0, -140}, "Line up five of a kind to bake a Color Cake.");
    addSpeech(shelf.object(11), {0, -110}, "Swap a Color Cake with any flumber to clear all of that color.");
    addSpeechOverOk(shelf.object(10), -472,
                    "Special flumbers fill an order fast. Now collect the flumbers shown at the top!");
}

void addPopperMessage(const Shelf& shelf) {
    constexpr Vec2 popperButton{-269, -724};
    const Ui message = shelf.fixedObject(17);
    addSpeechOverOk(
        message, 50,
        "This is the Flumber Popper. Any time in a level, tap it and then a flumber to pop it. It costs no move!");
    addShowcase(message, popperButton, 320);
    message.picture("power_strip/dish", popperButton, 120);
    message.picture("powers/lollipop", popperButton, 96);
    addPointingHand(message, popperButton, 90);
}

void addObstacleMessages(const Shelf& shelf) {
    const Ui croissant = shelf.object(14);
    addSpeechOverOk(croissant, -486,
                    "Clear the flumbers under each golden croissant to bring it down to the bottom row.");
    addCellFrame(croissant, {0, 92});

    // The cell that these steps light, on a board of 9 by 10.
    constexpr Vec2 litCell{-112.5f, -43};
    const std::pair<std::size_t, const char*> obstacles[] = {
        {18, "This is sugar glass. Match the flumber on top to break it. Break it all to win!"},
        {15, "A locked flumber cannot move. Line up two more of its color with it to break the lock."},
        {16, "A frozen flumber cannot move or match. Make a match next to it to crack the frost."}};
    for (const auto& [index, text] : obstacles) {
        const Ui message = shelf.fixedObject(index);
        addSpeechOverOk(message, 106, text);
        addCellFrame(message, litCell);
        addPointingHand(message, litCell);
    }
}

void addCherryMessages(const Shelf& shelf) {
    constexpr Vec2 clearOfTheSwap{0, 50};
    addDiagram(
        shelf.notice(0, "Cherry Pie",
                     "The bakery needs cherry pies! Each one starts with cherries. Let's bake the first together."),
        {}, 150, {"c>j>p"});
    addSpeech(shelf.box(1), clearOfTheSwap, "Match three cherries to make a jar of jam.");
    addSpeech(shelf.box(10), clearOfTheSwap, "A pie takes three jars, so keep matching cherries.");
    addSpeech(shelf.box(11), clearOfTheSwap, "Make your jars close together, where they are easy to match.");
    addSpeech(shelf.box(2), clearOfTheSwap, "Match three jars of jam to bake a pie!");
    addDiagram(
        shelf.notice(3, "Your Turn!",
                     "Three cherries make a jar, and three jars make a pie. Bake all the pies shown at the top."),
        {}, 150, {"jjj>p"});
}

void addNotices(const Shelf& shelf) {
    addDiagram(
        shelf.notice(4, "Jelly Mice",
                     "A mouse climbs a row after each match. Match it with its color before it gets out at the top!"),
        {}, 150, {"0m0>*"});
    const Ui rescue =
        shelf.notice(5, "Free the Fox", "Match the flumbers shown at the top. Each one wears the gummy bear down!");
    rescue->localScale = {0.6f, 0.6f, 1};
    addRescuePortrait(rescue, {0, -210});
    addDiagram(
        shelf.notice(6, "Tick Tock",
                     "The number drops with every move. Match this flumber before it reaches zero, or the level ends!"),
        {}, 150, {"1t1>*"});

    const Ui pinwheel = shelf.notice(
        7, "Pinwheel", "Swap the rainbow pinwheel with a flumber next to it. Its wave sweeps the whole board!");
    addShowcase(pinwheel, {}, 330);
    keepTurning(pinwheel.picture("pieces/six_line", {}, 200), -6);
}

}  // namespace

void addTutorialMessages(const Ui& stage, float screenCentre, NewUserHelp& holder) {
    const Shelf shelf(stage, screenCentre, holder);
    addFirstSwaps(shelf);
    addPopperMessage(shelf);
    addObstacleMessages(shelf);
    addCherryMessages(shelf);
    addNotices(shelf);
}
