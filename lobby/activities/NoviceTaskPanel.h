// NoviceTaskPanel: the seven-day task panel. So far its least form: it opens as a placeholder.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace eng {
class SceneObject;
}

class NoviceTaskPanel : public eng::Component {
public:
    // Lays the panel out under its hidden object and adds the component.
    static NoviceTaskPanel* Build(eng::SceneObject& panel);

    void OpenPanel();
    // Refreshes the seven day pages (none shown yet), then runs `callback`.
    static void InitItem(const std::function<void()>& callback);
    // Whether a page up to `day` (from 0) of the cached task reply has a
    // claimable task, or a reward box is claimable.
    static bool HasTaskFinish(float day);
};
