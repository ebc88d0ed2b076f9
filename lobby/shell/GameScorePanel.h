// GameScorePanel: the yes/no rating prompt; a yes is remembered in "GameScore".
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class SceneObject;
class Button;
}  // namespace eng

class GameScorePanel : public eng::Component {
public:
    static constexpr const char* kKey = "GameScore";

    static GameScorePanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::Button> btn_Yes;
    eng::Ref<eng::Button> btn_No;

    void OpenPanel();
    void Yes();
    void No();
};
