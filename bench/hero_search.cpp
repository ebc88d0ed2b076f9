// The heroes' target searches on a battle-sized world: 1500 enemies among
// 3500 entities (the rest stones, digits and weapon hits), spread over a
// field of 40 x 40. Measured: one nearest-enemy search (the heroes' and
// drones' aim), one walk of every candidate in entity order (the beam's and
// the chain's searches), and hero 8's thirteen chain links of one attack.
#include "BattleCrowd.h"

#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/Hero8.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/WeaponComponent.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

namespace {

using benchcrowd::Fill;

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
        hero->linkList.clear();
        eng::Vec2 o{0, 0};
        for (int i = 0; i < 13; ++i) {
            const eng::Vec2 p = hero->findNearestTarget(o);
            if (p != EnemySearch::kNoTarget) o = p;
        }
        benchmark::DoNotOptimize(hero->linkList.size());
    }
    eng::Scenes::ResetAll();
    eng::World::DisposeDefault();
}
BENCHMARK(BM_Hero8ChainLinks)->Unit(benchmark::kMicrosecond);

}  // namespace
