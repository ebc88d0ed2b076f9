/*
 * Turns an attack into delayed shot routines, each of which looks for its own target, aims from
 * the muzzle and hands a filled WeaponComponent to bullet(), where the damage entity and its trail
 * are made. The skill is a flag, skillLaunch: it relabels the shots and lets InsBomb start a
 * burst, which goes through the same bullet(). Without a HeroManager no bullet is made.
 */
#include "battle/heroes/Hero14.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/HeroShot.h"
#include "battle/world/TemplateTag.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <glm/glm.hpp>

#include <cmath>

namespace {

constexpr int kWeaponId = 114;
constexpr float kTrailLife = 2;

// Degrees from +y to d, counter-clockwise, in [0, 360).
float TurnOf(eng::Vec2 d) {
    // With x negated the angle grows counter-clockwise from +y: (0, 1) gives 0, (-1, 0) gives 90,
    // and (1, 0) gives -90, lifted to 270 below.
    float a = glm::degrees(std::atan2(-d.x, d.y));
    if (a < 0) a += 360;
    return a;
}

}  // namespace

void Hero14::OnCreate() {
    HeroBase::OnCreate();
    if (eng::SceneObject* gun = Owner().ChildByName("Gun")) firePosTrans = gun->ChildByName("FirePos");
}

void Hero14::initHeroMore() {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    manager->SkillSustainTime = 15;
    if (manager->isSkill62) manager->Crit += 10;
    if (manager->isSkill63) curHit = 40;
    if (manager->isSkill64) skillBulletNum = 8;
}

void Hero14::ChangeWeaponLv(int lv) {
    HeroBase::ChangeWeaponLv(lv);
    fireNum = lv;
    if (weaponLv == 6) {
        fireNum = 1;
        if (HeroManager* manager = HeroShot::Manager()) manager->TotalMana = 0.12f;
    }
}

eng::Vec3 Hero14::MuzzlePos() const {
    if (const eng::SceneObject* m = firePosTrans.Get()) return m->GetTransform().Position();
    return GetTransform().Position();
}

void Hero14::WeaponAttack() {
    // At level 3 the shots leave 0, 0.15 and 0.3 s after the attack.
    for (int i = 0; i < fireNum; ++i) StartRoutine(shot(0.15f * static_cast<float>(i)));
}

eng::Entity Hero14::bullet(eng::Vec3 at, eng::Vec2 d, float degrees, const WeaponComponent& base, const char* trail) {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return eng::kNullEntity;
    // The shared identity is stamped on a copy; base brings the speed, damage and flags by which
    // main and burst bullets differ.
    WeaponComponent w = base;
    w.weaponId = kWeaponId;
    w.weaponKind = 888;
    w.weaponLv = weaponLv;
    w.range = 0.3f;
    w.direction = {d.x, d.y, 0};
    eng::EntityManager& em = entityManager();
    const eng::Entity e = HeroShot::Make(em, manager->bullet14Entity, at, w, "hero 14 bullet");
    if (e.IsNull()) return e;
    HeroShot::SetRotationZ(em, e, degrees);
    eng::SceneObject* look = eng::Templates::Instantiate(trail, eng::InstantiateAt{at, 0});
    if (look) {
        look->GetTransform().SetLocalEulerZ(degrees);
        eng::SceneObject::Destroy(look, kTrailLife);
    }
    HeroShot::Link(em, e, look);
    if (auto tag = em.AddManaged<TemplateTag>(e)) tag->template_ = look;
    return e;
}

eng::Routine Hero14::shot(float delay) {
    if (delay > 0) co_await eng::WaitForSeconds(delay);
    HeroShot::Sound(81);
    targetEntity = eng::kNullEntity;
    const eng::Vec3 hero = GetTransform().Position();
    const EnemySearch::Found f = EnemySearch::Nearest(entityManager(), {hero.x, hero.y}, checkDist, true);
    if (!f.Ok()) co_return;
    targetEntity = f.entity;
    targetEntityPos = f.pos;
    const eng::Vec3 from = MuzzlePos();
    eng::Vec2 d = targetEntityPos - eng::Vec2{from.x, from.y};
    const float len = glm::length(d);
    // A target exactly on the muzzle has no direction; straight up stands in and avoids dividing
    // by zero.
    d = len > 0 ? d / len : eng::Vec2{0, 1};
    WeaponComponent w;
    w.spd = bulletSpd;
    const int dmg = WeaponFinalDmg();
    // The 0.7 factor is cut to a whole number, so 25 becomes 17.
    w.dmg = weaponLv == 6 ? static_cast<int>(lvMaxPara * static_cast<float>(dmg)) : dmg;
    w.desSelfWhenTouch = true;
    w.carrier = true;
    // skillLaunch is read after the delay, so a volley begun before the skill can finish with
    // skill shots.
    w.isMainWeapon = !skillLaunch;
    w.isSkillWeapon = skillLaunch;
    w.IsFxToEntityDes = true;
    bullet(from, d, TurnOf(d), w, weaponLv == 6 ? "Fx/FX_Character14_Trail2" : "Fx/FX_Character14_Trail");
}

void Hero14::InsBomb(eng::Vec3 pos) {
    // The roll passes at or below curHit: with 20, a roll of 20 still bursts.
    if (!skillLaunch || !(static_cast<float>(eng::Random::Range(0, 100)) <= curHit)) return;
    StartRoutine(burst(pos));
}

eng::Routine Hero14::burst(eng::Vec3 at) {
    co_await eng::NextFrame();
    // The first four angles are the diagonals; a count of 8 adds the axes, and the array size caps
    // a larger count.
    for (int k = 0; k < skillBulletNum && k < static_cast<int>(bulletAngles.size()); ++k) {
        const float a = bulletAngles[static_cast<size_t>(k)];
        const float r = glm::radians(a);
        WeaponComponent w;
        w.spd = 6;
        w.dmg = WeaponFinalDmg();  // full at every level; pierces, never bursts again
        bullet(at, {-std::sin(r), std::cos(r)}, a, w, "Fx/FX_Character14_Trail2");
    }
}

void Hero14::LaunchSkill() {
    HeroShot::Sound(82);
    skillLaunch = true;
}

void Hero14::SkillFinish() { skillLaunch = false; }
