/*
 * Counts up the clock of each blast and, once the delay is over, measures the distance to the
 * hero, queues the damage if in range and destroys the blast, hit or miss. Destruction goes
 * through a command buffer, and the HP changes run after the pass from a local list.
 */
#include "battle/world/OneTimeDmgSystem.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/BattleMath.h"
#include "battle/world/OneTimeDmgTag.h"
#include "engine/ecs/World.h"

#include <vector>

OneTimeDmgSystem::OneTimeDmgSystem() : eng::System("OneTimeDmgSystem") {}

void OneTimeDmgSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<OneTimeDmgTag, eng::Translation>());
    RequireMatches(query_);
}

void OneTimeDmgSystem::OnUpdate() {
    const float dt = DeltaTime();
    HeroManager* hero = HeroManager::Instance.Get();
    const eng::Vec3 h = hero ? hero->POS() : eng::Vec3(0, 0, 0);
    const bool invincible = hero && hero->InvincibleSwitch;
    HeroBase* hb = hero ? hero->HeroBaseProxy.Get() : nullptr;
    eng::CommandBuffer::Writer w = NewCommandBuffer().AsWriter();
    // Damage is dealt after the pass: taking a hit may touch the world.
    std::vector<int> hits;
    query_.ForEach<OneTimeDmgTag, const eng::Translation>(
        [&](eng::Entity e, int i, OneTimeDmgTag& x, const eng::Translation& t) {
            x.curTime += dt;
            // The clock keeps running while the hero is invincible, so an overdue blast waits and
            // is settled in the first update after that.
            if (invincible || x.curTime < x.delayTime) return;
            if (BattleMath::Dist2D(t.value, h) <= x.range) hits.push_back(x.dmg);
            w.Destroy(i, e);
        });
    for (int dmg : hits)
        if (hb) hb->HpChange(dmg);
}
