/*
 * Throws sword slashes and counts attacks towards a fan. WeaponAttack takes the aim once and hands
 * it to insSword, which picks the pattern and starts one delayed insOneSword routine per slash.
 * The skill works by changing shared state: LaunchSkill lowers attackSkillNum to 1 and sets
 * isSkilling, and SkillFinish puts both back. A repeating call turns the crosshair with the
 * joystick, apart from the attacks.
 */
#include "battle/heroes/Hero9.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/HeroShot.h"
#include "battle/heroes/JoystickDriver.h"
#include "battle/world/FollowEntityTag.h"
#include "core/services/GameDebug.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/EntityManager.h"
#include "engine/input/Joystick.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace {

constexpr int kWeaponId = 109;

// Rotates d by t radians, counter-clockwise for positive t; the length is unchanged.
eng::Vec2 Turn(eng::Vec2 d, float t) {
    return {d.x * std::cos(t) - d.y * std::sin(t), d.x * std::sin(t) + d.y * std::cos(t)};
}

}  // namespace

void Hero9::OnCreate() {
    HeroBase::OnCreate();
    // initHeroMore schedules rotWeapon by this name, so it must be registered by then. The base
    // call above registers the names HeroBase schedules.
    RegisterMethod("rotWeapon", [this] { rotWeapon(); });
}

void Hero9::initHeroMore() {
    crosshair = Owner().ChildByName("Crosshair");
    CallRepeating("rotWeapon", 0, 0.002f);
    if (HeroManager* manager = HeroShot::Manager(); manager && manager->isSkill59) manager->SkillSustainTime += 4;
}

void Hero9::rotWeapon() {
    const eng::Joystick* stick = finger.Get();
    eng::SceneObject* mark = crosshair.Get();
    // A centred stick leaves the crosshair at its last angle.
    if (!stick || !mark || glm::length(stick->Deflection()) < 1e-5f) return;
    mark->GetTransform().SetLocalEulerZ(JoystickDriver::DirectionAngleOf(stick->LastDeflection()) - 180.0f);
}

void Hero9::WeaponAttack() {
    ++attackTimes;
    const eng::Vec2 d = EnemySearch::AimDirection();
    insSword(d, false);
    // With attackSkillNum 5 the fifth attack throws its normal slashes and then the fan. At 1,
    // during the skill, every attack does.
    if (attackTimes >= attackSkillNum) {
        attackTimes = 0;
        GameDebug::LogShowy("hero 9: sword fan");
        insSword(d, true);
    }
}

void Hero9::insSword(eng::Vec2 d, bool fan) {
    if (fan) {
        HeroShot::Sound(78);
        const HeroManager* manager = HeroShot::Manager();
        const int n = manager && manager->isSkill58 ? 8 : 4;
        // Radians from the aim. The first four are symmetric; gear skill 58 adds the last four,
        // which go on turning one way.
        const float turns[] = {-1.5f, -0.75f, 0.75f, 1.5f, -2.25f, -3.0f, -3.75f, -4.5f};
        // Delays grow by 0.1 s per slash, from 0.2 s to 0.5 s for four and 0.9 s for eight. A fan
        // slash has damage factor 1 even during the skill.
        for (int i = 0; i < n; ++i)
            StartRoutine(insOneSword("FX_S_Boss_Bai1", Turn(d, turns[i]), 0.2f + 0.1f * static_cast<float>(i), 1, 1));
        return;
    }
    HeroShot::Sound(58);
    const float dmgPer = isSkilling ? 1.5f : 1.0f;
    if (weaponLv < 6) {
        // Only the middle slash grows with the level: at level 3 its scale is 1.2, which RangeOf
        // turns into a range of 0.55.
        const float scale = 1 + 0.1f * static_cast<float>(weaponLv - 1);
        StartRoutine(insOneSword("FX_S_Boss_Bai1", d, 0, dmgPer, scale));
        StartRoutine(insOneSword("FX_S_Boss_Bai1", Turn(d, 0.4f), 0.2f, dmgPer, 1));
        StartRoutine(insOneSword("FX_S_Boss_Bai1", Turn(d, -0.4f), 0.2f, dmgPer, 1));
        return;
    }
    HeroShot::Sound(77);
    StartRoutine(insOneSword("FX_S_Boss_Bai3", d, 0, dmgPer, 1));
    StartRoutine(insOneSword("FX_S_Boss_Bai3", Turn(d, 0.4f), 0.1f, dmgPer, 1));
    StartRoutine(insOneSword("FX_S_Boss_Bai3", Turn(d, -0.4f), 0.1f, dmgPer, 1));
    // The second wave starts at 0.3 s with 0.8 of the damage: factor 0.8 normally, 1.2 during the
    // skill.
    StartRoutine(insOneSword("FX_S_Boss_Bai4_1", d, 0.3f, 0.8f * dmgPer, 1));
    StartRoutine(insOneSword("FX_S_Boss_Bai4_1", Turn(d, 0.4f), 0.4f, 0.8f * dmgPer, 1));
    StartRoutine(insOneSword("FX_S_Boss_Bai4_1", Turn(d, -0.4f), 0.4f, 0.8f * dmgPer, 1));
}

// The name is taken by value because the routine goes on after insSword has returned, when a
// reference to its temporary string would dangle.
eng::Routine Hero9::insOneSword(std::string fxName, eng::Vec2 d, float delay, float dmgPer, float scale) {
    HeroManager* manager = HeroShot::Manager();
    const HeroBase* proxy = manager ? manager->HeroBaseProxy.Get() : nullptr;
    // Damage is fixed before the delay, while position, weapon level and the skill flag are read
    // after it. A level gained during the wait therefore does not change this slash's damage.
    const int dmg = static_cast<int>(dmgPer * static_cast<float>(proxy ? proxy->WeaponFinalDmg() : WeaponFinalDmg()));
    const float a = std::abs(std::atan2(d.x, d.y)) * 180.0f / 3.14159265f;
    // Degrees from straight up, counter-clockwise: (-1, 0) gives 90 and (1, 0) gives 270.
    const float angle = d.x < 0 ? a : 360.0f - a;
    if (delay > 0) co_await eng::WaitForSeconds(delay);
    // Fetched again because the battle may have ended during the wait.
    manager = HeroShot::Manager();
    if (!manager) co_return;
    const eng::Vec3 at = manager->POS();
    eng::SceneObject* look = eng::Templates::Instantiate("Fx/" + fxName, eng::InstantiateAt{at, 0});
    if (look) {
        look->GetTransform().SetLocalEulerZ(angle);
        look->GetTransform().SetLocalScale({scale, scale, scale});
        eng::SceneObject::Destroy(look, lifeTime);
    }
    WeaponComponent w;
    w.weaponId = kWeaponId;
    w.weaponKind = 888;
    w.weaponLv = weaponLv;
    w.spd = 5;
    w.dmg = dmg;
    w.range = RangeOf(scale);
    w.direction = {d.x, d.y, 0};
    w.isMainWeapon = !isSkilling;
    w.isSkillWeapon = isSkilling;
    w.hitFx = 1;
    eng::EntityManager& em = entityManager();
    const eng::Entity e = HeroShot::Make(em, manager->bulletEmptyEntity, at, w, "hero 9 slash");
    if (e.IsNull()) co_return;
    HeroShot::SetRotationZ(em, e, angle);
    // The same lifeTime as the look above, so picture and hit area vanish together.
    HeroShot::SetLifetime(em, e, lifeTime);
    HeroShot::Link(em, e);
    if (auto follow = em.AddManaged<FollowEntityTag>(e)) follow->TargetSceneObject = look;
}

void Hero9::LaunchSkill() {
    attackTimes = 0;
    attackSkillNum = 1;
    isSkilling = true;
}

void Hero9::SkillFinish() {
    isSkilling = false;
    attackSkillNum = 5;
    attackTimes = 0;
    if (const HeroManager* manager = HeroShot::Manager())
        GameDebug::LogShowy(fmt::format("TotalMana:{}", manager->TotalMana));
}

void Hero9::ChangeWeaponLv(int lv) {
    weaponLv = std::min(lv, 6);
    // Each change shortens the charge by 0.15 s, so 1.0 becomes 0.85. The floor keeps repeated
    // cuts from reaching zero. During the skill TotalMana is left alone.
    if (HeroManager* manager = HeroShot::Manager(); manager && !isSkilling)
        manager->TotalMana = std::max(manager->TotalMana - 0.15f, HeroManager::kShortestCharge);
    else if (isSkilling)
        tempMana -= 0.3f;
    // Tests lv itself rather than the clamped weaponLv, so a call with a higher value does not
    // replay the change animation.
    if (lv == 6)
        if (eng::Skeleton* skeleton = skeletonAni.Get()) {
            // Track 1 plays over the move or idle loop on track 0, which CurrentAnimation reads;
            // the queued empty entry then frees the track.
            skeleton->State().Play(1, "Change", false);
            skeleton->State().QueueEmpty(1);
        }
}

void Hero9::OnMove() {
    // Set before the base call, which compares the running animation with moveName and starts it.
    if (weaponLv == 6) moveName = "Move2";
    HeroBase::OnMove();
}

void Hero9::OnIdle() {
    HeroBase::OnIdle();
    if (weaponLv == 6 && CurrentAnimation() != "Idle2") PlayLooped("Idle2");
}
