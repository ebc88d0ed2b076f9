// The battle fixture with what heroes 1 to 8 need: HeroManager's projectile
// template entities (the explosion's with its frame-2 switch), still enemies
// placed by hand, and the hero's skeleton.
#pragma once

#include "tests/fixtures/BattleFixture.h"

#include "battle/heroes/EnemySearch.h"
#include "battle/world/AniFinishComponent.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/FenceTag.h"
#include "battle/world/Lifetime.h"

namespace battletest {

class HeroFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        eng::EntityManager& em = Entities();
        // As the battle's templates: a translation, a rotation and (most) a lifetime.
        const auto plain = [&em] { return em.CreateWith(eng::Translation{}, eng::Rotation{}, eng::Prototype{}); };
        const auto timed = [&em](float life) {
            return em.CreateWith(eng::Translation{}, eng::Rotation{}, eng::Prototype{}, Lifetime{life});
        };
        HeroManager& m = *heroManager;
        m.bullet1Entity = timed(3);
        m.bullet1BEntity = timed(3);
        m.bullet1RangeEntity =
            em.CreateWith(eng::Translation{}, eng::Rotation{}, eng::Prototype{}, Lifetime{0.25f}, AniFinishComponent{1});
        m.bullet2Entity = timed(4);
        m.bulletEmptyEntity = timed(0.15f);
        m.bullet5Entity = timed(2);
        m.bullet5BulletNew = timed(0.5f);
        m.bullet5BulletBottle = plain();
        m.bullet5BulletFire = timed(1);
        m.bullet6Entity2 = plain();
        m.hero4RangeEntity = timed(0.15f);
        m.bullet7Entity = plain();
    }

    // A still enemy at (x, y) with `hp`.
    eng::Entity Enemy(float x, float y, int hp = 1000) {
        EnemyComponent c;
        c.Hp = c.MaxHp = hp;
        return Entities().CreateWith(eng::Translation{{x, y, 1}}, EnemyTag{}, c);
    }
    // Runs `seconds` and returns every new entity of `weaponId` made
    // meanwhile, each once, in the order they appeared.
    static std::vector<eng::Entity> Collect(int weaponId, double seconds) {
        return CollectWeaponEntities(weaponId, seconds);
    }
    static eng::Vec3 PosOf(eng::Entity e) { return Entities().Get<eng::Translation>(e).value; }
    static std::string Anim(HeroBase* hero, int track = 0) {
        auto* sk = hero->GetComp<eng::Skeleton>();
        return sk ? sk->State().CurrentName(track) : std::string{};
    }
};

// Live scene objects made from the template named `name`.
inline int Made(const std::string& name) {
    int n = 0;
    eng::SceneObject::ForEachLoaded(
        [&](eng::SceneObject& o) { n += o.Name().rfind(name, 0) == 0 && !o.DestroyPending(); });
    return n;
}

}  // namespace battletest
