/*
 * Checks what outlives a change of scene and what does not. The loading screen is followed until
 * the next scene replaces it, while the cover from an earlier scene is still reachable through its
 * Instance. The event registry likewise stays, but has to drop the listeners whose scene is gone.
 */
#include "platform/render/Label.h"
#include "services/EventManager.h"
#include "services/FadeImage.h"
#include "services/Loading.h"
#include "support/PlatformTest.h"

namespace {

using SceneHop = PlatformTest;

TEST_F(SceneHop, TheLoadingScreenLiftsTheCoverAndFillsItsBarBeforeTheMapComes) {
    // The loading screen asks for this scene by name, so it must be defined first.
    Scenes::define("LevelSelection", [](SceneObject&) {});
    loadScene([](SceneObject& root) { root.addChild("Cover").add<FadeImage>(); });
    FadeImage::Instance->SetFade(true);

    Ref<Loading> loading;
    loadScene([&](SceneObject& root) {
        loading = root.add<Loading>();
        loading->LoadingBar = root.addChild("Bar");
        loading->Loadingtxt = root.addChild("Tip").add<Label>();
        loading->ProgressStatus = root.addChild("Percent").add<Label>();
    });
    std::string lastShown;
    ASSERT_TRUE(waitUntil([&] {
        // The label goes with its scene, so its text is copied in each round while the Ref still
        // holds.
        if (loading) lastShown = loading->ProgressStatus->text;
        return Scenes::currentName() == "LevelSelection";
    }));
    EXPECT_EQ(lastShown, "100%");
    EXPECT_FALSE(FadeImage::Instance->object().isActive());
}

// Counts the "Hear" messages that reach its object.
class Ear final : public Component {
public:
    int heard = 0;

    Ear() {
        listen("Hear", [this](const std::any&) { ++heard; });
    }
};

TEST_F(SceneHop, TheEventRegistryCallsActiveListenersAndForgetsThoseOfAnOldScene) {
    auto& events = Scenes::create("Events").add<EventManager>();
    auto& ear = Scenes::create("Ear").add<Ear>();
    EXPECT_TRUE(events.addEventListener("bell", &ear.object(), "Hear"));
    EXPECT_FALSE(events.addEventListener("bell", &ear.object(), "Hear"));
    // This object has nothing that listens for "Hear". It is accepted all the same, and the
    // dispatch has to cope with it.
    EXPECT_TRUE(events.addEventListener("bell", &Scenes::create("Deaf"), "Hear"));

    events.dispatchEvent(CustomEvent("bell"));
    // An inactive listener is passed over but stays registered, so the count remains 1.
    ear.object().setActive(false);
    events.dispatchEvent(CustomEvent("bell"));
    EXPECT_EQ(ear.heard, 1);
    EXPECT_TRUE(events.checkForListener("bell", &ear.object()));

    // The first registry lives on and the second gives way to it, which is why `events` may still
    // be used below.
    loadScene([](SceneObject& root) { root.addChild("Second").add<EventManager>(); });
    step();
    EXPECT_EQ(Scenes::find("Second"), nullptr);
    events.dispatchEvent(CustomEvent("bell"));
    EXPECT_TRUE(wasLogged("bell dispatched to 0 listeners."));
}

}  // namespace
