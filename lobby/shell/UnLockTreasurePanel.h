// UnLockTreasurePanel: the reveal of an artifact whose goal was reached.
#pragma once

#include "core/records/ReplyCommon.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

class UnLockTreasurePanel : public eng::Component {
public:
    static UnLockTreasurePanel* Build(eng::SceneObject& panel);

    void OpenPanel(const Artifact& item);
};
