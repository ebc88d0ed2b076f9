// Spins every entity tagged `RotComponent` about z at 25 radians a second.
// Parallel job over the tagged entities; each writes only its own rotation.
#pragma once

#include "battle/world/QuerySystem.h"
#include "engine/ecs/Components.h"

class RotateAnySystem : public QuerySystem {
public:
    static constexpr float kTurnPerSecond = 25.0f;  // radians

    RotateAnySystem();

    // Adds the system to every new default world.
    static void RegisterInDefaultWorld();

    // The rotation after `dt` seconds of spin: normalised, then turned on its own side.
    static eng::Quat Spin(const eng::Quat& rotation, float dt);

protected:
    void OnUpdate() override;
};
