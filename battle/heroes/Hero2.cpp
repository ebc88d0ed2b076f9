/*
 * Fires spreads of bullets and runs a transformation skill. Both attack forms take an aim from
 * EnemySearch, turn it and pass it to shoot, which builds the bullet entity and its trail. The
 * skill sets isChanging, hides the gun and switches flags on HeroManager, and SkillFinish has to
 * run to undo this. While isChanging is set, movement goes to checkSkillWeapon and idling does
 * nothing. Child objects are looked up on the first frame and held as Refs, which are checked
 * before use.
 */
#include "battle/heroes/Hero2.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/HeroShot.h"
#include "battle/heroes/JoystickDriver.h"
#include "battle/world/BulletComponent.h"
#include "core/player/GlabolData.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/EntityManager.h"
#include "engine/input/Joystick.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace {

constexpr int kWeaponId = 102;

// Turns `d` counter-clockwise by `rad`. `d` must not be zero, because normalising a zero vector
// gives no usable direction.
eng::Vec2 Turned(eng::Vec2 d, float rad) {
    const float c = std::cos(rad);
    const float s = std::sin(rad);
    return glm::normalize(eng::Vec2{d.x * c - d.y * s, d.x * s + d.y * c});
}

void Show(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (eng::SceneObject* g = o.Get()) g->SetActive(on);
}

}  // namespace

void Hero2::OnCreate() {
    HeroBase::OnCreate();
    RegisterMethod("rotWeapon", [this] { rotWeapon(); });
    RegisterMethod("hideFx", [this] { hideFx(); });
}

void Hero2::OnFirstFrame() {
    eng::SceneObject& root = Owner();
    weaponTrans = root.ChildByName("Weapon");
    // InsPoint is sought under the weapon and FireFx under InsPoint, so the order matters and a
    // missing parent leaves the later Refs empty.
    if (eng::SceneObject* weapon = weaponTrans.Get()) insPointTrans = weapon->ChildByName("InsPoint");
    if (eng::SceneObject* muzzle = insPointTrans.Get()) fireFxGO = muzzle->ChildByName("FireFx");
    fx1 = root.ChildByName("FX_Hero2_1");
    fx2 = root.ChildByName("FX_Hero2_2_Trail");
    if (eng::SceneObject* h = root.FindChild("FX_Hero2_1/FX_Character2_H")) fx3 = h->GetComp<eng::ParticleSystem>();
    CallRepeating("rotWeapon", 0, 0.002f);
}

float Hero2::WeaponRot() const {
    const eng::SceneObject* weapon = weaponTrans.Get();
    return weapon ? weapon->GetTransform().LocalEulerZ() : 0.0f;
}

void Hero2::initHeroMore() {
    if (HeroManager* manager = HeroShot::Manager(); manager && manager->isSkill37) manager->Crit += 10;
}

void Hero2::refreshSpd() {
    HeroBase::refreshSpd();
    // The boost is half of oriSpd, added after the base call. spdUp must be set before refreshSpd
    // is called, as LaunchSkill and SkillFinish do, or the change has no effect yet.
    if (spdUp) spd += 0.5f * oriSpd;
}

void Hero2::rotWeapon() {
    const eng::Joystick* stick = finger.Get();
    eng::SceneObject* weapon = weaponTrans.Get();
    // A deflection near zero gives no direction, so the weapon keeps its last angle.
    if (!stick || !weapon || glm::length(stick->LastDeflection()) < 1e-5f) return;
    weapon->GetTransform().SetLocalEulerZ(JoystickDriver::DirectionAngleOf(stick->LastDeflection()) + 90.0f);
}

float Hero2::Angle(eng::Vec2 v) const {
    const float s = v.x >= 0 ? 1.0f : -1.0f;
    // The sign factor makes this the unsigned angle from straight up, 0 to 180, so (1, 0) and (-1,
    // 0) both give 90. The side comes from the owner's scale instead: the result is 90 when its x
    // is exactly -1, otherwise 270.
    const float a = s * std::atan2(v.x, v.y) * 57.29578f;
    return Owner().GetTransform().LocalScale().x == -1 ? a : 360.0f - a;
}

void Hero2::hideFx() { Show(fireFxGO, false); }

void Hero2::shoot(eng::Vec2 d, float spd_, int dmg, bool playFx, float trailLife) {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    eng::EntityManager& em = entityManager();
    const eng::SceneObject* muzzle = insPointTrans.Get();
    const eng::Vec3 at = muzzle ? muzzle->GetTransform().Position() : HeroShot::HeroPos();
    const float scale = static_cast<float>(GlabolData::BulletScale);
    WeaponComponent w;
    w.weaponId = kWeaponId;
    w.weaponKind = 2;
    w.weaponLv = weaponLv;
    w.dmg = dmg;
    // BulletScale widens the hit and the picture together: a value of 5 gives range 0.3 here and
    // scale 0.15 below.
    w.range = 0.2f + 0.02f * scale;
    w.desSelfWhenTouch = true;
    w.isMainWeapon = true;
    w.willPlayFx = playFx;
    const eng::Entity e = HeroShot::Make(em, manager->bullet2Entity, at, w, "hero 2");
    if (e.IsNull()) return;
    const float angle = Angle(d);
    HeroShot::SetRotationZ(em, e, angle);
    em.Add(e, BulletComponent{spd_, eng::Vec3{d.x, d.y, 0}, 0, false});
    em.Add(e, eng::Scale{eng::Vec3{0.1f + 0.01f * scale}});
    eng::SceneObject* trail = eng::Templates::Instantiate("Fx/Fx_Trail", eng::InstantiateAt{{0, 0, 0}, 0});
    if (trail) {
        trail->GetTransform().SetLocalEulerZ(angle);
        eng::SceneObject::Destroy(trail, trailLife);
    }
    HeroShot::Link(em, e, trail);
}

int Hero2::StreamDmg(int lv, int dph_, int weaponBase) {
    // The cast drops the fraction: level 6, dph_ 10 and weaponBase 21 give 6 x 31 x 0.2 = 37.2, so
    // 37.
    return static_cast<int>(static_cast<float>(lv) * static_cast<float>(dph_ + weaponBase) * 0.2f);
}

void Hero2::WeaponAttack() {
    if (weaponLv >= 6) {
        weaponAttackMaxLv();
        return;
    }
    HeroShot::Sound(27);
    // A hide still waiting from the previous attack would cut the new flash short.
    CancelCalls("hideFx");
    Show(fireFxGO, true);
    const int n = weaponLv + 2;
    const eng::Vec2 aim = EnemySearch::AimDirection();
    const float spd_ = 250.0f + 7.0f * static_cast<float>(GlabolData::BulletSpdPlus);
    // Steps are 0.2 rad: level 1 fires three bullets at -0.2, 0 and 0.2, while level 2 fires four
    // from -0.4 to 0.2, one more on the negative side.
    for (int j = -(n / 2), k = 0; k < n; ++j, ++k)
        shoot(Turned(aim, static_cast<float>(j) * 0.2f), spd_, WeaponFinalDmg(), true, 4);
    CallLater("hideFx", 0.25f);
}

void Hero2::weaponAttackMaxLv() {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    // One-time switch to the stream: the shortest charge, the muzzle flash and the looped sound.
    // maxInit keeps later shots from starting the sound again.
    if (!maxInit) {
        manager->TotalMana = HeroManager::kShortestCharge;
        Show(fireFxGO, true);
        maxInit = true;
        HeroShot::LoopSound(67, 999);
    }
    const int base = manager->Weapon ? manager->Weapon->dmgBase : 0;
    const eng::Vec2 d = Turned(EnemySearch::AimDirection(), eng::Random::Range(-0.2f, 0.2f));
    shoot(d, 280.0f + 7.0f * static_cast<float>(GlabolData::BulletSpdPlus), StreamDmg(weaponLv, dph, base), false,
          1.5f);
}

void Hero2::LaunchSkill() {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    HeroShot::LoopSound(68, manager->SkillSustainTime);
    spdUp = true;
    refreshSpd();
    Show(fx1, true);
    Show(fx2, true);
    isChanging = true;
    eng::Skeleton* skeleton = skeletonAni.Get();
    if (manager->isSkill38) {
        if (skeleton) skeleton->State().Play(0, "Skill2", true);
        // isSkill39 counts only together with isSkill38; alone it changes nothing here.
        if (manager->isSkill39) {
            manager->InvincibleSwitch = true;
            if (eng::ParticleSystem* p = fx3.Get()) {
                p->Owner().SetActive(true);
                p->Play();
            }
        }
    } else if (skeleton) {
        skeleton->State().Play(0, "Skill1", true);
    }
    manager->TankSwitch = true;
    Show(weaponTrans, false);
}

void Hero2::SkillFinish() {
    spdUp = false;
    refreshSpd();
    Show(fx1, false);
    Show(fx2, false);
    if (eng::ParticleSystem* p = fx3.Get()) p->Owner().SetActive(false);
    PlayLooped("Move");
    if (HeroManager* manager = HeroShot::Manager()) {
        manager->FireSwitch = true;
        manager->TankSwitch = false;
        // Cleared without asking the gear flags, so a switch set by LaunchSkill does not outlast
        // the skill.
        manager->InvincibleSwitch = false;
    }
    isChanging = false;
    Show(weaponTrans, true);
}

void Hero2::OnIdle() {
    if (!isChanging) HeroBase::OnIdle();
}

void Hero2::OnMove() {
    if (isChanging)
        checkSkillWeapon();
    else
        HeroBase::OnMove();
}
