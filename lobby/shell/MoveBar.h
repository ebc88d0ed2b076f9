// MoveBar: the record bar under the level map: the best survival of the
// chosen level against three reward boxes at 180, 360 and 540 s.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

class MoveBar : public eng::Component {
public:
    // Lays a bar out under `bar` and adds the component.
    static MoveBar* Build(eng::SceneObject& bar);

    void RefreshBox(int levelId);
    void setRightCur();
    void setLeftCur();
    void DoInForRight();
};
