// NoviceTaskPanel: the seven-day task panel. So far its least form: it opens as a placeholder.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

class NoviceTaskPanel : public eng::Component {
public:
    // Lays the panel out under its hidden object and adds the component.
    static NoviceTaskPanel* Build(eng::SceneObject& panel);

    void OpenPanel();
};
