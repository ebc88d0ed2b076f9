// LobbyView: the home view. So far the least the hub's start-up calls: the
// delayed set-up, which ends by closing the overlay (the level map comes with
// the home view itself), and the name of the level chosen for the next battle.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class SceneObject;
class Label;
}  // namespace eng

class LobbyView : public eng::Component {
public:
    // Lays the view out under `view` and adds the behaviour.
    static LobbyView* Build(eng::SceneObject& view);

    eng::Ref<eng::Label> levelName;

    void InitMapLevel();
};
