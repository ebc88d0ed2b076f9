// RookiePanel: the novice sign-in. So far its least form: it opens as a placeholder.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

class RookiePanel : public eng::Component {
public:
    // Lays the panel out under its hidden object and adds the component.
    static RookiePanel* Build(eng::SceneObject& panel);

    void OpenPanel();
};
