// AchievementItem: a cell of the achievements list. So far its least form: the mission
// row it shows and its go button, which the tab bar wires to a tab.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Button;
}

class AchievementItem : public eng::Component {
public:
    int OrderId = 0;  // the static_mission_data row
    eng::Ref<eng::Button> buttonGo;
};
