// Spins the orbiting and thrown weapons (kinds 0 and 105) about z, as
// `RotateAnySystem` spins its tagged entities; every other kind keeps its
// rotation. Parallel job; each iteration writes only its own rotation.
#pragma once

#include "battle/world/QuerySystem.h"
#include "engine/ecs/Components.h"

class RotateSelfSystem : public QuerySystem {
public:
    RotateSelfSystem();

    // Adds the system to every new default world.
    static void RegisterInDefaultWorld();

    static bool Spins(int weaponKind) { return weaponKind == 0 || weaponKind == 105; }

protected:
    void OnUpdate() override;
};
