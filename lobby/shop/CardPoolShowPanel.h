// CardPoolShowPanel: what the gem box can give, behind its details button: the
// heroes and the equipment slots of the pool. A tap anywhere closes it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class SceneObject;
class Button;
class Label;
}  // namespace eng

class CardPoolShowPanel : public eng::Component {
public:
    static constexpr int kTapToClose = 1185;

    // Lays the panel out under its (hidden) object, the hub's "CardPoolShowPanel".
    static CardPoolShowPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::Label> closeTip;
    eng::Ref<eng::Button> btn_close;

    // Shows the panel; its body pops up and the close button works once it has.
    void OpenPanel();

protected:
    void OnFirstFrame() override;
};
