/*
 * Runs hero 10's blasts as routines that wait out the swing before they hit. IsUseEndSkill is the
 * flag they share: it is up while the guard's release plays, and meanwhile neither a charge nor a
 * hit taken starts a new blast. LaunchSkill opens the damage store, and SkillFinish closes it,
 * heals from it and starts the release, which still reads the stored amount.
 */
#include "battle/heroes/Hero10.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroShot.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWeaponId = 110;
constexpr int kReleaseWeaponId = 1010;

}  // namespace

void Hero10::initHeroMore() {
    FxJ_fire = Owner().ChildByName("FxJ_fire");
    FxJ_state = Owner().ChildByName("FxJ_state");
    Tra_insPos = Owner().ChildByName("Tra_insPos");
}

void Hero10::OnFirstFrame() {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    manager->SkillSustainTime = 5;
    // Catches up a hero that starts above level 1: at level 3 the charge time is multiplied by 0.8
    // squared, 0.64.
    if (weaponLv >= 2) manager->TotalMana *= std::pow(0.8f, static_cast<float>(weaponLv - 1));
}

void Hero10::ChangeWeaponLv(int lv) {
    HeroBase::ChangeWeaponLv(lv);
    // One factor per call, whatever `lv` is, so it matches the power in OnFirstFrame only when
    // levels come one at a time.
    if (HeroManager* manager = HeroShot::Manager()) manager->TotalMana *= 0.8f;
}

eng::Vec3 Hero10::StrikePoint() const {
    if (const eng::SceneObject* p = Tra_insPos.Get()) return p->GetTransform().Position();
    return GetTransform().Position();
}

void Hero10::WeaponAttack() {
    if (!IsUseEndSkill) StartRoutine(IEAtk());
}

eng::Routine Hero10::IEAtk() {
    if (IsUseEndSkill) co_await eng::NextFrame();
    if (eng::Skeleton* skeleton = skeletonAni.Get()) {
        skeleton->State().Play(1, "Attack", false);
        skeleton->State().QueueEmpty(1);
    }
    co_await eng::WaitForSeconds(0.5f);
    if (IsUseEndSkill) co_await eng::NextFrame();
    // Manager and strike point are read after the wait, so the blast lands where the hero stands
    // now, not where the swing began.
    HeroManager* manager = HeroShot::Manager();
    if (!manager) co_return;
    const eng::Vec3 at = StrikePoint();
    eng::Templates::Instantiate(weaponLv == 6 ? Fx2 : Fx1, eng::InstantiateAt{at, 0});
    const HeroBase* proxy = manager->HeroBaseProxy.Get();
    WeaponComponent w;
    w.weaponId = kWeaponId;
    w.weaponKind = 999;
    w.weaponLv = weaponLv;
    w.dmg = proxy ? proxy->WeaponFinalDmg() : WeaponFinalDmg();
    w.range = weaponLv == 6 ? 1.5f : 1.0f;
    w.isMainWeapon = true;
    HeroShot::Make(entityManager(), manager->hero4RangeEntity, at, w, "hero 10 blast");
}

void Hero10::beHit() {
    HeroBase::beHit();
    if (IsUseEndSkill) return;
    // The upper bound is excluded: the draw is 0 to 100, and 0 to 30 are the 31 values that
    // counter.
    if (eng::Random::Range(0, 101) <= 30) StartRoutine(IEAtk());
    HeroManager* manager = HeroShot::Manager();
    if (manager && manager->isSkill65)
        if (HeroBase* proxy = manager->HeroBaseProxy.Get()) proxy->AddEnergy();
}

void Hero10::setGuardLooks(bool shown) {
    for (auto* o : {&FxJ_state, &FxJ_fire})
        if (eng::SceneObject* obj = o->Get()) obj->SetActive(shown);
}

void Hero10::LaunchSkill() {
    // Cleared at the start of a guard and not at its end, because the release blasts still need
    // the amount after SkillFinish.
    SaveDmg = 0;
    IsSaveDmg = true;
    isPsrState = true;
    setGuardLooks(true);
}

void Hero10::SkillFinish() {
    IsSaveDmg = false;
    isPsrState = false;
    setGuardLooks(false);
    // The cast drops the fraction: 15 stored heals 22.
    HpAdd(static_cast<int>(static_cast<float>(SaveDmg) * 1.5f));
    StartRoutine(IESkillEndAtk());
}

eng::Routine Hero10::IESkillEndAtk() {
    IsUseEndSkill = true;
    if (eng::Skeleton* skeleton = skeletonAni.Get()) {
        skeleton->State().Play(1, "Skill", false);
        skeleton->State().QueueEmpty(1);
    }
    // Blasts come 0.25, 0.75 and 1.25 s after the start, and the flag drops at 1.75 s. The strike
    // point is read anew for each, so they follow a moving hero.
    co_await eng::WaitForSeconds(0.25f);
    for (int i = 0; i < 3; ++i) {
        if (i > 0) co_await eng::WaitForSeconds(0.5f);
        const eng::Vec3 at = StrikePoint();
        eng::Templates::Instantiate(FxJ, eng::InstantiateAt{at, 0});
        if (HeroManager* manager = HeroShot::Manager()) {
            WeaponComponent w;
            w.weaponId = kReleaseWeaponId;
            w.weaponKind = 999;
            w.weaponLv = weaponLv;
            // Per blast: 40 stored gives 200, so an enemy caught by all three is dealt 600 before
            // any other modifier.
            w.dmg = 5 * SaveDmg;
            w.range = 1.3f;
            w.isSkillWeapon = true;
            HeroShot::Make(entityManager(), manager->hero10RangeEntity, at, w, "hero 10 release");
        }
    }
    co_await eng::WaitForSeconds(0.5f);
    // The loop has no early exit, even without a manager; leaving sooner would keep the flag up
    // and block further attacks.
    IsUseEndSkill = false;
}
