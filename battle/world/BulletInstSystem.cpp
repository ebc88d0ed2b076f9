/*
 * Spawns one bullet for each matching enemy whose cool-down has run out. The parallel walk writes
 * only the enemy's own FireTimeComponent; the bullet is recorded through the command buffer, with
 * the walk index as its sort key.
 */
#include "battle/world/BulletInstSystem.h"

#include "battle/flow/HeroManager.h"
#include "battle/world/BattleMath.h"
#include "battle/world/BulletComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/FireTimeComponent.h"
#include "battle/world/Spawner_SpawnAndRemove.h"
#include "engine/ecs/World.h"

BulletInstSystem::BulletInstSystem() : eng::System("BulletInstSystem") {}

void BulletInstSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<FireTimeComponent, Spawner_SpawnAndRemove, EnemyTag, eng::Translation>());
    RequireMatches(query_);
}

void BulletInstSystem::OnUpdate() {
    const double elapsed = ElapsedTime();
    const eng::Vec3 h = HeroManager::Instance ? HeroManager::Instance->POS() : eng::Vec3(0, 0, 0);
    eng::CommandBuffer::Writer w = NewCommandBuffer().AsWriter();
    query_.ForEachParallel<FireTimeComponent, const Spawner_SpawnAndRemove, const eng::Translation>(
        [&](eng::Entity, int i, FireTimeComponent& fire, const Spawner_SpawnAndRemove& shot,
            const eng::Translation& t) {
            // With fireCD 2 and a last shot at 10.0, the enemy waits until elapsed reaches 12.0;
            // equality already fires.
            if (fire.fireCD > elapsed - fire.fireTime) return;
            fire.fireTime = elapsed;
            // The shot time is stamped by now, so an enemy without a template waits out a full
            // cool-down before it is looked at again.
            if (shot.bulletEntity.IsNull()) return;
            const eng::Vec3 d = BattleMath::UnitXY(h - t.value, {0, -1, 0});
            const eng::Entity b = w.Instantiate(i, shot.bulletEntity);
            w.Add(i, b, eng::Translation{t.value});
            w.Add(i, b, eng::Rotation{BattleMath::RotationZ(BattleMath::FacingAngle({d.x, d.y}))});
            w.Add(i, b, BulletComponent{60, d, fire.dmg, false});
        },
        grain_);
}
