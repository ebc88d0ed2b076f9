/*
 * Resolves enemy bullets against the hero and against the weapons. Each update rebuilds a point
 * grid from the weapon positions, so that a bullet is not compared with every weapon. The walk
 * over the bullets only records removals and collects damage, which is applied once the walk is
 * over.
 */
#include "battle/world/EnemyBulletSystem.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/BattleMath.h"
#include "battle/world/BulletComponent.h"
#include "battle/world/BulletEnemyTag.h"
#include "battle/world/Spawner.h"
#include "battle/world/WeaponComponent.h"
#include "engine/ecs/World.h"

namespace {
constexpr float kBlockReach = 0.2f;
constexpr float kHeroReach = 0.3f;
}  // namespace

EnemyBulletSystem::EnemyBulletSystem() : eng::System("EnemyBulletSystem") {}

void EnemyBulletSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<BulletEnemyTag, BulletComponent, eng::Translation>());
    weapons_ = MakeQuery(eng::QueryDesc().All<WeaponComponent, eng::Translation>());
    RequireMatches(query_);
}

void EnemyBulletSystem::OnUpdate() {
    centres_.clear();
    weapons_.ForEach<const eng::Translation>(
        [&](const eng::Translation& t) { centres_.push_back(eng::Vec2(t.value.x, t.value.y)); });
    grid_.BuildPoints(centres_, kBlockReach);
    HeroManager* hero = HeroManager::Instance.Get();
    // Without a hero the origin is used, and the collected hits are dropped at the end because
    // there is no HeroBase.
    const eng::Vec3 h = hero ? hero->POS() : eng::Vec3(0, 0, 0);
    const float far = Spawner::FarFromHero();
    eng::CommandBuffer::Writer w = NewCommandBuffer().AsWriter();

    // Damage is dealt after the pass: taking a hit may touch the world.
    std::vector<int> hits;
    query_.ForEach<const BulletComponent, const eng::Translation>(
        [&](eng::Entity e, int i, const BulletComponent& b, const eng::Translation& t) {
            const float d = BattleMath::Dist2D(t.value, h);
            // The hero is tested before the weapons, so a bullet within reach of both still hurts.
            if (d <= kHeroReach) {
                w.Destroy(i, e);
                // Integer division drops the remainder: a bullet of 10 deals 3, one of 2 deals 0.
                hits.push_back(b.dmg / 3);
                return;
            }
            // A shot that missed flies on straight: once off screen it never comes back.
            if (d > far || grid_.AnyWithin({t.value.x, t.value.y}, false)) w.Destroy(i, e);
        });
    HeroBase* hb = hero ? hero->HeroBaseProxy.Get() : nullptr;
    for (int dmg : hits)
        if (hb) hb->HpChange(dmg);
}
