// MissionPanel: the daily missions and achievements. So far its least form: it opens as a placeholder.
#pragma once

#include <functional>
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

class MissionPanel : public eng::Component {
public:
    // Lays the panel out under its hidden object and adds the component.
    static MissionPanel* Build(eng::SceneObject& panel);

    void OpenPanel();
    // Refreshes the rows from the cached task reply (none yet), then runs `callback`.
    static void Refresh(const std::function<void()>& callback);
    // Whether a mission, active box or achievement can be claimed (none yet).
    static bool HasRedPoint();
};
