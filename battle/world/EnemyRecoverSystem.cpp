#include "battle/world/EnemyRecoverSystem.h"

#include "battle/world/EnemyFxComponent.h"
#include "engine/ecs/World.h"

#include <algorithm>

EnemyRecoverSystem::EnemyRecoverSystem() : eng::System("EnemyRecoverSystem") {}

void EnemyRecoverSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<EnemyFxComponent>());
    RequireMatches(query_);
}

void EnemyRecoverSystem::OnUpdate() {
    const float dt = DeltaTime();
    query_.ForEachParallel<EnemyFxComponent>(
        [dt](EnemyFxComponent& fx) {
            if (fx.recoverTime != 0) fx.recoverTime = std::max(fx.recoverTime - dt, 0.0f);
        },
        512);
}
