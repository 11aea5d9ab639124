#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "tutorials/NewUserHelp.h"

/// On the label of a message that serves several steps: words it for the step that is being drawn.
class StepCaption final : public Component {
public:
    /// A step that is drawn again takes its next wording, for as long as it has one.
    std::map<int, std::vector<std::string>> textsByStep;

private:
    void onEnable() override {
        const auto found = textsByStep.find(NewUserHelp::CurrenthelpNumber);
        if (found == textsByStep.end()) return;
        const auto& [step, texts] = *found;
        object().get<Label>()->text = texts[std::min(showings_[step]++, texts.size() - 1)];
    }

    std::map<int, std::size_t> showings_;
};
