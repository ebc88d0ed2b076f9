/*
 * Moves enemies along a direction fixed at their first step, unless a stop or a carrier overrides
 * it. It reads flags that the hit test leaves behind: isStop from stop-move weapons and
 * isFollowEntity from snowballs.
 */
#include "battle/world/DiagonalSystem.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/HeroManager.h"
#include "battle/world/BattleMath.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/MoveDiagonalComponent.h"
#include "engine/ecs/World.h"

DiagonalSystem::DiagonalSystem() : eng::System("DiagonalSystem") {}

void DiagonalSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<MoveDiagonalComponent, EnemyTag, EnemyFxComponent, eng::Translation>());
    RequireMatches(query_);
}

void DiagonalSystem::OnUpdate() {
    GameManager* game = GameManager::Instance.Get();
    // A freeze skips the whole step, including the removal of the dead.
    if (game && game->stopEnemyMove) return;
    eng::EntityManager& m = Manager();
    const float dt = DeltaTime();
    const eng::Vec3 h = HeroManager::Instance ? HeroManager::Instance->POS() : eng::Vec3(0, 0, 0);
    eng::CommandBuffer::Writer w = NewCommandBuffer().AsWriter();
    query_.ForEach<MoveDiagonalComponent, const EnemyFxComponent, eng::Translation>(
        [&](eng::Entity e, int i, MoveDiagonalComponent& md, const EnemyFxComponent& fx, eng::Translation& t) {
            // EnemyComponent is not part of the query, so an enemy without one still moves. The
            // removal is only recorded, and the rest of the visit works on an entity that still
            // exists.
            if (const EnemyComponent* ec = m.Find<EnemyComponent>(e); ec && ec->Hp <= 0) w.Destroy(i, e);
            if (!md.initDire) {
                md.initDire = true;
                md.dire = BattleMath::UnitXY(h - t.value, {0, -1, 0});
            }
            if (md.isStop) {
                // A stop costs one step: the flag is used up here and must be set again by another
                // hit.
                md.isStop = false;
            } else {
                const eng::Vec3 d = BattleMath::Unit3(md.dire, {0, 0, 0});
                t.value.x += d.x * (md.speed * dt) * 0.05f;
                t.value.y += d.y * (md.speed * dt) * 0.05f;
                t.value.z = 1;
            }
            // Being carried replaces the step just made, z included. If the carrier has no
            // Translation, the enemy keeps its own step.
            if (fx.isFollowEntity) {
                if (const eng::Translation* carrier = m.Find<eng::Translation>(fx.followEntity)) t.value = carrier->value;
            }
        });
}
