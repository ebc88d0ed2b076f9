// DailyRewardPanel: the daily sign-in panel. So far its least form: it opens as a placeholder.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

class DailyRewardPanel : public eng::Component {
public:
    // Lays the panel out under its hidden object and adds the component.
    static DailyRewardPanel* Build(eng::SceneObject& panel);

    void OpenPanel();
    // Whether a sign-in reward can be claimed today.
    static bool RedDot();
    // Writes the sign-in day into the top bar.
    static void RefreshTopSignInDay();
};
