// UnLockTipPanel: the tip that announces a newly unlocked system and flies
// its icon to the system's button.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>

namespace eng {
class SceneObject;
class Button;
}  // namespace eng

class UnLockTipPanel : public eng::Component {
public:
    // Lays the panel out under its hidden object `panel` and adds the component.
    static UnLockTipPanel* Build(eng::SceneObject& panel);

    // type 1: the tip due by player level; 2: by chapter; any other shows nothing.
    void OpenPanel(int type, std::function<void()> action);
    void SpecialOpenPanel(int iconIndex, int orderId, eng::Ref<eng::Button> button, bool isActivity,
                          std::function<void()> action);
    void OpenPanelAgain(int type, int temp);
};
