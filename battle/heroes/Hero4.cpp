/*
 * Drives a melee hero in two steps: WeaponAttack shows the swing and its effect, and Atk, called
 * by name 0.25 s later, creates the entity that deals the blow. AtkCount and Angel carry state
 * from the first step to the second. The skill runs as a routine that calls SkillAtk in pulses,
 * with FireSwitch off from LaunchSkill until SkillFinish. Body animations for both play once on
 * track 1, over the walk. A repeating call keeps the crosshair turned to the stick.
 */
#include "battle/heroes/Hero4.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/HeroShot.h"
#include "battle/heroes/JoystickDriver.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/EntityManager.h"
#include "engine/input/Joystick.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace {

constexpr int kWeaponId = 104;

void PlayOver(eng::Skeleton* skeleton, const char* name) {
    if (!skeleton) return;
    skeleton->State().Play(1, name, false);
    skeleton->State().QueueEmpty(1, 0);  // the walk on track 0 shows again
}

}  // namespace

void Hero4::OnCreate() {
    HeroBase::OnCreate();
    // CallRepeating and CallLater reach these methods by name, so the strings must match the ones
    // used below.
    RegisterMethod("rotWeapon", [this] { rotWeapon(); });
    RegisterMethod("Atk", [this] { Atk(); });
}

void Hero4::OnFirstFrame() {
    if (HeroManager* manager = HeroShot::Manager()) manager->SkillSustainTime = 5;
    crosshair = Owner().ChildByName("Crosshair");
    CallRepeating("rotWeapon", 0, 0.002f);
}

float Hero4::stickAngle() const {
    const eng::Joystick* stick = finger.Get();
    return JoystickDriver::DirectionAngleOf(stick ? stick->LastDeflection() : eng::Vec2{0, 0});
}

void Hero4::rotWeapon() {
    const eng::Joystick* stick = finger.Get();
    eng::SceneObject* mark = crosshair.Get();
    // A deflection near zero has no direction, so the crosshair keeps its last angle.
    if (!stick || !mark || glm::length(stick->LastDeflection()) < 1e-5f) return;
    mark->GetTransform().SetLocalEulerZ(stickAngle() - 180.0f);
}

eng::SceneObject* Hero4::showCopy(const std::string& path) {
    eng::SceneObject* copy = eng::Templates::Instantiate(path, &Owner());
    if (copy) {
        copy->GetTransform().SetLocalPosition({0, 0, 0});
        copy->SetActive(true);
    }
    return copy;
}

void Hero4::hideFx() {
    // Hides fx1 to fx3 themselves: templates, never shown. The copies made
    // from them play on and end themselves, whatever starts meanwhile.
}

void Hero4::WeaponAttack() {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    PlayOver(skeletonAni.Get(), "Attack");
    hideFx();
    const std::string* fx = &fx1;
    // AtkCount is raised after this test and read again in Atk(). Counting from 0 with skill 48,
    // three strikes see 0, 1 and 2 here, so the third gets fx4.
    if (manager->isSkill48 && AtkCount > 1) {
        HeroShot::Sound(70);
        fx = &fx4;
    } else {
        HeroShot::Sound(65);
        if (weaponLv == 6) fx = &fx2;
    }
    eng::SceneObject* copy = showCopy(*fx);
    ++AtkCount;
    Angel = weaponLv == 6 ? 180.0f : 120.0f;
    if (copy) {
        copy->GetTransform().SetLocalEulerZ(stickAngle() + 45.0f);
        // Level 6 gives a scale of 1 + 5 x 0.17 = 1.85 and a StrikeRange of 1.25 + 0.85 = 2.1.
        // Both grow by 0.17 a level; change them together, or the picture and the reach drift
        // apart.
        copy->GetTransform().SetLocalScale(eng::Vec3{StrikeScale(weaponLv)});
    }
    CallLater("Atk", 0.25f);
}

void Hero4::Atk() {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    // Aim and position are read when the blow lands, not when the swing began, so a hero who moved
    // in between strikes from the new place.
    const eng::Vec2 dir = EnemySearch::AimDirection();
    WeaponComponent w;
    w.weaponId = kWeaponId;
    w.weaponKind = 999;
    w.weaponLv = weaponLv;
    w.dmg = WeaponFinalDmg();
    w.range = StrikeRange(weaponLv);
    w.IsFanAtk = true;
    w.FanAngle = Angel;
    w.Nor = dir;
    w.isMainWeapon = true;
    w.repelFx = true;
    w.repelPower = 20;
    eng::EntityManager& em = entityManager();
    HeroShot::Make(em, manager->hero4RangeEntity, GetTransform().LocalPosition(), w, "hero 4");
    // The third strike arrives with a count of 3 and queues a second blow. The reset has to come
    // with it: the repeated call then finds a low count and does not queue itself again.
    if (manager->isSkill48 && AtkCount > 2) {
        AtkCount = 0;
        CallLater("Atk", 0.1f);
    }
}

void Hero4::ChangeWeaponLv(int lv) {
    weaponLv = std::min(lv, 6);
    // The test uses the lv passed in, not the capped one. Levels up to 5 shorten the charge by a
    // tenth, for example 2.0 to 1.8; from 6 on it stays as it is.
    if (lv <= 5)
        if (HeroManager* manager = HeroShot::Manager()) manager->TotalMana = manager->TotalMana - 0.1f * manager->TotalMana;
}

void Hero4::LaunchSkill() {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    HeroShot::LoopSound(71, manager->SkillSustainTime);
    PlayOver(skeletonAni.Get(), "Skill");
    if (eng::SceneObject* copy = showCopy(fx3)) {
        if (eng::SceneObject* ring = copy->Child(0)) {
            skillFxRan = ring->GetTransform().LocalScale();
            // At level 6 with skill 49 this is 1 + 0.5 + 0.85 = 2.35. It multiplies the scale of a
            // fresh copy, so the growth does not build up from one skill to the next.
            const float k = 1 + (manager->isSkill49 ? 0.5f : 0.0f) + 0.17f * static_cast<float>(weaponLv - 1);
            ring->GetTransform().SetLocalScale(skillFxRan * k);
        }
    }
    manager->FireSwitch = false;
    StartRoutine(IESkill(5));
}

eng::Routine Hero4::IESkill(float time) {
    co_await eng::WaitForSeconds(0.1f);
    SkillAtk();
    // One pulse is done and 4.5 s remain. Taking 0.1 away 45 times in float leaves a tiny positive
    // rest, so the loop runs 46 times, which makes 47 pulses; another step or start value can
    // shift that count by one.
    time -= 0.5f;
    while (time > 0) {
        co_await eng::WaitForSeconds(0.1f);
        SkillAtk();
        time -= 0.1f;
    }
}

void Hero4::SkillAtk() {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    WeaponComponent w;
    w.weaponId = 0;
    w.weaponKind = 999;
    w.weaponLv = weaponLv;
    // A fifth of a normal strike, cut to a whole number: 37 gives 7, and anything from 1 to 4
    // gives 0.
    w.dmg = static_cast<int>(0.2f * static_cast<float>(WeaponFinalDmg()));
    w.range = 1 + 0.17f * static_cast<float>(weaponLv - 1) + (manager->isSkill49 ? 0.1f : 0.0f);
    w.isMainWeapon = true;
    w.isSkillWeapon = true;
    w.repelFx = true;
    w.repelPower = 20;
    eng::EntityManager& em = entityManager();
    HeroShot::Make(em, manager->hero4RangeEntity, GetTransform().LocalPosition() + eng::Vec3{0, 0.4f, 0}, w,
                   "hero 4 whirlwind");
}

void Hero4::SkillFinish() {
    hideFx();
    PlayLooped("Move");
    isUseSkill = false;
    if (HeroManager* manager = HeroShot::Manager()) manager->FireSwitch = true;
}

void Hero4::OnIdle() {
    if (!isUseSkill) HeroBase::OnIdle();
}

void Hero4::OnMove() {
    if (!isUseSkill) HeroBase::OnMove();
}
