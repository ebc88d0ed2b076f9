// A small battle world for the systems' tests: a world of its own, the hero
// (HeroManager with a hero object and its HeroBase) at the origin, and
// helpers that make enemies, weapons and templates the way the spawner does.
#pragma once

#include <gtest/gtest.h>

#include "battle/flow/GameManager.h"
#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/MoveForward.h"
#include "battle/world/SpawnerDeadAni.h"
#include "battle/world/SpawnerExp.h"
#include "battle/world/SpawnerText.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "battle/world/TextTag.h"
#include "battle/world/WeaponComponent.h"
#include "core/player/GlabolData.h"
#include "engine/ecs/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

// GoogleTest builds a new fixture object for each test, so the constructor below stands in for
// SetUp. No system is added here: a test adds the ones it wants to world_ and then drives them
// with Step.
class BattleWorldFixture : public ::testing::Test {
protected:
    BattleWorldFixture() : world_("test") {
        // Scene objects are global, not part of world_, so leftovers are cleared before the hero
        // is made.
        eng::Scenes::ResetAll();
        eng::Random::Seed(7);
        // These are static and outlive a test, so they are put back to known values before
        // anything reads them.
        GlabolData::MoreDmgLv = 0;
        GlabolData::MoreDmgPer = 0;
        GlabolData::MoreAckSpdLv = 0;
        GlabolData::MagnetLv = 0;
        GlabolData::CurMapKind = 1;
        hero_ = eng::SceneObject::Create("HeroManager")->AddComp<HeroManager>();
        eng::SceneObject* go = eng::SceneObject::Create("Hero");
        hero_->heroGO = go;
        heroBase_ = go->AddComp<HeroBase>();
        hero_->HeroBaseProxy = heroBase_;
        heroBase_->curHp = 1000;
        heroBase_->dph = 100;
        heroBase_->dpgRate = 1;
        // 1 << 30 is 1073741824, a very large cost that still fits in a 32-bit int.
        heroBase_->skillCost = 1 << 30;
        digit_ = Template(eng::Translation{}, TextTag{});
        crit_ = Template(eng::Translation{}, eng::Scale{});
    }
    // This body runs before the members are destroyed, so scene objects go while world_ still
    // exists.
    ~BattleWorldFixture() override { eng::Scenes::ResetAll(); }

    eng::EntityManager& M() { return world_.Manager(); }
    // One call is one update; a second of play takes 60 calls at the default step.
    void Step(float dt = 1.0f / 60) { world_.Update(dt); }
    void PlaceHero(eng::Vec3 p) { hero_->heroGO->GetTransform().SetPosition(p); }

    template <class... T>
    eng::Entity Template(const T&... values) {
        const eng::Entity e = M().CreateWith(values...);
        M().Add(e, eng::Prototype{});
        return e;
    }

    // Current and full HP start equal, and the speed of 30 is given both to the component and to
    // MoveForward. All enemies share the same digit and crit templates.
    eng::Entity Enemy(eng::Vec3 p, int hp, int type = 0) {
        EnemyComponent ec;
        ec.MaxHp = ec.Hp = hp;
        ec.Damage = 10;
        ec.Spd = 30;
        ec.MonsterType = type;
        ec.attackArea = 0.3f;
        ec.insPos = p;
        ec.AktTimeCD = 5;
        EnemyFxComponent fx;
        fx.fxSpd = 1;
        fx.oriSize = 0.5f;
        SpriteSheetAnimation_Data sprite;
        sprite.frameCount = 4;
        sprite.flip = 1;
        return M().CreateWith(eng::Translation{p}, ec, fx, EnemyTag{}, SpawnerText{digit_, crit_}, MoveForward{30},
                              eng::Body{0.1f}, sprite, SpawnerExp{}, SpawnerDeadAni{});
    }

    // Sets kind 999, the same kind the card tests expect on tornado and flower hits.
    static WeaponComponent Weapon(float range, int dmg, int id = 1) {
        WeaponComponent w;
        w.weaponId = id;
        w.weaponKind = 999;
        w.range = range;
        w.dmg = dmg;
        return w;
    }
    // Adds no Lifetime, so nothing on the entity itself limits how long it stays.
    eng::Entity AddWeapon(eng::Vec3 p, const WeaponComponent& w) {
        return M().CreateWith(eng::Translation{p}, eng::Rotation{}, w);
    }
    // Returns a copy: changing it does not change the enemy.
    EnemyComponent EC(eng::Entity e) { return M().Get<EnemyComponent>(e); }
    EnemyFxComponent FX(eng::Entity e) { return M().Get<EnemyFxComponent>(e); }
    int Count(const eng::QueryDesc& d) { return M().MakeQuery(d).Count(); }

    // Separate from World::Default(), which the card hit tests use.
    eng::World world_;
    HeroManager* hero_ = nullptr;
    HeroBase* heroBase_ = nullptr;
    eng::Entity digit_, crit_;
};
