// ChallengeView: the gold challenge's full-screen lobby view: the chances
// left, the button that opens the level pop-up (ChallengePanel) and the way
// back to the home view.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Button;
class Label;
class SceneObject;
}  // namespace eng

class ChallengeView : public eng::Component {
public:
    static constexpr const char* kButtonName = "20";

    // Lays the view out under its hidden object, the hub's "ChallengeView".
    static ChallengeView* Build(eng::SceneObject& view);

    eng::Ref<eng::Button> btn_exit;
    eng::Ref<eng::Button> btn_challenge;
    eng::Ref<eng::Label> tex_chance;

    void RefreshView();
    void btnChallengeEvent();
    void btnExitEvent();

    void OnFirstFrame() override;
    // The lobby asks the server again before each opening: the chances it answered.
    void OnEnabled() override;
};
