/*
 * Moves trap entities along y in a parallel job, with the speed looked up from the trap's id on
 * each update.
 */
#include "battle/world/TrapSystem.h"

#include "battle/world/TrapTag.h"
#include "engine/ecs/World.h"

TrapSystem::TrapSystem() : eng::System("TrapSystem") {}

// At a dt of 0.5, trap 1 changes y by -1 and trap 3 by +1.
float TrapSystem::Speed(int trapId) {
    if (trapId == 1) return -2;
    if (trapId >= 2 && trapId <= 4) return 2;
    return 0;
}

void TrapSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<TrapTag, eng::Translation>());
    RequireMatches(query_);
}

void TrapSystem::OnUpdate() {
    const float dt = DeltaTime();
    query_.ForEachParallel<const TrapTag, eng::Translation>(
        [dt](const TrapTag& trap, eng::Translation& t) { t.value.y += Speed(trap.TrapID) * dt; }, grain_);
}
