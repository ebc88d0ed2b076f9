// One frame of the boss fight's two hit systems: BossCheckSystem over 400
// weapons and 5 bosses (three circles, two boxes; 20 weapons within reach,
// the rest spread over the arena) and BossBulletSystem over 300 bullets of
// every kind (fans, rebounding, homing, spinning), on one core.
#include "battle/bosses/BossBase.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/UIManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/BossBulletSystem.h"
#include "battle/world/BossBulletTag.h"
#include "battle/world/BossCheckSystem.h"
#include "battle/world/BossComponent.h"
#include "battle/world/BossTag.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/SpawnerText.h"
#include "battle/world/TextTag.h"
#include "battle/world/WeaponComponent.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds the whole fight in its constructor: first the scene objects, then the digit template,
// bosses, weapons and bullets, and last the two systems. The entities live in a world of its own,
// while the scene objects are global, so both ends of its life reset the scenes.
struct Arena {
    eng::World world{"bench"};
    eng::Entity digit;
    eng::EntityManager& M() { return world.Manager(); }

    Arena() {
        eng::Log::SetConsole(false);
        eng::Scenes::ResetAll();
        // The benchmark library may call the function several times while it settles on an
        // iteration count. Reseeding here gives each new arena the same sequence of random draws.
        eng::Random::Seed(5);
        // The two limits are opposite corners of an 11.2 by 8 field, and every weapon and bullet
        // below starts inside it.
        auto* ui = eng::SceneObject::Create("UIManager")->AddComp<UIManager>();
        ui->Limit1 = {-5.6f, -4};
        ui->Limit2 = {5.6f, 4};
        auto* hero = eng::SceneObject::Create("HeroManager")->AddComp<HeroManager>();
        eng::SceneObject* go = eng::SceneObject::Create("Hero");
        hero->heroGO = go;
        go->GetTransform().SetPosition({0, -3.5f, 0});
        auto* base = go->AddComp<HeroBase>();
        hero->HeroBaseProxy = base;
        base->curHp = 1 << 30;
        hero->InvincibleSwitch = true;
        // Must exist before the boss loop, which copies this handle into each boss's SpawnerText.
        digit = M().CreateWith(eng::Translation{}, TextTag{}, eng::Prototype{});

        const eng::Vec3 bosses[] = {{-3, 2, 0}, {0, 2, 0}, {3, 2, 0}, {-2, -1, 0}, {2, -1, 0}};
        for (int i = 0; i < 5; ++i) {
            BossComponent bc;
            // At 50 base damage a hit, this takes 40 million hits to use up, so the number of
            // bosses stays steady through a long run.
            bc.maxHp = bc.Hp = 2000000000;
            bc.Damage = 10;
            bc.CollisionRange = 1;
            bc.bossID = i + 1;
            const eng::Vec3 p = bosses[i];
            // Three corners fix an upright box: top left, top right, bottom left. The boss at (-2,
            // -1) gets (-3, -0.5), (-1, -0.5) and (-3, -1.5), so 2 wide and 1 high.
            if (i >= 3) {
                bc.IsBoxCollision = true;
                bc.Limit1 = {p.x - 1, p.y + 0.5f};
                bc.Limit2 = {p.x + 1, p.y + 0.5f};
                bc.Limit3 = {p.x - 1, p.y - 0.5f};
            }
            const eng::Entity e = M().CreateWith(eng::Translation{p}, bc, EnemyFxComponent{},
                                                 SpawnerText{digit, eng::kNullEntity}, EnemyTag{});
            // The scene object the HUD reports each hit to.
            eng::SceneObject* o = eng::SceneObject::Create("Boss" + std::to_string(i + 1) + "(Clone)");
            o->GetTransform().SetPosition(p);
            o->AddComp<BossBase>();
            auto tag = std::make_shared<BossTag>();
            tag->bossTrans = o;
            M().AddManaged(e, tag);
        }
        for (int i = 0; i < 400; ++i) {
            WeaponComponent w;
            w.weaponId = 1 + i % 18;
            w.dmg = 50;
            w.range = 0.3f;
            w.IsFanAtk = i % 9 == 0;
            w.FanAngle = 60;
            w.Nor = {0, 1};
            // The first 20 go four to a boss, about 0.22 from its centre. The others start no
            // higher than -2.5, and with range 0.3 they reach up to -2.2, short of the boxes'
            // lower edge at -1.5.
            const eng::Vec3 at = i < 20 ? bosses[i % 5] + eng::Vec3(0.2f, 0.1f, 0)
                                        : eng::Vec3(eng::Random::Range(-5.5f, 5.5f), eng::Random::Range(-3.9f, -2.5f), 0);
            M().CreateWith(eng::Translation{at}, eng::Rotation{}, w);
        }
        for (int i = 0; i < 300; ++i) {
            BossBulletTag b;
            b.Damage = 5;
            b.spd = float(i % 2);
            b.Range = 0.2f;
            // Cycles through -1, 0 and 1. The flags below overlap: bullets 0, 100 and 200 have all
            // three set.
            b.offset = i % 3 - 1;
            b.rebound = i % 4 == 0;
            b.isTrackingBullet = i % 25 == 0;
            b.stopRot = i % 10 == 0;
            const eng::Vec3 at{eng::Random::Range(-5.0f, 5.0f), eng::Random::Range(-1.0f, 3.5f), 0};
            M().CreateWith(eng::Translation{at}, eng::Rotation{}, b);
        }
        world.AddSystem<BossCheckSystem>();
        world.AddSystem<BossBulletSystem>();
    }
    // Runs before the members are destroyed, so the scene objects go while the world still exists.
    ~Arena() { eng::Scenes::ResetAll(); }

    // The digits the hits leave; no text system runs here to take them away.
    void ClearDigits() {
        for (const eng::Entity e : M().MakeQuery(eng::QueryDesc().All<TextTag>()).Entities()) M().Destroy(e);
    }
};

void BM_BossHitAndBulletSystems(benchmark::State& state) {
    Arena arena;
    int frames = 0;
    for (auto _ : state) {
        arena.world.Update(1.0f / 60);
        // Clearing is left out of the measured time, and done only every 600th frame because
        // pausing the timer has a cost too. Without it the digits would pile up.
        if (++frames % 600 == 0) {
            state.PauseTiming();
            arena.ClearDigits();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BossHitAndBulletSystems)->Unit(benchmark::kMicrosecond);

}  // namespace
