// PatrolPanel: the patrol (idle reward) panel. So far its least form: the
// reward icon template the lobby copies for its reward rows and tooltips, and
// the close that the guided reward pop-up calls.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "lobby/shell/RwardItem.h"

#include <string>

namespace eng {
class SceneObject;
}

class PatrolPanel : public eng::Component {
public:
    // Lays the panel out under its (hidden) object and adds the component.
    static PatrolPanel* Build(eng::SceneObject& panel);

    // The reward icon cell template (a scene object carrying RwardItem).
    std::string rewardIremPre = RwardItem::kTemplate;
    eng::Ref<eng::SceneObject> Button_close;

    void OpenPanel();
    // Hides the panel.
    void ClosePanel();
};
