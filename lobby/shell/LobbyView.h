// LobbyView: the home view: the player card, the two columns of entry buttons,
// the level map with its start button, and what happens on entering the lobby.
// Its code lies in three sources: LobbyView.cpp (the card, buttons, red dots),
// LobbyViewMap.cpp (the level map and the battle start) and LobbyViewEntry.cpp
// (entering the lobby, after a battle or at start-up).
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

    // ---- card, buttons and red dots ----
    eng::Ref<eng::Label> levelName;

    // ---- end of card, buttons and red dots ----

    // ---- level map and battle start ----
    // Lays the level map out under the view (called by Build).
    void BuildLevelMap(eng::SceneObject& view);
    // Builds the entries, fills the carousel, selects the highest playable level.
    void InitLevelMap();

    // ---- end of level map and battle start ----

    // ---- lobby entry ----
    void InitMapLevel();

    // ---- end of lobby entry ----
};
