// GuideManager: the tutorial manager of the lobby. The battle only reports a
// finished step through CompleteGuide; while no manager exists (the tutorial
// itself is not built yet) that does nothing.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

class GuideManager : public eng::Component {
public:
    static eng::Ref<GuideManager> Self;

    // Nothing without a manager; a step already done runs `done` at once.
    static void CompleteGuide(const std::string& step, std::function<void()> done);
    // Shows `step` of the tutorial `guideName` when it is the tutorial's stored step.
    static void GuideStepAction(const std::string& guideName, int step);

protected:
    void OnCreate() override { Self = this; }
};
