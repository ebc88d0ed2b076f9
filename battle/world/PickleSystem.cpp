/*
 * Drives a pickle through two states: state 0 climbs until it reaches the target height and then
 * picks a new target near the hero, state 1 drops onto that point and is destroyed. Markers and
 * impacts are recorded in a command buffer, while position and state are written in place. The hit
 * itself is left to a separate `OneTimeDmgTag` entity.
 */
#include "battle/world/PickleSystem.h"

#include "battle/flow/HeroManager.h"
#include "battle/world/BattleMath.h"
#include "battle/world/SpriteRecords.h"
#include "battle/world/Lifetime.h"
#include "battle/world/OneTimeDmgTag.h"
#include "battle/world/PickleTag.h"
#include "engine/ecs/World.h"
#include "engine/scene/Random.h"

PickleSystem::PickleSystem() : eng::System("PickleSystem") {}

void PickleSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<PickleTag, eng::Translation>());
    RequireMatches(query_);
}

// Steps go by time in flight, not by height: at 0.6 s the speed is 10, so a 0.02 s frame lifts the
// pickle 0.2 units.
float PickleSystem::RiseSpeed(float t) {
    if (t < 0.25f) return 1.5f;
    if (t < 0.5f) return 3;
    if (t < 0.75f) return 10;
    if (t < 1) return 20;
    return 30;
}

void PickleSystem::insFx(eng::CommandBuffer::Writer w, int key, eng::Vec3 p) {
    const eng::Entity e = w.Create(key);
    w.Add(key, e, eng::Translation{{p.x, p.y, 2}});
    w.Add(key, e, SpriteRecords::Make(1, 16, 6, 4, 4, 1, 0, 0, false, 0.75f, 20, -100, true));
    w.Add(key, e, Lifetime{2});
}

void PickleSystem::insFx2(eng::CommandBuffer::Writer w, int key, eng::Vec3 p, int dmg) {
    const eng::Entity e = w.Create(key);
    w.Add(key, e, eng::Translation{{p.x, p.y, 2}});
    w.Add(key, e, SpriteRecords::Make(1, 16, 6, 4, 4, 1, 0, 0, true, 0.75f, 19, -100, true));
    w.Add(key, e, Lifetime{0.5f});
    const float heroZ = HeroManager::Instance ? HeroManager::Instance->POS().z : -1.0f;
    const eng::Entity blast = w.Create(key);
    w.Add(key, blast, eng::Translation{{p.x, p.y, heroZ}});
    // Delay 0 makes the blast due in the first pass that sees it. A `dmg` of 10 gives 6.5, cut to
    // 6.
    w.Add(key, blast, OneTimeDmgTag{0.5f, BattleMath::Trunc(float(dmg) * 0.65f), 0, 0});
}

void PickleSystem::OnUpdate() {
    const float dt = DeltaTime();
    eng::CommandBuffer::Writer w = NewCommandBuffer().AsWriter();
    const eng::Vec3 h = HeroManager::Instance ? HeroManager::Instance->POS() : eng::Vec3(0, 0, 0);
    query_.ForEach<PickleTag, eng::Translation>([&](eng::Entity e, int i, PickleTag& k, eng::Translation& t) {
        k.passTime += dt;
        if (k.state == 0) {
            t.value.y += RiseSpeed(k.passTime) * dt;
            if (t.value.y >= k.targetPos.y) {
                const float a = eng::Random::Range(-0.5f, 0.5f);
                const float b = eng::Random::Range(-0.5f, 0.5f);
                const eng::Vec3 p(h.x + a, h.y + b, 0);
                insFx(w, i, p);
                // The landing point is fixed here and does not follow the hero during the fall.
                k.targetPos = p;
                k.state = 1;
                // Starting 8 units up and falling 8 units a second gives about one second of
                // warning.
                t.value = {p.x, p.y + 8, 0};
            }
        } else if (k.state == 1) {
            t.value.y -= 8 * dt;
            if (t.value.y <= k.targetPos.y) {
                insFx2(w, i, k.targetPos, k.dmg);
                w.Destroy(i, e);
            }
        }
    });
}
