#pragma once

#include <map>
#include <string>

#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "tutorials/NewUserHelp.h"

/// On the label of a message that serves several steps: words it for the step that is being drawn.
class StepCaption final : public Component {
public:
    std::map<int, std::string> textByStep;

private:
    void onEnable() override {
        const auto found = textByStep.find(NewUserHelp::CurrenthelpNumber);
        if (found != textByStep.end()) object().get<Label>()->text = found->second;
    }
};
