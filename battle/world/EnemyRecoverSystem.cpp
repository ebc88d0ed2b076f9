#include "battle/world/EnemyRecoverSystem.h"

#include "battle/world/EnemyFxComponent.h"
#include "engine/ecs/World.h"

#include <algorithm>
#include <cstdint>

EnemyRecoverSystem::EnemyRecoverSystem() : eng::System("EnemyRecoverSystem") {}

void EnemyRecoverSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<EnemyFxComponent>());
    RequireMatches(query_);
}

// The query's walk, written out over the effects' own pool: most enemies
// have no cool-down running, and only those that do are tested as the query
// would (not a template), counted down and marked changed.
void EnemyRecoverSystem::OnUpdate() {
    eng::EntityManager& m = Manager();
    auto* effects = m.PoolIfAny<EnemyFxComponent>();
    if (!effects) return;
    const auto* templates = m.PoolIfAny<eng::Prototype>();
    const float dt = DeltaTime();
    auto run = [&](std::int32_t from, std::int32_t to) {
        for (std::int32_t p = from; p < to; ++p) {
            EnemyFxComponent& fx = *effects->At(p);
            if (fx.recoverTime == 0) continue;
            if (templates && templates->Has(effects->EntityAt(p).index)) continue;
            effects->Touch(p);
            fx.recoverTime = std::max(fx.recoverTime - dt, 0.0f);
        }
    };
    m.LockStructure();
    grain_.Split(effects->Size(), run);
    m.UnlockStructure();
}
