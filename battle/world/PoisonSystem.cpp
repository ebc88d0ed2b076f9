/*
 * Compares the puddles with one hero position read at the start of the update, collects the damage
 * of those in reach and applies it after the pass. Overlapping puddles queue one hit each.
 */
#include "battle/world/PoisonSystem.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/BattleMath.h"
#include "battle/world/PoisonTag.h"
#include "engine/ecs/World.h"

#include <vector>

PoisonSystem::PoisonSystem() : eng::System("PoisonSystem") {}

void PoisonSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<PoisonTag, eng::Translation>());
    RequireMatches(query_);
}

void PoisonSystem::OnUpdate() {
    HeroManager* hero = HeroManager::Instance.Get();
    // Nothing is stored up here: a puddle touched during invincibility costs nothing later.
    if (!hero || hero->InvincibleSwitch) return;
    const eng::Vec3 h = hero->POS();
    // Damage is dealt after the pass: taking a hit may touch the world.
    std::vector<int> hits;
    query_.ForEach<const PoisonTag, const eng::Translation>([&](const PoisonTag& p, const eng::Translation& t) {
        if (BattleMath::Dist2D(t.value, h) <= 0.15f) hits.push_back(p.dmg);
    });
    HeroBase* hb = hero->HeroBaseProxy.Get();
    for (int dmg : hits)
        if (hb) hb->HpChange(dmg);
}
