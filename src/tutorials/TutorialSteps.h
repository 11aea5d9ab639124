#pragma once

#include <optional>
#include <vector>

#include "board/Cell.h"
#include "platform/Math.h"
#include "platform/tween/Tween.h"

/// What one step of the guided tutorial puts up. The places and cells fit the fixed boards of the tutorial levels.
struct TutorialStep {
    struct Place {
        Axes at;
        Space space;
    };

    struct Message {
        enum Kind { Object, Box };  ///< An entry of `NewUserHelp::messageObject`, or of `message_Go`.
        Kind kind;
        std::size_t index;
        std::optional<Place> place;
        float scale = 2.5f;
        float delay = 0;
    };

    struct Arrow {
        std::optional<std::size_t> sprite;
        Place place;
        const char* bobAxis = nullptr;
        float bobDistance = 0;
    };

    struct Frame {
        Vec3 position;
        int degrees;
    };

    /// Which piece the player is asked to slide where.
    struct Swap {
        Cell from, to;
    };

    struct Highlight {
        enum Layer { Piece, BackPanel, FrontPanel };
        Cell cell;
        Layer layer = Piece;
    };

    enum class Ending {
        GoesOn,
        Marker,  ///< The sequence counts as over, but its message stays until OK is tapped.
        Silent,
        Interlude,  ///< The board is left to itself for a while before the closing message.
    };

    std::optional<Message> message;
    std::optional<Arrow> arrow;
    std::optional<Frame> frame;  ///< Around the two cells to swap.
    std::optional<Swap> swap;
    std::vector<Highlight> cells;
    std::vector<std::size_t> nearest;  ///< Positions in `cells` that come further forward than the rest.
    bool secondBackdrop = false;
    std::optional<Cell> untouchable;
    std::optional<std::size_t> hiddenBox;
    std::optional<Place> okPlace;
    Ending ending = Ending::GoesOn;
};

/// How a level's sequence begins.
struct TutorialOpening {
    int firstStep;
    bool chimes = false;
};

/// Null for a level without a sequence.
const TutorialOpening* findTutorialOpening(int showhelp, int level);
/// An empty step for a number that has none.
const TutorialStep& tutorialStep(int number);
/// The message that follows the interlude.
const TutorialStep& closingTutorialStep();
/// Whether going on from that step ends its sequence.
bool isLastTutorialStep(int number);
