// QuickTipPanel: the quit tip; its one button quits the game.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class SceneObject;
class Button;
}  // namespace eng

class QuickTipPanel : public eng::Component {
public:
    static QuickTipPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::Button> btn_Quick;
};
