// PlayerInfoPanel: the player card dialog: avatar, name, id, the avatar grid.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

class PlayerInfoPanel : public eng::Component {
public:
    static PlayerInfoPanel* Build(eng::SceneObject& panel);

    void OpenPanel();
};
