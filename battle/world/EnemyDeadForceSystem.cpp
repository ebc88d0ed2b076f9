/*
 * Moves thrown-back bodies on the job pool, scaled by frame time.
 */
#include "battle/world/EnemyDeadForceSystem.h"

#include "battle/world/EnemyDeadTag.h"
#include "engine/ecs/World.h"

EnemyDeadForceSystem::EnemyDeadForceSystem() : eng::System("EnemyDeadForceSystem") {}

void EnemyDeadForceSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<EnemyDeadTag, eng::Translation>());
    RequireMatches(query_);
}

void EnemyDeadForceSystem::OnUpdate() {
    const float dt = DeltaTime();
    // With a repelDire of length 1 and repelPower 5, a body drifts 5 x 0.2 = 1 unit a second.
    query_.ForEachParallel<const EnemyDeadTag, eng::Translation>(
        [dt](const EnemyDeadTag& tag, eng::Translation& t) { t.value += tag.repelDire * dt * tag.repelPower * 0.2f; },
        grain_);
}
