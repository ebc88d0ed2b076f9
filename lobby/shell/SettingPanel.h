// SettingPanel: the settings dialog (music, sound, language, the account line).
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

class SettingPanel : public eng::Component {
public:
    static SettingPanel* Build(eng::SceneObject& panel);

    void OpenPanel();
};
