#include "Settings.h"
#include "metagame/TargetBoard.h"
#include "scenes/kit/Mascot.h"
#include "scenes/kit/Showcase.h"
#include "scenes/map/MapParts.h"

namespace {

/// Follows the lives page when the player leaves it with no life.
Ui addWhileYouWait(const Ui& pages) {
    const Ui page = pages.group("FreeDownloadGames", {}, -1);
    // Scaled to nothing rather than hidden: the page is active from the start but can't be seen
    // until something scales it up.
    page->localScale = {0, 0, 1};
    page.dialog("Tea break", {}, {880, 900});
    addShowcase(page, {0, 150}, 420).picture("map/landmarks/teapot-house", {0, 25}, 320);

    // Looks at the first character only, so the pointer must not be null.
    const bool hasOtherGame = *Settings::otherGameStorePage != '\0';
    page.text(hasOtherGame ? "Your next life is in the oven. Try another of our games while it bakes!"
                           : "Your next life is in the oven. Put your feet up while it bakes!",
              {0, -115}, 48, 700);
    // Both branches create a button named FreeDownloadClose, so the page can be left either way:
    // by a corner cross beside the offer, or by the OK button when there is none.
    if (hasOtherGame) {
        page.button("freeLivesDownload", "Try it", {0, -300});
        page.closeButton("FreeDownloadClose", {405, 410});
    } else {
        page.button("FreeDownloadClose", "OK", {0, -300});
    }
    return page;
}

Ui addFriendsPopup(const Ui& pages) {
    const Ui page = pages.group("FBpopup", {}, -1).hidden();
    page.backdrop();
    page.dialog("Friends", {}, {880, 860});
    Mascot::standing(page, {0, -10}, 240);
    page.text("Treats taste better shared. Tell a friend about Crumbleton!", {0, -110}, 48, 700);
    page.button("FBpopClose", "OK", {0, -285});
    return page;
}

}  // namespace

void addSmallPopups(MapScene& scene) {
    scene.board.FreeDownloadGames = addWhileYouWait(scene.pages);
    scene.board.FBpopup = addFriendsPopup(scene.pages);
    // Nothing offers free lives.
    scene.board.FreeLivesPopup = scene.pages.group("FreeLivesPopup").hidden();
}
