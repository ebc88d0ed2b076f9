// RewardExChangePanel: the gift-code panel. So far its least form: it opens as a placeholder.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

class RewardExChangePanel : public eng::Component {
public:
    // Lays the panel out under its hidden object and adds the component.
    static RewardExChangePanel* Build(eng::SceneObject& panel);

    void OpenPanel();
};
