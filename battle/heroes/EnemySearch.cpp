/*
 * Finds enemies for the heroes' weapons and turns the joystick into an aim. Nearest and All share
 * one walk over the enemy entities that leaves out fences, and both settle order by entity index,
 * so results do not hang on the order the query visits them.
 */
#include "battle/heroes/EnemySearch.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/FenceTag.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/input/Joystick.h"

#include <algorithm>

namespace {

template <class F>
void Walk(eng::EntityManager& em, bool skipDead, F&& f) {
    const eng::Query q(em, eng::QueryDesc().All<EnemyTag, eng::Translation>().None<FenceTag>());
    q.ForEach<const eng::Translation>([&](eng::Entity e, const eng::Translation& t) {
        // An enemy without an EnemyComponent counts as living.
        if (skipDead)
            if (const EnemyComponent* c = em.Find<EnemyComponent>(e); c && c->Hp <= 0) return;
        f(e, eng::Vec2{t.value.x, t.value.y});
    });
}

}  // namespace

EnemySearch::Found EnemySearch::Nearest(eng::EntityManager& em, eng::Vec2 from, float radius, bool skipDead) {
    Found best;
    // The radius starts as the distance to beat. With radius 5 an enemy at exactly 5 is not found,
    // as the tie rule needs an earlier find.
    best.dist = std::min(radius, kNone);
    Walk(em, skipDead, [&](eng::Entity e, eng::Vec2 p) {
        const float d = glm::length(p - from);
        // Strictly nearer wins; an equal one wins only when earlier in entity order.
        if (d < best.dist || (d == best.dist && best.Ok() && e.index < best.entity.index)) {
            best.entity = e;
            best.pos = p;
            best.dist = d;
        }
    });
    if (!best.Ok()) return Found{};
    return best;
}

std::vector<EnemySearch::Candidate> EnemySearch::All(eng::EntityManager& em, bool skipDead) {
    std::vector<Candidate> out;
    Walk(em, skipDead, [&](eng::Entity e, eng::Vec2 p) { out.push_back({e, p}); });
    std::sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) { return a.entity.index < b.entity.index; });
    return out;
}

eng::Vec2 EnemySearch::AimOf(eng::Vec2 deflection) {
    const float len = glm::length(deflection);
    // Written as a negation so that a NaN length also gives the default. (3, 4) becomes (0.6,
    // 0.8).
    if (!(len > 1e-5f)) return {1, 0};
    return deflection / len;
}

eng::Vec2 EnemySearch::AimDirection() {
    const HeroManager* manager = HeroManager::Instance.Get();
    const HeroBase* hero = manager ? manager->HeroBaseProxy.Get() : nullptr;
    const eng::Joystick* stick = hero ? hero->finger.Get() : nullptr;
    // No hero or no stick counts as no deflection, so the aim is (1, 0), never a zero vector.
    return AimOf(stick ? stick->LastDeflection() : eng::Vec2{0, 0});
}
