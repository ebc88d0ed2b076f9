/*
 * Steers each coin at the hero's present position, so its path bends as the hero moves. Moves are
 * written in place, while removal is recorded in the command buffer because the walk is still
 * running.
 */
#include "battle/world/CoinSystem.h"

#include "battle/flow/HeroManager.h"
#include "battle/world/BattleMath.h"
#include "battle/world/CoinTag.h"
#include "core/services/SoundManager.h"
#include "engine/ecs/World.h"

CoinSystem::CoinSystem() : eng::System("CoinSystem") {}

void CoinSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<CoinTag, eng::Translation>());
    RequireMatches(query_);
}

void CoinSystem::OnUpdate() {
    const float dt = DeltaTime();
    // Without a hero the origin takes its place as the target.
    const eng::Vec3 h = HeroManager::Instance ? HeroManager::Instance->POS() : eng::Vec3(0, 0, 0);
    eng::CommandBuffer::Writer w = NewCommandBuffer().AsWriter();
    query_.ForEach<eng::Translation>([&](eng::Entity e, int i, eng::Translation& t) {
        const eng::Vec3 d = BattleMath::Unit3(h - t.value, {0, 0, 0});
        t.value.z = 3;
        t.value.x += 18 * dt * d.x;
        t.value.y += 18 * dt * d.y;
        if (BattleMath::Dist2D(t.value, h) < 0.4f) {
            if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(66);
            w.Destroy(i, e);
        }
    });
}
