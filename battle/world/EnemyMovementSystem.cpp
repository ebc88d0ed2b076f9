#include "battle/world/EnemyMovementSystem.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/HeroManager.h"
#include "battle/world/BattleMath.h"
#include "battle/world/CrowdWalk.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/MoveForward.h"
#include "engine/ecs/World.h"
#include "engine/physics/BoxCollider.h"

EnemyMovementSystem::EnemyMovementSystem() : eng::System("EnemyMovementSystem") {}

void EnemyMovementSystem::OnCreate() {
    query_ = MakeQuery(
        eng::QueryDesc().All<MoveForward, EnemyComponent, EnemyFxComponent, EnemyTag, eng::Translation, eng::Body>());
    RequireMatches(query_);
}

eng::Vec3 EnemyMovementSystem::ChaseTarget(eng::Vec3 current, eng::Vec3 pos, eng::Vec3 decoy, bool& onDecoy) {
    if (onDecoy) return decoy;
    if (decoy.x != GameManager::kNoDecoy && BattleMath::Dist2D(pos, decoy) < 1.5f) {
        onDecoy = true;
        return decoy;
    }
    return current;
}

void EnemyMovementSystem::OnUpdate() {
    GameManager* game = GameManager::Instance.Get();
    if (game && game->stopEnemyMove) return;
    const float dt = DeltaTime();
    const eng::Vec3 decoy = game ? game->ironyPos : eng::Vec3(GameManager::kNoDecoy, 0, 0);
    eng::Vec3 target = HeroManager::Instance ? HeroManager::Instance->POS() : eng::Vec3(0, 0, 0);
    bool onDecoy = false;
    eng::EntityManager& m = Manager();

    // The lead's values come in order. The enemy's type and HP lie in its
    // component's first line; the type-11 turret's spawn point is read only
    // for it.
    const auto fetch = [](const MoveForward*, const EnemyComponent* ec, const EnemyFxComponent* fx,
                          const eng::Translation* t, const eng::Body* body) {
        __builtin_prefetch(&ec->MonsterType);
        __builtin_prefetch(fx);
        __builtin_prefetch(&fx->followEntity);
        __builtin_prefetch(t);
        __builtin_prefetch(body);
    };
    CrowdWalk<MoveForward, const EnemyComponent, EnemyFxComponent, eng::Translation, eng::Body>(m).Also<EnemyTag>().Run(
        fetch, [&](eng::Entity, int, MoveForward& mf, const EnemyComponent& ec, EnemyFxComponent& fx,
                   eng::Translation& t, eng::Body& body) {
            float v = mf.speed;
            if (fx.isSlowdowning) v *= 0.5f;
            if (fx.slowTime > 0) {
                v *= 0.2f;
                fx.slowTime -= dt;
            }
            if (ec.MonsterType == 11 && ec.Hp >= 1) {
                t.value = ec.insPos;
                return;
            }
            fx.isSlowdowning = false;
            eng::Vec3& p = t.value;
            if (fx.isRepeling) {
                fx.repelTime += dt;
                if (fx.repelTime >= 0.2f) {
                    fx.repelTime = 0;
                    fx.isRepeling = false;
                } else {
                    const float power = fx.repelPower == 0 ? 1.0f : fx.repelPower;
                    p += fx.repelDire * dt * power * 0.2f;
                }
            } else if (mf.isStop) {
                mf.isStop = false;
                body.inverseMass = 0;
            } else {
                target = ChaseTarget(target, p, decoy, onDecoy);
                // Standing on the target: no direction, no step.
                const eng::Vec3 d = BattleMath::UnitXY(target - p, {0, 0, 0});
                p.x += d.x * v * dt * 0.05f;
                p.y += d.y * v * dt * 0.05f;
                p.z = 1.0f;
                if (body.inverseMass == 0) body.inverseMass = 0.1f;
            }
            if (fx.isGraviting) {
                p.x += fx.gravDire.x * dt * 3;
                p.y += fx.gravDire.y * dt * 3;
                p.z = 1.0f;
                fx.isGraviting = false;
            }
            if (fx.isFollowEntity) {
                if (const eng::Translation* carrier = m.Find<eng::Translation>(fx.followEntity)) p = carrier->value;
            }
        });
}
