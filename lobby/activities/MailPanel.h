// MailPanel: the mail list. So far its least form: it opens as a placeholder.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

class MailPanel : public eng::Component {
public:
    // Lays the panel out under its hidden object and adds the component.
    static MailPanel* Build(eng::SceneObject& panel);

    void OpenPanel();
    // Whether the cached mail reply holds at least one mail.
    static bool HasNew();
};
