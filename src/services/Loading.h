#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/scene/Component.h"

class Label;
struct SceneLoad;

/// The loading screen: brings in the map behind a progress bar and a changing tip.
class Loading final : public Component {
public:
    static constexpr std::array Loadtext{"Baking the flumbers...", "Filling the icing...", "Boxing the treats...",
                                         "Tasting the dough...", "Glazing the donuts..."};
    /// The bar's scale in y, which its picture must allow for.
    static constexpr float barThickness = 1.268882f;

    /// May be set for one load; after that it names the map again.
    static inline std::string LoadScene = "LevelSelection";

    Ref<SceneObject> LoadingBar;
    Ref<Label> Loadingtxt, ProgressStatus;
    std::shared_ptr<const SceneLoad> AsyncOperationObj;

    void Randomtext();

private:
    void start() override;
    void update() override;
};
