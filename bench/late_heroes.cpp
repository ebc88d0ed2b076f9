// Heroes 12 and 14 at weapon level 6 among a battle-sized crowd (1500
// enemies among 3500 entities over a 40 x 40 field): each iteration is one
// whole frame of 1/60 s with the hero's own work and the systems its hits
// need (motion, following, lifetimes, scene-object links), not the hit test
// or the crowd, which bench_battle_frame measures.
//   BM_Hero12LevelSixAttack: an attack every 0.6 s; each sends its twelve
//     swords 0.05 s apart, each after its own nearest-enemy search.
//   BM_Hero14LevelSixStream: a shot every 0.12 s at the nearest living enemy
//     within 3.5, each a bullet entity and its trail.
// Counters: worst_us, the slowest frame seen; the swords, or the bullets in
// flight at the end; how many attacks found a target.
#include "BattleCrowd.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/Hero12.h"
#include "battle/heroes/Hero14.h"
#include "battle/heroes/HeroTemplates.h"
#include "battle/world/EntitySceneObjectSystem.h"
#include "battle/world/FollowSceneObjectSystem.h"
#include "battle/world/Lifetime.h"
#include "battle/world/TemplateSystem.h"
#include "battle/world/TimeoutSystem.h"
#include "battle/world/WeaponComponent.h"
#include "battle/world/WeaponStyleSystem.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60;

// HeroManager's state without its battle start (tables, templates, HUD).
class BenchHeroManager : public HeroManager {
protected:
    void OnCreate() override { Instance = this; }
    void OnDestroyed() override {}
};

// A fresh scene and world with the crowd, the hero `H` from its template at
// weapon level 6 and its hit templates.
template <class H>
H* Battle(const std::string& path) {
    eng::Log::SetConsole(false);
    eng::Scenes::ResetAll();
    eng::Tweens::Clear();
    eng::World::DisposeDefault();
    eng::World& world = eng::World::Default();
    world.AddSystem<WeaponStyleSystem>();
    world.AddSystem<FollowSceneObjectSystem>();
    world.AddSystem<EntitySceneObjectSystem>();
    world.AddSystem<TemplateSystem>();
    world.AddSystem<TimeoutSystem>();
    eng::EntityManager& em = world.Manager();
    benchcrowd::Fill(em, 1500, 2000, 20);
    HeroManager* manager = eng::SceneObject::Create("HeroManager")->AddComp<BenchHeroManager>();
    const auto templ = [&em](float life) {
        const eng::Entity e = em.CreateWith(eng::Translation{}, eng::Rotation{}, eng::Prototype{});
        if (life > 0) em.Add(e, Lifetime{life});
        return e;
    };
    manager->bullet12Entity = templ(0);
    manager->bullet12SkillEntity = templ(0);
    manager->bullet14Entity = templ(2);
    HeroTemplates::Register();
    eng::SceneObject* go = eng::Templates::Instantiate(path);
    H* hero = go ? go->GetComp<H>() : nullptr;
    if (!hero) return nullptr;
    manager->heroGO = go;
    manager->HeroBaseProxy = hero;
    hero->dph = 100;
    hero->ChangeWeaponLv(6);
    eng::Loop::RunFrames(2);
    return hero;
}

void TearDown() {
    eng::Tweens::Clear();
    eng::Scenes::ResetAll();
    eng::World::DisposeDefault();
}

// Runs the benchmark's frames, calling `attack` every `period` seconds.
template <class Attack>
void Frames(benchmark::State& state, float period, Attack attack) {
    double worst = 0;
    float charge = period;
    for (auto _ : state) {
        charge += kFrame;
        const auto start = std::chrono::steady_clock::now();
        if (charge >= period) {
            charge -= period;
            attack();
        }
        eng::Loop::Step(kFrame);
        worst = std::max(worst, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["worst_us"] = worst;
}

// Live hit entities of `weaponId` (the swords, or the bullets in flight).
int Live(int weaponId) {
    int n = 0;
    eng::EntityManager& em = eng::World::Default().Manager();
    for (eng::Entity e : em.AllEntities())
        if (const WeaponComponent* w = em.Find<WeaponComponent>(e); w && w->weaponId == weaponId) ++n;
    return n;
}

void BM_Hero12LevelSixAttack(benchmark::State& state) {
    Hero12* hero = Battle<Hero12>("Heroes/Hero12");
    if (!hero) {
        state.SkipWithError("no hero 12");
        return;
    }
    int found = 0;
    Frames(state, 0.6f, [hero, &found] {
        hero->WeaponAttack();
        found += !hero->targetEntity.IsNull();
    });
    state.counters["swords"] = Live(112);
    state.counters["targets_found"] = found;
    TearDown();
}
BENCHMARK(BM_Hero12LevelSixAttack)->Unit(benchmark::kMicrosecond);

void BM_Hero14LevelSixStream(benchmark::State& state) {
    Hero14* hero = Battle<Hero14>("Heroes/Hero14");
    if (!hero) {
        state.SkipWithError("no hero 14");
        return;
    }
    Frames(state, 0.12f, [hero] { hero->WeaponAttack(); });
    state.counters["bullets_in_flight"] = Live(114);
    TearDown();
}
BENCHMARK(BM_Hero14LevelSixStream)->Unit(benchmark::kMicrosecond);

}  // namespace
