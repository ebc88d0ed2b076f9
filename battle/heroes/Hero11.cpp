/*
 * Drives hero 11's bombs and explosions as two pools of scene objects with timers. WeaponAttack
 * takes or adds a bomb entry, OnFrame moves it and on timeout hides it and calls explode, and a
 * later OnFrame makes the explosion's hit and hides its look. Hiding an object is what returns its
 * entry to the pool. Damage is carried by separate entities built from hit(), and walking feeds
 * extra charge through OnMove.
 */
#include "battle/heroes/Hero11.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/HeroShot.h"
#include "battle/world/FollowSceneObjectTag.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <glm/glm.hpp>

namespace {

constexpr int kWeaponId = 111;

// The name a pooled look carries: its template's last path part.
std::string LookName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

// The three values grow evenly up to level 5 and then jump at 6: scale from 1.8 to 2.3, bomb range
// from 0.54 to 0.84, explosion range from 1.596 to 1.896.
float Hero11::ScaleOf(int lv) { return lv >= 6 ? 2.3f : 1 + 0.2f * static_cast<float>(lv - 1); }
float Hero11::BombRange(int lv) { return lv >= 6 ? 0.84f : 0.3f + 0.06f * static_cast<float>(lv - 1); }
float Hero11::ExplosionRange(int lv) { return lv >= 6 ? 1.896f : 0.7f + 0.224f * static_cast<float>(lv - 1); }

void Hero11::initHeroMore() { SkillFx = Owner().ChildByName("SkillFx"); }

void Hero11::OnFirstFrame() {
    if (HeroManager* manager = HeroShot::Manager()) manager->SkillSustainTime = 10;
    // Measuring starts at the hero's own position; from the default origin the first move could
    // count as a step.
    curPos = GetTransform().Position();
}

void Hero11::OnMove() {
    HeroBase::OnMove();
    const eng::Vec3 p = GetTransform().Position();
    // Straight-line distance since the last counted step, so pacing within 0.25 adds nothing. The
    // excess is dropped: a single move of 0.6 counts once.
    if (glm::length(p - curPos) <= unitLength) return;
    curPos = p;
    if (HeroManager* manager = HeroShot::Manager()) manager->AddMana += manager->isSkill54 ? 1.0f : 0.5f;
}

// The pointer goes into the vector and holds only until the pool grows.
MoveWeapon* Hero11::getInListWeapon() {
    for (MoveWeapon& m : AllMoveWeapons)
        if (m.Free()) return &m;
    return nullptr;
}

ExplosionFx* Hero11::getInListException() {
    for (ExplosionFx& x : AllExFxs)
        if (x.Free()) return &x;
    return nullptr;
}

// Takes the Ref by value, so the caller must store the result back in its pool entry.
eng::Ref<eng::SceneObject> Hero11::reuse(eng::Ref<eng::SceneObject> obj, const std::string& look,
                                         const std::string& look6, eng::Vec3 at) {
    // Renaming the object to its template's last path part lets the level 6 check below tell which
    // look it was made from.
    const auto make = [&] {
        const std::string& path = weaponLv == 6 ? look6 : look;
        eng::SceneObject* o = eng::Templates::Instantiate(path, eng::InstantiateAt{at, 0});
        if (o) {
            o->SetName(LookName(path));
            o->GetTransform().SetLocalScale(scaleFx);
        }
        return eng::Ref<eng::SceneObject>(o);
    };
    eng::SceneObject* o = obj.Get();
    // An object waiting for destruction cannot be revived, so it is replaced like a missing one.
    if (o && !o->DestroyPending()) {
        o->GetTransform().SetLocalScale(scaleFx);
        o->GetTransform().SetPosition(at);
        o->SetActive(true);
    } else {
        obj = make();
    }
    // Reaching level 6 swaps an older look the first time its entry comes back.
    if (weaponLv == 6 && obj && obj->Name() == LookName(look)) {
        // A look made at level 6 carries the other name and is kept, so the swap happens once per
        // entry.
        eng::SceneObject::Destroy(obj.Get());
        obj = make();
    }
    return obj;
}

WeaponComponent Hero11::hit(float range) const {
    const HeroManager* manager = HeroShot::Manager();
    const HeroBase* proxy = manager ? manager->HeroBaseProxy.Get() : nullptr;
    WeaponComponent w;
    w.weaponId = kWeaponId;
    w.weaponKind = 999;
    w.weaponLv = weaponLv;
    w.dmg = proxy ? proxy->WeaponFinalDmg() : WeaponFinalDmg();
    w.range = range;
    w.isMainWeapon = true;
    return w;
}

void Hero11::WeaponAttack() {
    HeroShot::Sound(59);
    const float s = ScaleOf(weaponLv);
    scaleFx = {s, s, s};
    // The aim is a unit vector, so the bomb drifts one unit a second away from it and covers 0.7
    // before it explodes.
    const eng::Vec2 m = -EnemySearch::AimDirection();
    const eng::Vec3 at = GetTransform().Position();
    MoveWeapon* entry = getInListWeapon();
    if (!entry) {
        AllMoveWeapons.emplace_back();
        // Taken after emplace_back, which may move the entries and leave older pointers dangling.
        entry = &AllMoveWeapons.back();
    }
    entry->obj = reuse(entry->obj, Fx1, Fx1_1, at);
    entry->moveDir = {m.x, m.y, 0};
    entry->MoveTime = 0.7f;
    eng::EntityManager& em = entityManager();
    if (!entry->entity.IsNull() && em.Exists(entry->entity)) return;  // the bomb keeps its living entity
    HeroManager* manager = HeroShot::Manager();
    eng::SceneObject* o = entry->obj.Get();
    if (!manager || !o) return;
    entry->entity = HeroShot::Make(em, manager->bullet6Entity2, o->GetTransform().Position(), hit(BombRange(weaponLv)),
                                   "hero 11 bomb");
    if (entry->entity.IsNull()) return;
    // Equal to MoveTime, so the damaging entity lasts as long as the drift.
    HeroShot::SetLifetime(em, entry->entity, 0.7f);
    if (auto follow = em.AddManaged<FollowSceneObjectTag>(entry->entity)) follow->TargetSceneObject = o;
}

void Hero11::explode(eng::Vec3 at) {
    ExplosionFx* entry = getInListException();
    if (!entry) {
        AllExFxs.emplace_back();
        entry = &AllExFxs.back();
    }
    entry->obj = reuse(entry->obj, Fx2, Fx2_1, at);
    entry->DesTime = 1;
    entry->AtkTime = 0.5f;
    // A reused entry still has this set from its last hit; without the reset it would never hit
    // again.
    entry->IsAtk = false;
}

void Hero11::OnFrame() {
    HeroBase::OnFrame();
    RefreshSpeedAdd();
    const float dt = eng::Time::Delta();
    // explode() may grow the explosion pool, never the bomb pool: indices stay valid.
    for (MoveWeapon& m : AllMoveWeapons) {
        eng::SceneObject* o = m.obj.Get();
        // Hidden bombs must be skipped: their MoveTime stays at or below zero, so they would
        // explode again on every frame.
        if (!o || o->DestroyPending() || !o->ActiveSelf()) continue;
        o->GetTransform().SetPosition(o->GetTransform().Position() + m.moveDir * dt);
        m.MoveTime -= dt;
        if (m.MoveTime > 0) continue;
        const eng::Vec3 p = o->GetTransform().Position();
        o->SetActive(false);
        explode(p);
    }
    HeroManager* manager = HeroShot::Manager();
    // Runs after the bomb loop, so an explosion started in this frame already loses this frame's
    // time.
    for (ExplosionFx& x : AllExFxs) {
        eng::SceneObject* o = x.obj.Get();
        if (!o || o->DestroyPending()) continue;
        x.DesTime -= dt;
        x.AtkTime -= dt;
        if (x.DesTime <= 0) o->SetActive(false);
        if (x.AtkTime <= 0 && o->ActiveSelf() && !x.IsAtk) {
            // Raised before the manager check: the entry gets one attempt, not one per frame until
            // it is hidden.
            x.IsAtk = true;
            if (!manager) continue;
            WeaponComponent w = hit(ExplosionRange(weaponLv));
            w.desSelfWhenTouch = true;
            HeroShot::Make(entityManager(), manager->bullet6Entity2, o->GetTransform().Position(), w,
                           "hero 11 explosion");
        }
    }
}

void Hero11::LaunchSkill() {
    speepAdd = 2;
    RefreshSpeedAdd();
    if (const HeroManager* manager = HeroShot::Manager(); manager && manager->isSkill55) IsLightnessKill = true;
    if (eng::SceneObject* fx = SkillFx.Get()) fx->SetActive(true);
}

void Hero11::SkillFinish() {
    speepAdd = 1;
    RefreshSpeedAdd();
    // Cleared whether or not gear skill 55 set it, so losing that skill midway cannot leave it on.
    IsLightnessKill = false;
    if (eng::SceneObject* fx = SkillFx.Get()) fx->SetActive(false);
}
