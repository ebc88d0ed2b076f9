// GameGuidePanel: the tutorial tip: a text box, optionally over a mask that
// takes the tap (with the tap-to-continue hint while the first tutorial step
// is open). It can pause the game while it shows and closes itself after a
// time on real time; closing gives the game its time back when it paused it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

namespace eng {
class SceneObject;
class Label;
class Button;
}  // namespace eng

class GameGuidePanel : public eng::Component {
public:
    // Lays out the tip under `panel` (hidden) and adds the behaviour to it.
    static GameGuidePanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::Label> tipText;
    eng::Ref<eng::SceneObject> mask;
    eng::Ref<eng::SceneObject> tapToContinue;

    void OpenPanel(const std::string& tip, bool isShowMask, bool isPause, float autoTime);
    void ClosePanel();

private:
    bool paused_ = false;
    int opening_ = 0;  // a time-out of an earlier opening does nothing
};
