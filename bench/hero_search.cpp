// The heroes' target searches on a battle-sized world: 1500 enemies among
// 3500 entities (the rest stones, digits and weapon hits), spread over a
// field of 40 x 40. Measured: one nearest-enemy search (the heroes' and
// drones' aim), one walk of every candidate in entity order (the beam's and
// the chain's searches), hero 8's thirteen chain links of one attack, and
// those links in one frame with hero 3's twelve drones all firing.
#include "BattleCrowd.h"

#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/Hero8.h"
#include "battle/heroes/HeroTemplates.h"
#include "battle/heroes/PlaneBase.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/WeaponComponent.h"
#include "core/tables/TabManager.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using benchcrowd::Fill;

// Hero 8's thirteen links of one level-5 attack, each from the last found.
void ChainThirteen(Hero8& hero) {
    hero.linkList.clear();
    eng::Vec2 o{0, 0};
    for (int i = 0; i < 13; ++i) {
        const eng::Vec2 p = hero.findNearestTarget(o);
        if (p != EnemySearch::kNoTarget) o = p;
    }
}

void BM_NearestEnemy(benchmark::State& state) {
    eng::EntityManager em;
    Fill(em, 1500, 2000, 20);
    for (auto _ : state) benchmark::DoNotOptimize(EnemySearch::Nearest(em, {0.5f, -0.5f}));
}
BENCHMARK(BM_NearestEnemy)->Unit(benchmark::kMicrosecond);

void BM_AllCandidates(benchmark::State& state) {
    eng::EntityManager em;
    Fill(em, 1500, 2000, 20);
    for (auto _ : state) benchmark::DoNotOptimize(EnemySearch::All(em).size());
}
BENCHMARK(BM_AllCandidates)->Unit(benchmark::kMicrosecond);

// Thirteen links (level 5) on a crowd packed tightly enough that every link
// finds its next within 4 units.
void BM_Hero8ChainLinks(benchmark::State& state) {
    eng::Scenes::ResetAll();
    eng::World::DisposeDefault();
    Fill(eng::World::Default().Manager(), 1500, 2000, 10);
    Hero8* hero = eng::SceneObject::Create("Hero8")->AddComp<Hero8>();
    hero->weaponLv = 5;
    for (auto _ : state) {
        ChainThirteen(*hero);
        benchmark::DoNotOptimize(hero->linkList.size());
    }
    eng::Scenes::ResetAll();
    eng::World::DisposeDefault();
}
BENCHMARK(BM_Hero8ChainLinks)->Unit(benchmark::kMicrosecond);

// One frame of hero 3's skill beside hero 8's attack: the thirteen links of
// a level-5 chain plus twelve drones each firing (a nearest search within
// 3.5, a marker and a shot object on their way). The shot objects are
// cleared between frames, outside the timing.
void BM_Hero8LinksAndTwelveDronesFire(benchmark::State& state) {
    eng::Log::SetConsole(false);
    if (!TabManager::ThreadLoad(nullptr)) state.SkipWithError("no config tables");
    eng::Scenes::ResetAll();
    eng::World::DisposeDefault();
    HeroTemplates::Register();
    Fill(eng::World::Default().Manager(), 1500, 2000, 10);
    Hero8* hero = eng::SceneObject::Create("Hero8")->AddComp<Hero8>();
    hero->weaponLv = 5;
    std::vector<PlaneBase*> drones;
    for (int i = 0; i < 12; ++i) {
        eng::SceneObject* o = eng::SceneObject::Create("plane" + std::to_string(i + 1));
        const float a = float(i) * 0.52f;
        o->GetTransform().SetPosition({std::cos(a), std::sin(a), 0});
        drones.push_back(o->AddComp<PlaneBase>());
    }
    std::vector<eng::SceneObject*> made;
    for (auto _ : state) {
        ChainThirteen(*hero);
        for (PlaneBase* drone : drones) {
            drone->targetEntity = eng::kNullEntity;  // a fresh search each firing
            drone->fire();
        }
        benchmark::DoNotOptimize(hero->linkList.size());
        state.PauseTiming();
        made.clear();
        eng::SceneObject::ForEachLoaded([&](eng::SceneObject& s) {
            if (s.Name().rfind("FX_feixing", 0) == 0) made.push_back(&s);
        });
        for (eng::SceneObject* s : made) eng::SceneObject::DestroyNow(s);
        eng::Tweens::StopAll();
        state.ResumeTiming();
    }
    state.counters["objects"] = double(made.size());  // a marker and a shot per drone: 24
    eng::Scenes::ResetAll();
    eng::World::DisposeDefault();
}
BENCHMARK(BM_Hero8LinksAndTwelveDronesFire)->Unit(benchmark::kMicrosecond);

}  // namespace
