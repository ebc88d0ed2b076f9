/*
 * Runs attacks as staggered routines: each strike shows its effect, then delayEntityDmg makes a
 * short-lived damage area at the same place. The aim is read once per attack, the hero's position
 * anew when each strike's turn comes. The skill drops zones whose effects go into fxList and whose
 * slowing entities are made a frame later. OnFrame measures the hero against fxList, so the hero's
 * bonuses depend on the effects and not on those entities.
 */
#include "battle/heroes/Hero16.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/HeroShot.h"
#include "battle/heroes/JoystickDriver.h"
#include "battle/world/Spawner.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/EntityManager.h"
#include "engine/input/Joystick.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWeaponId = 116;
constexpr float kZoneReach = 3;

eng::Entity EmptyTemplate() {
    const Spawner* spawner = Spawner::Instance.Get();
    return spawner ? spawner->emptyEntity : eng::kNullEntity;
}

// Counter-clockwise: a quarter turn takes (1, 0) to (0, 1).
eng::Vec2 Turn(eng::Vec2 d, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {d.x * c - d.y * s, d.x * s + d.y * c};
}

}  // namespace

void Hero16::OnCreate() {
    HeroBase::OnCreate();
    // CallRepeating in initHeroMore uses this name, so the two strings must match.
    RegisterMethod("rotWeapon", [this] { rotWeapon(); });
}

void Hero16::initHeroMore() {
    HeroManager* manager = HeroShot::Manager();
    if (manager) manager->isSkill76 = manager->isSkill77 = manager->isSkill78 = true;
    crosshair = Owner().ChildByName("Crosshair");
    CallRepeating("rotWeapon", 0, 0.002f);
    if (!manager) return;
    if (manager->isSkill76) manager->CritDmg += 0.5f;
    if (manager->isSkill78) waveNum = 3;
}

void Hero16::rotWeapon() {
    const eng::Joystick* stick = finger.Get();
    eng::SceneObject* mark = crosshair.Get();
    if (!stick || !mark) return;
    const eng::Vec2 v = stick->Deflection();
    // A stick at rest leaves the crosshair at its last angle.
    if (glm::dot(v, v) < 1e-10f) return;
    mark->GetTransform().SetLocalEulerZ(JoystickDriver::DirectionAngleOf(stick->LastDeflection()) - 180.0f);
}

// The absolute value drops the sign of x, so (1, 0) and (-1, 0) both measure 90 from +y; a hero
// with x scale -1 then gets 90, otherwise 270.
float Hero16::Angle(eng::Vec2 v) const {
    const float a = std::abs(std::atan2(v.x, v.y)) * 180.0f / 3.14159265f;
    return Owner().GetTransform().LocalScale().x == -1 ? a : 360.0f - a;
}

void Hero16::WeaponAttack() {
    const eng::Vec2 d = EnemySearch::AimDirection();
    if (weaponLv >= 6) {
        for (int i = 0; i < 4; ++i) StartRoutine(heavyStrike(i, d));
        return;
    }
    for (int i = 0; i < weaponLv; ++i) StartRoutine(strike(i, d));
}

eng::Routine Hero16::strike(int i, eng::Vec2 d) {
    if (i > 0) co_await eng::WaitForSeconds(0.2f * static_cast<float>(i));
    // Even strikes land ahead along d, odd ones behind: level 3 gives ahead, behind, ahead at 0,
    // 0.2 and 0.4 s.
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    const eng::Vec3 at = HeroShot::HeroPos() + eng::Vec3{d.x, d.y, 0} * side;
    if (eng::SceneObject* fx = HeroShot::Effect("FX_Character16_P1", at)) fx->GetTransform().SetLocalEulerZ(Angle(d));
    StartRoutine(delayEntityDmg(at, 0.8f));
}

eng::Routine Hero16::heavyStrike(int i, eng::Vec2 d) {
    if (i > 0) co_await eng::WaitForSeconds(0.2f * static_cast<float>(i));
    const eng::Vec2 t = Turn(d, static_cast<float>(i) * 3.14159265f / 2);
    const eng::Vec3 at = HeroShot::HeroPos() + eng::Vec3{t.x, t.y, 0} * 1.5f;
    HeroShot::Effect("FX_Character16_P2", at);
    // The damage lags further with each strike: the last one shows at 0.6 s, waits 0.3 s more and
    // hurts at 1.0 s, after the delay in delayEntityDmg.
    if (i > 0) co_await eng::WaitForSeconds(0.1f * static_cast<float>(i));
    // Three areas share one spot, each carrying the full weapon damage.
    for (int k = 0; k < 3; ++k) StartRoutine(delayEntityDmg(at, 1.3f));
}

eng::Routine Hero16::delayEntityDmg(eng::Vec3 at, float size) {
    co_await eng::WaitForSeconds(0.1f);
    WeaponComponent w;
    w.weaponId = kWeaponId;
    w.weaponKind = 999;
    w.weaponLv = weaponLv;
    w.dmg = WeaponFinalDmg();
    w.range = size;
    w.isMainWeapon = true;
    eng::EntityManager& em = entityManager();
    HeroShot::SetLifetime(em, HeroShot::Make(em, EmptyTemplate(), at, w, "hero 16 strike"), 0.02f);
}

void Hero16::LaunchSkill() {
    const eng::Vec3 hero = HeroShot::HeroPos();
    for (int i = 0; i < waveNum; ++i) {
        const float r1 = eng::Random::Range(-2.0f, 2.0f);
        const float r2 = eng::Random::Range(-2.0f, 2.0f);
        // A corner of this square is about 2.83 away, inside kZoneReach, so a hero who stands
        // still is within each new zone.
        const eng::Vec3 at{hero.x + r1, hero.y + r2, 0};
        if (eng::SceneObject* fx = HeroShot::Effect("FX_Character16_J1", at)) fxList.emplace_back(fx);
        StartRoutine(zoneEntity(at));
    }
}

eng::Routine Hero16::zoneEntity(eng::Vec3 at) {
    co_await eng::NextFrame();
    WeaponComponent w;
    w.weaponId = 0;  // slows, never hurts
    w.weaponKind = 999;
    w.weaponLv = weaponLv;
    w.range = 3;
    w.isSlowdownWeapon = true;
    eng::EntityManager& em = entityManager();
    const eng::Entity e = HeroShot::Make(em, EmptyTemplate(), at, w, "hero 16 zone");
    HeroShot::SetLifetime(em, e, 10);
    HeroShot::Link(em, e);
}

// fxList is left as it is: zones go on helping the hero after the skill ends, until their effects
// are gone.
void Hero16::SkillFinish() {
    PlayLooped("Move");
    if (HeroManager* manager = HeroShot::Manager()) manager->FireSwitch = true;
}

void Hero16::OnFrame() {
    HeroBase::OnFrame();
    isInRange = false;
    // Dead effects go first because the loop below uses each Ref without testing it.
    std::erase_if(fxList, [](const eng::Ref<eng::SceneObject>& r) {
        const eng::SceneObject* o = r.Get();
        return !o || o->DestroyPending();
    });
    const eng::Vec3 hero = HeroShot::HeroPos();
    for (const eng::Ref<eng::SceneObject>& r : fxList) {
        const eng::Vec3 p = r->GetTransform().Position();
        if (glm::length(eng::Vec2{p.x - hero.x, p.y - hero.y}) < kZoneReach) {
            isInRange = true;
            break;
        }
    }
    HeroManager* manager = HeroShot::Manager();
    if (isInRange) {
        SpeedMoveUp(1.5f, 0.02f);
        addHpCD -= eng::Time::Delta();
        if (manager && manager->isSkill77) StartRoutine(AddTempDmg(0.2f, 0.02f));
    }
    // The countdown runs only inside a zone and keeps its rest between visits: 0.4 s now and 0.6 s
    // later together make one heal. The amount is cut to a whole number, so a maxHp of 250 gives 2
    // and one below 100 gives 0.
    if (addHpCD <= 0) {
        if (manager) manager->AddHp(static_cast<int>(static_cast<float>(maxHp) * 0.01f));
        addHpCD = 1;
    }
}

void Hero16::OnIdle() {
    HeroBase::OnIdle();
    if (weaponLv == 6 && CurrentAnimation() != "Idle2") PlayLooped("Idle2");
}

void Hero16::OnMove() {
    if (weaponLv == 6) moveName = "Move2";
    HeroBase::OnMove();
}
