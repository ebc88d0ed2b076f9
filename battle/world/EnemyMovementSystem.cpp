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

#include <algorithm>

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
    // Once an enemy comes near the decoy, the ones after it chase the decoy
    // too: only the walk in order knows which. Without one, every enemy's
    // step reads and writes its own records alone (a carrier is a thrown
    // weapon, which this walk does not move), so the steps may run anywhere.
    const bool decoyOut = decoy.x != GameManager::kNoDecoy;
    // True for an enemy carried by another entity (placed after the walk).
    const auto step = [&](eng::Vec3& target, bool& onDecoy, MoveForward& mf, const EnemyComponent& ec,
                          EnemyFxComponent& fx, eng::Translation& t, eng::Body& body) {
        float v = mf.speed;
        if (fx.isSlowdowning) v *= 0.5f;
        if (fx.slowTime > 0) {
            v *= 0.2f;
            fx.slowTime -= dt;
        }
        if (ec.MonsterType == 11 && ec.Hp >= 1) {
            t.value = ec.insPos;
            return false;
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
        return fx.isFollowEntity;
    };
    CrowdWalk<MoveForward, const EnemyComponent, EnemyFxComponent, eng::Translation, eng::Body> walk(m);
    walk.Also<EnemyTag>();
    const auto* lead = m.PoolIfAny<MoveForward>();
    followers_.clear();
    if (decoyOut || eng::QueryWalk::OneThread()) {
        walk.Run(fetch, [&](eng::Entity e, int, MoveForward& mf, const EnemyComponent& ec, EnemyFxComponent& fx,
                            eng::Translation& t, eng::Body& body) {
            if (step(target, onDecoy, mf, ec, fx, t, body)) followers_.push_back({0, e});
        });
    } else {
        for (auto& found : found_) found.clear();
        walk.RunParallel(grain_, fetch,
                         [&](eng::Entity e, int, MoveForward& mf, const EnemyComponent& ec, EnemyFxComponent& fx,
                             eng::Translation& t, eng::Body& body) {
                             eng::Vec3 hero = target;
                             bool never = false;
                             if (step(hero, never, mf, ec, fx, t, body))
                                 found_.local().push_back({lead->PositionOf(e.index), e});
                         });
        for (const auto& found : found_) followers_.insert(followers_.end(), found.begin(), found.end());
        std::sort(followers_.begin(), followers_.end(),
                  [](const Follower& a, const Follower& b) { return a.place < b.place; });
    }
    // The carried take their carrier's place once every enemy has stepped,
    // in the walk's order: a carrier may be an enemy, stepped on another
    // thread.
    for (const Follower& f : followers_) {
        const eng::Entity carrier = m.Get<EnemyFxComponent>(f.enemy).followEntity;
        const eng::Translation* at = m.Find<eng::Translation>(carrier);
        if (eng::Translation* t = m.Find<eng::Translation>(f.enemy); at && t) t->value = at->value;
    }
}
