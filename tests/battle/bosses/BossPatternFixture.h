// A boss fight in the small battle world: the boss templates, the spawner's
// boss-bullet rows, a fenced arena and the hero; Spawn makes a boss from its
// template and entity the way the battle flow does. The log is captured and
// checked at the end for a missing template or an animation the skeleton
// lacks.
#pragma once

#include "../world/BattleWorldFixture.h"

#include "battle/bosses/BossBase.h"
#include "battle/bosses/BossTemplates.h"
#include "battle/bosses/FieldTemplates.h"
#include "battle/flow/UIManager.h"
#include "battle/world/BossBulletTag.h"
#include "battle/world/BossComponent.h"
#include "battle/world/Spawner.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/log/Log.h"
#include "engine/scene/Loop.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

class BossPatternFixture : public BattleWorldFixture {
protected:
    BossPatternFixture() {
        BossTemplates::Register();
        FieldTemplates::Register();
        spawner_ = eng::SceneObject::Create("Spawner")->AddComp<Spawner>();
        Spawner& s = *spawner_;
        s.entityManager = &M();
        for (eng::Entity* e : {&s.bossBullet1Entity, &s.bossBullet2Entity, &s.bossBullet3Entity, &s.bossBullet4Entity,
                               &s.bossBullet5Entity, &s.bossBullet6Entity, &s.bossBullet7Entity, &s.bossBullet7Entity2,
                               &s.bossBullet9Entity, &s.bossBullet10Entity, &s.bossBullet11Entity,
                               &s.bossBullet14Entity, &s.bossBullet15Entity, &s.bossBullet16Entity,
                               &s.bossBullet17Entity})
            *e = Template(eng::Translation{}, BossBulletTag{});
        ui_ = eng::SceneObject::Create("UIManager")->AddComp<UIManager>();
        ui_->Limit1 = {-3, -5};
        ui_->Limit2 = {3, 5};
    }
    ~BossPatternFixture() override {
        EXPECT_FALSE(log_.Contains("no template at")) << "a template is missing";
        EXPECT_FALSE(log_.Contains(": no animation \"")) << "an animation is missing";
        eng::Tweens::Clear();
    }

    template <class T>
    T* Spawn(int id, eng::Vec3 at, int hp = 1000, int dmg = 10) {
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
    // Runs `seconds` of scaled time at 60 frames a second.
    static void Run(float seconds) { eng::Loop::RunFrames(int(std::lround(seconds * 60))); }
    std::vector<BossBulletTag> Bullets() {
        std::vector<BossBulletTag> out;
        for (eng::Entity e : M().MakeQuery(eng::QueryDesc().All<BossBulletTag>()).Entities())
            out.push_back(M().Get<BossBulletTag>(e));
        return out;
    }
    static std::string Anim(BossBase* boss, int track = 0) {
        return boss->spin ? boss->spin->State().CurrentName(track) : std::string();
    }

    eng::LogCapture log_;
    Spawner* spawner_ = nullptr;
    UIManager* ui_ = nullptr;
    eng::Entity bossEntity_;
};
