/*
 * Decides once a frame whether an enemy lives on, leaves or dies. OnUpdate sends living enemies
 * with something to do to Alive, which runs the behaviour of their kind, and those at Hp 0 to Die,
 * which spawns what the death leaves behind. Entities are created and removed through one command
 * buffer and so change only after the walk, while calls into the managers act at once. The common
 * fields of EnemyComponent hold behaviour state whose meaning depends on MonsterType.
 */
#include "battle/world/EnemyHpSystem.h"

#include "battle/bosses/EliteBase.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/BattleMath.h"
#include "battle/world/BulletComponent.h"
#include "battle/world/BulletEnemyTag.h"
#include "battle/world/DiagonalSystem.h"
#include "battle/world/EliteTag.h"
#include "battle/world/EnemyCheckerSystem.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/FollowTargetTag.h"
#include "battle/world/Lifetime.h"
#include "battle/world/MoveForward.h"
#include "battle/world/OneTimeDmgTag.h"
#include "battle/world/PickleTag.h"
#include "battle/world/Spawner.h"
#include "battle/world/SpawnerDeadAni.h"
#include "battle/world/SpawnerExp.h"
#include "battle/world/SpriteRecords.h"
#include "battle/world/TimeoutSystem.h"
#include "battle/world/WeaponComponent.h"
#include "battle/world/WeaponStyleSystem.h"
#include "core/player/GlabolData.h"
#include "engine/ecs/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace {

// An instance of `source` at `at`; nothing for a missing template (a null
// source would make a bare entity).
eng::Entity Place(EnemyHpSystem::Writer w, int key, eng::Entity source, eng::Vec3 at) {
    if (source.IsNull()) return eng::kNullEntity;
    // The returned handle names an entity that exists only after the buffer is played back, so use
    // it only with the same writer, and test it for null first.
    const eng::Entity e = w.Instantiate(key, source);
    w.Add(key, e, eng::Translation{at});
    return e;
}

// Built without a template, so the damage does not depend on whether the fire's picture could be
// placed.
void DamageZone(EnemyHpSystem::Writer w, int key, eng::Vec3 pos, int dmg) {
    const eng::Entity zone = w.Create(key);
    w.Add(key, zone, eng::Translation{{pos.x, pos.y, 2.0f}});
    w.Add(key, zone, OneTimeDmgTag{1.0f, dmg, 0.35f, 0});
}

}  // namespace

// Following the hit test lets an enemy whose Hp reached 0 this frame be handled in the same frame.
EnemyHpSystem::EnemyHpSystem() : eng::System("EnemyHpSystem") {
    RunAfter<WeaponStyleSystem>();
    RunAfter<EnemyCheckerSystem>();
    // After the removals that do not go through a death (an expired straight
    // walker), so the live-enemy count can follow them in the same frame.
    RunAfter<TimeoutSystem>();
    RunAfter<DiagonalSystem>();
}

void EnemyHpSystem::OnCreate() {
    // Die reads the sprite, SpawnerExp, EnemyFxComponent and SpawnerDeadAni with Get and no check,
    // so they must stay in this list; optional parts such as MoveForward are looked up with Find
    // or Has.
    query_ = MakeQuery(eng::QueryDesc()
                           .All<EnemyComponent, SpriteSheetAnimation_Data, eng::Translation, SpawnerExp,
                                EnemyFxComponent, SpawnerDeadAni, EnemyTag>());
    RequireMatches(query_);
}

// Tests the lowest health first, so the fastest speed that applies wins: with maxHp 100, spd 2 and
// hp 50, the tests at 20 and 40 fail, 60 >= 50 holds, and the speed is 6 x 2 = 12. Above 80% the
// current speed stays, so healing past that mark does not slow the enemy again.
float EnemyHpSystem::Type6Speed(int hp, int maxHp, int spd, float current) {
    const float h = float(hp), m = float(maxHp);
    if (m * 0.2f >= h) return float(9 * spd);
    if (m * 0.4f >= h) return float(7 * spd);
    if (m * 0.6f >= h) return float(6 * spd);
    if (m * 0.8f >= h) return float(4 * spd);
    return current;
}

// The kinds listed here must match the cases in Alive: one handled only there would be skipped
// unless it has a Lifetime. Only exactly 0 counts as dead, so writers of Hp must stop at 0.
bool EnemyHpSystem::Idle(const EnemyComponent& ec) {
    if (ec.DeadBySystem || ec.Hp == 0) return false;
    switch (ec.MonsterType) {
        case 6:
        case 8:
        case 9:
        case 11:
            return false;
        default:
            return true;
    }
}

void EnemyHpSystem::OnUpdate() {
    eng::EntityManager& m = Manager();
    const float dt = DeltaTime();
    Writer w = NewCommandBuffer().AsWriter();
    query_.ForEach<const EnemyComponent, const eng::Translation>([&](eng::Entity e, int i, const EnemyComponent& live,
                                                                     const eng::Translation& t) {
        // A living enemy with no behaviour of its kind and no time limit has
        // nothing to do: it is only read. The walk hands living entities
        // only, so the time limit is asked of its pool straight away.
        if (Idle(live)) {
            const eng::ComponentPool* lifetimes = m.PoolById(eng::ComponentId<Lifetime>());
            if (!lifetimes || !lifetimes->Has(e.index)) return;
        }
        EnemyComponent ec = live;
        const eng::Vec3 pos = t.value;
        // Comes ahead of the lifetime test, so an enemy removed by the system goes through Die and
        // lowers the count once.
        if (ec.DeadBySystem) ec.Hp = 0;
        // A straight walker whose time is up is removed by its lifetime this
        // frame: it leaves the count here.
        if (ec.Hp != 0 && !ec.isElite && !ec.IsFence) {
            const Lifetime* life = m.Find<Lifetime>(e);
            if (life && life->Value <= 0) {
                if (Spawner* s = Spawner::Instance.Get()) s->CurMonsterNumber = std::max(0, s->CurMonsterNumber - 1);
                return;
            }
        }
        if (ec.Hp != 0) {
            Alive(w, i, e, pos, ec, dt);
            m.Set(e, ec);
            return;
        }
        // Stored before Die, which may put the death off; the enemy then stays with Hp 0 and comes
        // back here next frame.
        m.Set(e, ec);
        // The calls of a death may touch the world; the record is read again.
        Die(w, i, e, pos, ec);
    });
}

void EnemyHpSystem::Alive(Writer w, int key, eng::Entity e, eng::Vec3 pos, EnemyComponent& ec, float dt) {
    eng::EntityManager& m = Manager();
    MoveForward* mf = m.Find<MoveForward>(e);
    switch (ec.MonsterType) {
        case 6:
            if (mf) mf->speed = Type6Speed(ec.Hp, ec.MaxHp, ec.Spd, mf->speed);
            // commonValueBool is a latch: the effect appears once, at the first frame with 80%
            // health or less, and healing does not re-arm it.
            if (float(ec.MaxHp) * 0.8f >= float(ec.Hp) && !ec.commonValueBool) {
                ec.commonValueBool = true;
                insM27Fx(w, key, pos, e);
            }
            break;
        case 8:
            // Alternates about a second at Spd with a second at 7 x Spd: with Spd 2 and the flag
            // starting false, the speed becomes 14 after one second and 2 after the next. The
            // timer restarts from 0, dropping any overshoot.
            ec.commonValueFloat += dt;
            if (ec.commonValueFloat >= 1.0f) {
                const bool was = ec.commonValueBool;
                ec.commonValueFloat = 0;
                ec.commonValueBool = !was;
                if (mf) mf->speed = float(was ? ec.Spd : 7 * ec.Spd);
            }
            break;
        case 9:
            // commonValueInt remembers the Hp last seen, so a change up or down gives one effect.
            // The first frame gives one too, unless the field starts equal to Hp.
            if (ec.Hp != ec.commonValueInt) {
                ec.commonValueInt = ec.Hp;
                insM44Fx(w, key, pos, e);
            }
            break;
        case 11:
            // Zero inverse mass means infinite mass, so collisions cannot push this enemy from its
            // place.
            if (mf) mf->speed = 0;
            if (eng::Body* body = m.Find<eng::Body>(e)) body->inverseMass = 0;
            // With a cooldown starting at 0 the first laser comes at once; the next waits until 5
            // seconds have run down.
            if (ec.AktTimeCD > 0) {
                ec.AktTimeCD -= dt;
            } else {
                ec.AktTimeCD = 5;
                insM50Laser(w, key, ec.childEnitty, pos, ec.Damage);
            }
            break;
        default:
            break;
    }
}

// Returns false when the death is put off, before anything is queued or counted, so the retry next
// frame cannot drop things twice. An elite leaves early: its scene object's Dead is called and the
// entity destroyed, with no drops and no change to the count here.
bool EnemyHpSystem::Die(Writer w, int key, eng::Entity e, eng::Vec3 pos, EnemyComponent& ec) {
    eng::EntityManager& m = Manager();
    if (ec.isElite) {
        if (const auto tag = m.GetManaged<EliteTag>(e)) {
            if (eng::SceneObject* go = tag->eliteTrans.Get()) {
                if (auto* elite = go->GetComp<EliteBase>()) elite->Dead();
            }
        }
        w.Destroy(key, e);
        return true;
    }

    GameManager* game = GameManager::Instance.Get();
    const bool stopped = game && game->stopEnemyMove;
    const EnemyFxComponent fx = m.Get<EnemyFxComponent>(e);
    // Only a chasing enemy's knock-back runs out; a straight walker dies at once.
    if (fx.isRepeling && !stopped && m.Has<MoveForward>(e)) return false;

    // Copied out before the manager calls below, which may create entities and so move component
    // storage.
    const SpriteSheetAnimation_Data sprite = m.Get<SpriteSheetAnimation_Data>(e);
    const eng::Entity deadAni = m.Get<SpawnerDeadAni>(e).deadAniEntity;
    // The sort key is the template's index, not the enemy's, so deaths that share an animation
    // queue their bodies under one key.
    insDeadAni(w, deadAni.index, ec.DeadKeyBeginX, ec.DeadKeyBeginY, ec.DeadAniLen, sprite.flip,
               m.Get<SpawnerExp>(e).expEntity, deadAni, pos, fx.oriSize, fx.oriSize, ec.DeadBySystem);
    if (game) game->EnemyDead(ec.DeadBySystem, pos);
    if (GlabolData::CurMapKind == 2) insCoin(w, key, ec.coinEntity, pos);
    if (ec.DeadWillBomb) insPoison(w, key, ec.poisonEntity, pos);
    HeroManager* hero = HeroManager::Instance.Get();
    if (hero && hero->AbilityBomb >= 1) insBombEnemy(w, key, ec.selfBombEntity, pos);
    if (ec.deadAppearTreasure) {
        if (Spawner* s = Spawner::Instance.Get()) s->SpawnTreasure({pos.x, pos.y + 0.2f, 0}, 1);
    }
    if (!ec.shieldEntity.IsNull()) w.Destroy(ec.shieldEntity.index, ec.shieldEntity);
    if (!ec.burningEntity.IsNull()) w.Destroy(ec.burningEntity.index, ec.burningEntity);
    if (!ec.bombFireEntity.IsNull()) insBombFire(w, key, ec.bombFireEntity, pos, ec.Damage);
    if (ec.MonsterType == 10) insPickle(w, key, pos, ec.Damage);
    // The null test matters because insM29Fx calls InIceRange even when nothing was placed. Kind 6
    // needs no template for its damage zone, so it has no such test.
    if (ec.MonsterType == 7 && !ec.childEnitty.IsNull()) insM29Fx(w, key, ec.childEnitty, pos);
    if (ec.MonsterType == 6) insM27Bomb(w, key, ec.childEnitty, pos, ec.Damage);

    if (Spawner* s = Spawner::Instance.Get()) s->CurMonsterNumber = std::max(0, s->CurMonsterNumber - 1);
    w.Destroy(key, e);
    return true;
}

void EnemyHpSystem::insDeadAni(Writer w, int key, int bKey, int eKey, int len, int flip, eng::Entity expTemplate,
                               eng::Entity deadAniTemplate, eng::Vec3 pos, float scaleX, float scaleY,
                               bool deadBySystem) {
    const eng::Entity e = Place(w, key, deadAniTemplate, {pos.x, pos.y, 0.01f});
    if (e.IsNull()) return;
    w.Add(key, e, SpawnerExp{deadBySystem ? eng::kNullEntity : expTemplate});
    EnemyFxComponent fx;
    // Starts the flash that EnemyFxSystem plays on the body, which ends by setting both scales to
    // oriSize.
    fx.willFx = true;
    fx.fxSpd = 1.0f;
    fx.oriSize = scaleX;
    w.Add(key, e, fx);
    SpriteSheetAnimation_Data a = SpriteRecords::Make(0, len, 5, 32, 32, flip, bKey, eKey, true, scaleX, 0, 0, false);
    a.scaleY = scaleY;
    w.Add(key, e, a);
}

void EnemyHpSystem::insPoison(Writer w, int key, eng::Entity poisonTemplate, eng::Vec3 pos) {
    const eng::Entity e = Place(w, key, poisonTemplate, {pos.x, pos.y, 2.0f});
    if (e.IsNull()) return;
    w.Add(key, e, Lifetime{3.0f});
    w.Add(key, e, SpriteRecords::Make(1, 12, 6, 3, 4, 1, 0, 0, false, 0.75f, 2, -100, true));
}

void EnemyHpSystem::insBombFire(Writer w, int key, eng::Entity fireTemplate, eng::Vec3 pos, int dmg) {
    const eng::Entity e = Place(w, key, fireTemplate, {pos.x, pos.y, 2.0f});
    if (!e.IsNull()) w.Add(key, e, Lifetime{0.65f});
    DamageZone(w, key, pos, dmg);
}

void EnemyHpSystem::insM27Bomb(Writer w, int key, eng::Entity childTemplate, eng::Vec3 pos, int dmg) {
    insBombFire(w, key, childTemplate, pos, dmg);
}

void EnemyHpSystem::insBombEnemy(Writer w, int key, eng::Entity bombTemplate, eng::Vec3 pos) {
    const eng::Entity e = Place(w, key, bombTemplate, {pos.x, pos.y, 1.0f});
    if (e.IsNull()) return;
    w.Add(key, e, Lifetime{0.3f});
    w.Add(key, e, SpriteRecords::Make(1, 16, 1, 4, 4, 1, 0, 0, true, 2.0f, 10, 0, true));
    HeroManager* hero = HeroManager::Instance.Get();
    // At AbilityBomb 2 the bomb deals the full WeaponFinalDmg, at other levels half of
    // HeroOneStarDmg; without a hero base it keeps the default of WeaponComponent.
    HeroBase* hb = hero ? hero->HeroBaseProxy.Get() : nullptr;
    WeaponComponent weapon;
    weapon.weaponId = 999;
    weapon.weaponKind = 999;
    weapon.range = 0.5f;
    weapon.tempValue = 0.5f;
    // `self` names the bomb once it exists; a stand-in would name nothing.
    if (hb) weapon.dmg = hero->AbilityBomb == 2 ? hb->WeaponFinalDmg() : BattleMath::Trunc(hb->HeroOneStarDmg() * 0.5f);
    w.Add(key, e, weapon);
}

void EnemyHpSystem::insCoin(Writer w, int key, eng::Entity coinTemplate, eng::Vec3 pos) {
    const eng::Entity e = Place(w, key, coinTemplate, {pos.x, pos.y, 2.0f});
    if (!e.IsNull()) {
        w.Add(key, e, Lifetime{0.5f});
        w.Add(key, e, SpriteRecords::Make(0, 9, 5, 3, 3, 1, 0, 0, true, 1.0f, 5, 0, true));
    }
    // The level is told of the coin even when there was no template to show.
    if (LevelManager* level = LevelManager::Instance.Get()) level->InsCoin(pos);
}

void EnemyHpSystem::insM27Fx(Writer w, int key, eng::Vec3 pos, eng::Entity enemy) {
    const eng::Entity e = w.Create(key);
    w.Add(key, e, eng::Translation{{pos.x, pos.y, 2.0f}});
    w.Add(key, e, SpriteRecords::Make(1, 16, 6, 4, 4, 1, 0, 0, false, 0.75f, 15, -100, true));
    w.Add(key, e, FollowTargetTag{enemy});
}

void EnemyHpSystem::insM44Fx(Writer w, int key, eng::Vec3 pos, eng::Entity enemy) {
    const eng::Entity e = w.Create(key);
    w.Add(key, e, eng::Translation{{pos.x, pos.y, 2.0f}});
    w.Add(key, e, SpriteRecords::Make(1, 16, 6, 4, 4, 1, 0, 0, true, 0.75f, 18, -100, true));
    w.Add(key, e, FollowTargetTag{enemy});
}

void EnemyHpSystem::insM29Fx(Writer w, int key, eng::Entity childTemplate, eng::Vec3 pos) {
    const eng::Entity e = Place(w, key, childTemplate, {pos.x, pos.y, 2.0f});
    if (!e.IsNull()) w.Add(key, e, Lifetime{0.65f});
    if (HeroManager* hero = HeroManager::Instance.Get()) hero->InIceRange(pos);
}

void EnemyHpSystem::insPickle(Writer w, int key, eng::Vec3 pos, int dmg) {
    Spawner* s = Spawner::Instance.Get();
    if (!s) return;
    const eng::Entity e = Place(w, key, s->pickleEntity, {pos.x, pos.y, pos.z - 1});
    if (e.IsNull()) return;
    // The point handed over lies 10 units above the enemy: for one at (3, 2) it is (3, 12).
    w.Add(key, e, PickleTag{0, {pos.x, pos.y + 10, pos.z}, dmg, 0});
}

void EnemyHpSystem::insM50Laser(Writer w, int key, eng::Entity laserTemplate, eng::Vec3 pos, int dmg) {
    const eng::Entity e = Place(w, key, laserTemplate, {pos.x, pos.y, 2.0f});
    if (e.IsNull()) return;
    const eng::Vec3 hero = HeroManager::Instance ? HeroManager::Instance->POS() : eng::Vec3(0, 0, 0);
    // A turret on the hero keeps shooting down.
    const eng::Vec3 d = BattleMath::UnitXY(hero - pos, {0, -1, 0});
    const float s = d.x >= 0 ? 1.0f : -1.0f;
    // c is the unsigned angle from +y, 0 to 180 degrees; the next line makes it a
    // counter-clockwise bearing. A hero due left gives 90, one due right 360 - 90 = 270, both
    // before the constant offset. That offset turns only the picture, as the bullet gets d itself.
    const float c = s * std::atan2(d.x, d.y) * 57.29578f;
    const float angle = (d.x < 0 ? c : 360.0f - c) - 10.0f + 6.2831855f;
    glm::quat q = glm::angleAxis(angle * 0.017453292f, eng::Vec3(0, 0, 1));
    // A position that is not finite would carry through to the rotation, so the identity replaces
    // it; this glm constructor takes w first.
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w))
        q = glm::quat(1, 0, 0, 0);
    w.Add(key, e, Lifetime{5.0f});
    w.Add(key, e, eng::Rotation{q});
    SpriteSheetAnimation_Data a = SpriteRecords::Make(0, 16, 6, 4, 4, 1, 0, 0, false, 0.35f, 24, 0, true);
    a.mQuaternion = q;
    w.Add(key, e, a);
    w.Add(key, e, BulletComponent{90, d, dmg, true});
    w.Add(key, e, BulletEnemyTag{});
}
