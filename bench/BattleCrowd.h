// A battle-sized world for the hero benchmarks: `enemies` enemies among
// `enemies + others` entities (the rest stones and weapon hits, as in a
// battle), spread over a field of 2 x `spread` each way, always the same.
#pragma once

#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/WeaponComponent.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Random.h"

namespace benchcrowd {

struct StoneTag {};

inline void Fill(eng::EntityManager& em, int enemies, int others, float spread) {
    eng::Random::Seed(11);
    for (int i = 0; i < enemies + others; ++i) {
        const eng::Vec3 p{eng::Random::Range(-spread, spread), eng::Random::Range(-spread, spread), 1};
        if (i % 7 < 3 && enemies > 0) {
            EnemyComponent c;
            c.Hp = c.MaxHp = 100;
            em.CreateWith(eng::Translation{p}, EnemyTag{}, c);
            --enemies;
        } else if (i % 2 == 0) {
            em.CreateWith(eng::Translation{p}, StoneTag{});
        } else {
            em.CreateWith(eng::Translation{p}, WeaponComponent{});
        }
    }
}

}  // namespace benchcrowd
