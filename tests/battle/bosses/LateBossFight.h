// Helpers for the fights of the later bosses on the real battle scene: a
// weapon probe at any point that goes through the boss hit test like any
// hero weapon, and the boss entity's flags and box.
#pragma once

#include "BossFightFixture.h"

namespace bossfight {

class LateBossFight : public BossFightFixture {
protected:
    using BossFightFixture::PlaceHero;
    static void PlaceHero(eng::Vec2 at) { BossFightFixture::PlaceHero(at.x, at.y); }
    static eng::Vec2 HeroXY() {
        const eng::Vec3 p = HeroManager::Instance->POS();
        return {p.x, p.y};
    }

    // The boss entity's component; a default one once the entity is gone.
    BossComponent Body() const {
        eng::EntityManager& m = eng::World::Default().Manager();
        if (!boss_ || !m.Exists(boss_->entity)) return {};
        return m.Get<BossComponent>(boss_->entity);
    }

    // One frame with a hero weapon of `dmg` and `range` standing at `at`;
    // the HP it took off the boss (the probe is removed after the frame).
    int Probe(eng::Vec2 at, int dmg = 1, float range = 0.5f) {
        eng::EntityManager& m = eng::World::Default().Manager();
        const int before = BossHp();
        WeaponComponent w;
        w.weaponId = 1;
        w.weaponKind = 999;
        w.dmg = dmg;
        w.range = range;
        w.desSelfWhenTouch = true;
        const eng::Entity e = m.CreateWith(eng::Translation{{at.x, at.y, 0}}, eng::Rotation{}, w);
        RunSeconds(1.0 / 60);
        if (m.Exists(e)) m.Destroy(e);
        return before - BossHp();
    }
    // The boss's centre in the xy plane.
    eng::Vec2 BossXY() const {
        const eng::Vec3 p = boss_->Tra().Position();
        return {p.x, p.y};
    }
};

}  // namespace bossfight
