// FirstPurchasePanel: the first-purchase pack. So far its least form: it opens as a placeholder.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

class FirstPurchasePanel : public eng::Component {
public:
    // Lays the panel out under its hidden object and adds the component.
    static FirstPurchasePanel* Build(eng::SceneObject& panel);

    void OpenPanel();
};
