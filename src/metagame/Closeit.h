#pragma once

#include "platform/scene/Component.h"

/// The lives page's close button, a direct child of the page. A player who leaves with no lives is shown other games.
class Closeit final : public Component {
public:
    bool clickOnClosebtn = false;

    /// Closes the page after a moment, with no such offer.
    void BoardAnim();

private:
    void onPointerDown() override;
    void close();
    void offerFreeDownloads();
};
