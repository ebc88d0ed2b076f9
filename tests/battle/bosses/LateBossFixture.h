// A fight with one of the later bosses in the small battle world: the boss
// templates, the spawner's boss-bullet rows, a fenced arena (-3, -5)..(3, 5),
// the hero, and the systems that move and fire boss bullets and beams. Hits
// are reported the way the HUD reports them (BeHit, then the new HP), and a
// kill the way the hit test ends a boss: its entity goes and `Dead` follows.
// The log is checked at the end for a missing template or an animation the
// skeleton lacks.
#pragma once

#include "../world/BattleWorldFixture.h"

#include "battle/bosses/BossBase.h"
#include "battle/bosses/BossTemplates.h"
#include "battle/bosses/FieldTemplates.h"
#include "battle/flow/UIManager.h"
#include "battle/world/BossBulletSystem.h"
#include "battle/world/BossBulletTag.h"
#include "battle/world/BossComponent.h"
#include "battle/world/FollowSceneObjectSystem.h"
#include "battle/world/LaserSystem.h"
#include "battle/world/LaserTag.h"
#include "battle/world/Spawner.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/log/Log.h"
#include "engine/scene/Loop.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>
#include <string>

class LateBossFixture : public BattleWorldFixture {
protected:
    LateBossFixture() {
        BossTemplates::Register();
        FieldTemplates::Register();
        spawner_ = eng::SceneObject::Create("Spawner")->AddComp<Spawner>();
        Spawner& s = *spawner_;
        s.entityManager = &M();
        // Blades and beams are moved by their own systems, not as bullets.
        s.bossBullet10Entity = Template(eng::Translation{});
        s.bossBullet11Entity = Template(eng::Translation{});
        for (eng::Entity* e : {&s.bossBullet4Entity, &s.bossBullet14Entity, &s.bossBullet15Entity, &s.bossBullet16Entity,
                               &s.bossBullet17Entity})
            *e = Template(eng::Translation{}, BossBulletTag{});
        ui_ = eng::SceneObject::Create("UIManager")->AddComp<UIManager>();
        ui_->Limit1 = {-3, -5};
        ui_->Limit2 = {3, 5};
        world_.AddSystem<BossBulletSystem>();
        world_.AddSystem<LaserSystem>();
        world_.AddSystem<FollowSceneObjectSystem>();
    }
    ~LateBossFixture() override {
        EXPECT_FALSE(log_.Contains("no template at")) << "a template is missing";
        EXPECT_FALSE(log_.Contains(": no animation \"")) << "an animation is missing";
        eng::Tweens::Clear();
    }

    template <class T>
    T* Spawn(int id, eng::Vec3 at = {0, 2, 0}, int hp = 1000, int dmg = 10) {
        BossComponent bc;
        bc.maxHp = bc.Hp = hp;
        bc.Damage = dmg;
        bc.CollisionRange = BossTemplates::kCollisionRange;
        bc.bossID = id;
        bossEntity_ = M().CreateWith(eng::Translation{at}, bc);
        eng::SceneObject* o = eng::Templates::Instantiate(fmt::format("Boss/Boss{}", id), eng::InstantiateAt{at, 0});
        if (!o) return nullptr;
        T* boss = o->GetComp<T>();
        if (boss) boss->Init(id, hp, dmg, 1, bossEntity_, &M());
        return boss;
    }
    // `seconds` of scaled time at 60 frames a second, the world stepped each frame.
    void Run(float seconds) {
        for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i) {
            eng::Loop::Step(1.0f / 60);
            Step();
        }
    }
    // Runs frame by frame until `done` holds; false after `limit` seconds.
    bool RunUntil(const std::function<bool()>& done, float limit) {
        for (int i = 0, n = int(limit * 60); i < n; ++i) {
            if (done()) return true;
            Run(1.0f / 60);
        }
        return done();
    }
    // The HUD's report of a hit that left the entity `hp` of `max`.
    void Hit(BossBase* boss, int hp, int max) {
        boss->BeHit();
        boss->GetCurHp(hp, max);
    }
    // The hit test's end of a boss: the entity goes, then the death.
    void Kill(BossBase* boss) {
        M().Destroy(bossEntity_);
        boss->Dead();
    }
    // Boss bullets made since the last call (a bullet that came and went
    // within one frame is missed), with where each is now.
    std::vector<std::pair<BossBulletTag, eng::Vec3>> FreshBullets() {
        std::vector<std::pair<BossBulletTag, eng::Vec3>> out;
        for (eng::Entity e : M().MakeQuery(eng::QueryDesc().All<BossBulletTag>()).Entities())
            if (seen_.insert(e).second) out.emplace_back(M().Get<BossBulletTag>(e), M().Get<eng::Translation>(e).value);
        return out;
    }
    int Bullets() { return Count(eng::QueryDesc().All<BossBulletTag>()); }
    int Lasers() { return Count(eng::QueryDesc().All<LaserTag>()); }
    static std::string Anim(BossBase* boss, int track = 0) {
        return boss->spin ? boss->spin->State().CurrentName(track) : std::string();
    }
    int HeroHp() const { return heroBase_->curHp; }

    eng::LogCapture log_;
    Spawner* spawner_ = nullptr;
    UIManager* ui_ = nullptr;
    eng::Entity bossEntity_;
    std::set<eng::Entity> seen_;
};
