// LobbyUIController: the lobby hub, present while the lobby scene is loaded.
// So far only what the player state reaches through it: the equipment view.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "lobby/gear/EquipView.h"

class LobbyUIController : public eng::Component {
public:
    // Absent in the first scene and in the battle scene.
    static LobbyUIController* Instance() { return instance_.Get(); }

    eng::Ref<::EquipView> EquipView;

protected:
    void OnCreate() override { instance_ = this; }

private:
    static inline eng::Ref<LobbyUIController> instance_;
};
