// The battle of the battle frame bench, shared with the test that plays it on
// several thread counts: a battle-sized entity world (1500 enemies chasing the
// hero, colliding and hit by 300 weapon entities of kinds 0, 3, 888 and 999;
// 1000 exp stones; dead enemies respawned at the edge of the field so the
// crowd stays full), or ten times as large, on the battle's own systems as the
// spawner registers them in the default world; optionally the card weapons
// W001, W006, W007, W017 and W018 at level 6 firing from the hero.
#pragma once

#include "battle/flow/HeroManager.h"
#include "battle/flow/LvupItem.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/AniTag.h"
#include "battle/world/CritTag.h"
#include "battle/world/EnemyCheckerSystem.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/ExpTag.h"
#include "battle/world/Lifetime.h"
#include "battle/world/MoveForward.h"
#include "battle/world/Spawner.h"
#include "battle/world/SpawnerDeadAni.h"
#include "battle/world/SpawnerExp.h"
#include "battle/world/SpawnerText.h"
#include "battle/world/SpriteSheetRenderer.h"
#include "battle/world/TextTag.h"
#include "battle/world/WeaponComponent.h"
#include "bench/SpriteRecords.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsStep.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace battleframe {

using benchsprites::DrawSources;
using benchsprites::Record;
using eng::Entity;
using eng::QueryDesc;
using eng::Vec2;
using eng::Vec3;

struct Templates {
    Entity enemy;
    float spread = 8;
    int crowd = 1500;
};

// Keeps the crowd full: each frame, as many enemies as died come back from
// the enemy template at the edge of the field (through the command buffer).
class RespawnSystem : public eng::System {
public:
    explicit RespawnSystem(Templates t) : System("Respawn"), t_(t) {}
    void OnCreate() override { enemies_ = MakeQuery(QueryDesc().All<EnemyComponent, eng::Translation>()); }
    void OnUpdate() override {
        const int missing = t_.crowd - enemies_.Count();
        auto w = NewCommandBuffer().AsWriter();
        for (int i = 0; i < missing; ++i) {
            const float a = float(rng_() % 6283) / 1000.0f;
            const Entity e = w.Instantiate(0, t_.enemy);
            w.Set(0, e, eng::Translation{Vec3(std::cos(a), std::sin(a), 0) * t_.spread + Vec3(0, 0, 1)});
        }
    }

private:
    Templates t_;
    eng::Query enemies_;
    std::mt19937 rng_{5};
};

// The battle's systems, as the spawner registers them for every default
// world, before the first one is made.
inline void RegisterBattleSystemsOnce() {
    static const bool registered = (Spawner::RegisterBattleSystems(), true);
    (void)registered;
}

// The bench's own respawning beside them; the renderer draws into the bench's sources.
inline void FinishWorld(eng::World& world, const Templates& t, DrawSources& draw, bool allPairs) {
    world.AddSystem<RespawnSystem>(t);
    world.GetSystem<EnemyCheckerSystem>()->SetAllPairs(allPairs);
    SpriteSheetRenderer* renderer = world.GetSystem<SpriteSheetRenderer>();
    renderer->SetDrawSources(&draw.quad, &draw.materials);
    renderer->SetFallbackView({0, 0, 6.4f, 9.0f / 16.0f});
}

// The spawner's card-weapon operations without its battle start: the
// templates are made here, not converted from the scene's.
class BenchSpawner : public Spawner {
protected:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override {}
    void OnDestroyed() override {}
};

// W001, W006, W007, W017 and W018 owned at level 6 and firing on their timers.
inline void ArmCards(eng::EntityManager& m, HeroManager& hero) {
    auto proto = [&m](auto... values) {
        const Entity e = m.CreateWith(eng::Translation{}, values...);
        m.Add(e, eng::Prototype{});
        return e;
    };
    BenchSpawner* spawner = eng::SceneObject::Create("Spawner")->AddComp<BenchSpawner>();
    spawner->emptyEntity = proto();
    spawner->w001Entity = proto();
    spawner->w006Entity = proto();
    spawner->w007Entity = proto();
    spawner->w0077Entity = proto();
    spawner->w007FireRoadEntity = proto();
    hero.hero4RangeEntity = proto(Lifetime{0.1f});
    for (const char* id : {"W001", "W006", "W007", "W017", "W018"})
        hero.HeroWeapons.push_back(std::make_shared<LvupItem>(id, 6, 0));
    spawner->mappingWeaponLv("W001", 6);
    spawner->insWeaponChecker();
}

inline Templates Populate(eng::World& world, int scale) {
    auto& m = world.Manager();
    std::mt19937 rng(11);
    Templates t;
    t.spread = 8.0f * std::sqrt(float(scale));
    t.crowd = 1500 * scale;
    std::uniform_real_distribution<float> u(-t.spread, t.spread);

    auto proto = [&](auto... values) {
        const Entity e = m.CreateWith(values...);
        m.Add(e, eng::Prototype{});
        return e;
    };
    const Entity digit = proto(eng::Translation{}, TextTag{}, Record(1, 5, rng));
    const Entity crit = proto(eng::Translation{}, CritTag{}, eng::Scale{});
    ExpTag stoneTag;
    stoneTag.ExpValue = 8;
    stoneTag.checkDist = 0.72f;
    const Entity stone = proto(eng::Translation{}, stoneTag, Record(1, 4, rng));
    const Entity body = proto(eng::Translation{}, AniTag{}, SpawnerExp{}, EnemyFxComponent{}, Record(6, 0, rng));

    EnemyComponent ec;
    ec.MaxHp = ec.Hp = 400;
    ec.Damage = 5;
    ec.Spd = 30;
    ec.attackArea = 0.3f;
    ec.DeadAniLen = 6;
    EnemyFxComponent fx;
    fx.fxSpd = 1;
    fx.oriSize = 0.5f;
    SpriteSheetAnimation_Data sprite = Record(6, 0, rng);
    t.enemy = proto(eng::Translation{}, eng::Rotation{}, ec, fx, EnemyTag{}, SpawnerText{digit, crit},
                    SpawnerDeadAni{body}, SpawnerExp{stone}, MoveForward{30, false, false}, sprite,
                    eng::BoxCollider{{0, 0}, 0, {0.4f, 0.4f}, 0}, eng::Body{0.1f});

    m.CreateWith(eng::Translation{}, eng::BoxCollider{{0, 0}, 0, {0.6f, 0.6f}, 0}, eng::Body{0});  // the hero
    for (int i = 0; i < t.crowd; ++i) {
        const Entity e = m.Instantiate(t.enemy);
        m.Set(e, eng::Translation{Vec3(u(rng), u(rng), 1)});
    }
    static const int kinds[] = {0, 3, 888, 999};
    for (int i = 0; i < 300 * scale; ++i) {
        WeaponComponent w;
        w.weaponId = 1 + i % 6;
        w.weaponKind = kinds[i % 4];
        w.dmg = 60;
        w.range = 0.3f + 0.1f * float(i % 3);
        w.spd = 2;
        w.radius = 1 + float(i % 7);
        w.offset = float(i);
        w.repelPower = 10;
        w.direction = Vec3(std::cos(float(i)), std::sin(float(i)), 0);
        const Entity e = m.CreateWith(eng::Translation{Vec3(u(rng), u(rng), 0)}, eng::Rotation{}, w, Record(4, 3, rng));
        m.AddManaged<EntitySceneObjectComponent>(e);
    }
    for (int i = 0; i < 1000 * scale; ++i) {
        const Entity e = m.Instantiate(stone);
        m.Set(e, eng::Translation{Vec3(u(rng), u(rng), 3)});
    }
    return t;
}

// A fingerprint of the world at the end of a run: every entity's slot, place
// and HP. Two builds that play the same battle print the same one (53 bits,
// so the counter holds it exactly).
inline double EndState(eng::EntityManager& m) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (const Entity e : m.AllEntities()) {
        mix(std::uint64_t(e.index));
        if (const eng::Translation* t = m.Find<eng::Translation>(e)) {
            mix(std::bit_cast<std::uint32_t>(t->value.x));
            mix(std::bit_cast<std::uint32_t>(t->value.y));
        }
        if (const EnemyComponent* ec = m.Find<EnemyComponent>(e)) mix(std::uint32_t(ec->Hp));
    }
    return double(h >> 11);
}

// Sets up the battle from its seeds, plays `warmUpFrames` frames, hands the
// world to `play` and tears it all down again: two calls play the same battle.
template <class F>
void PlayBattle(int scale, bool allPairs, bool cards, int warmUpFrames, F&& play) {
    eng::Scenes::ResetAll();
    eng::World::DisposeDefault();
    eng::Random::Seed(9);
    HeroManager* hero = eng::SceneObject::Create("HeroManager")->AddComp<HeroManager>();
    eng::SceneObject* heroGO = eng::SceneObject::Create("Hero");
    hero->heroGO = heroGO;
    HeroBase* heroBase = heroGO->AddComp<HeroBase>();
    heroBase->skillCost = 1 << 30;
    heroBase->nextLvExp = 1 << 30;
    heroBase->curHp = heroBase->maxHp = 1 << 30;
    heroBase->dph = 100;
    hero->HeroBaseProxy = heroBase;
    {
        DrawSources draw;
        eng::World& world = eng::World::Default();
        FinishWorld(world, Populate(world, scale), draw, allPairs);
        if (cards) ArmCards(world.Manager(), *hero);
        for (int i = 0; i < warmUpFrames; ++i) eng::Loop::Step(1 / 60.0f);
        play(world);
    }
    eng::Scenes::ResetAll();
    eng::World::DisposeDefault();
}

}  // namespace battleframe
