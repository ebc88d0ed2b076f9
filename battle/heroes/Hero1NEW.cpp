/*
 * Turns one charge into a timed burst of shots. WeaponAttack stores the nearest enemy's position
 * and starts a routine per shot, each sleeping for its own delay; a closing shot either restarts
 * the charge or starts beams, which restart it later. Shots and beams read the stored
 * targetEntityPos, so the burst aims at where the enemy was found, not at where it goes. The
 * charge stays paused from manaSwitch = false until SwitchMpUp is called.
 */
#include "battle/heroes/Hero1NEW.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/HeroShot.h"
#include "battle/world/FollowSceneObjectTag.h"
#include "battle/world/Spawner.h"
#include "core/services/GameDebug.h"
#include "engine/ecs/EntityManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <string>

namespace {

constexpr int kWeaponId = 101;

eng::ParticleSystem* ParticleOn(eng::SceneObject* parent, std::string_view child) {
    eng::SceneObject* o = parent ? parent->ChildByName(child) : nullptr;
    return o ? o->GetComp<eng::ParticleSystem>() : nullptr;
}

eng::Entity EmptyTemplate() {
    const Spawner* spawner = Spawner::Instance.Get();
    return spawner ? spawner->emptyEntity : eng::kNullEntity;
}

}  // namespace

void Hero1NEW::initHeroMore() {
    eng::SceneObject& root = Owner();
    transA = root.ChildByName("A");
    transB = root.ChildByName("B");
    // ParticleOn accepts a null parent, so a missing gun or ray leaves its Refs empty, and the
    // code that plays or turns them checks for that.
    particleA = ParticleOn(transA.Get(), "PA");
    particleB = ParticleOn(transB.Get(), "PB");
    transL = root.ChildByName("L");
    transR = root.ChildByName("R");
    for (int i = 0; i < 3; ++i) {
        leftRayFxs[std::size_t(i)] = ParticleOn(transL.Get(), std::to_string(i));
        rightRayFxs[std::size_t(i)] = ParticleOn(transR.Get(), std::to_string(i));
    }
}

void Hero1NEW::WeaponAttack() {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    const eng::Vec3 from = HeroShot::HeroPos();
    const EnemySearch::Found target = EnemySearch::Nearest(entityManager(), {from.x, from.y}, EnemySearch::kNone, true);
    // Leaving here happens before manaSwitch is touched, so an attack without a target does not
    // pause the charge.
    if (!target.Ok()) return;
    targetEntity = target.entity;
    targetEntityPos = target.pos;
    const int n = ShotCount(weaponLv);
    for (int i = 0; i < n; ++i) {
        const bool even = i % 2 == 0;
        // At level 3 there are 6 shots and only i = 5 is last. At level 6 both i = 10 and i = 11
        // are, one for each gun, so each gun starts its own pair of beams.
        const bool last = i == 10 || i == 11 || i + 1 == 2 * weaponLv;
        StartRoutine(shot(even ? transA : transB, even, static_cast<float>(i) * 0.2f, last, n));
    }
    manager->manaSwitch = false;
}

eng::Routine Hero1NEW::shot(eng::Ref<eng::SceneObject> muzzle, bool even, float delay, bool last, int n) {
    co_await eng::WaitForSeconds(delay);
    if (eng::ParticleSystem* p = (even ? particleA : particleB).Get()) p->Play();
    // The particle leads the shot by 0.32 s, and the gun's position is read after the wait so that
    // the trail starts where the gun is then. With i = 3 gun B flashes at 0.6 s and fires at 0.92
    // s.
    co_await eng::WaitForSeconds(0.32f);
    const eng::SceneObject* gun = muzzle.Get();
    const eng::Vec3 at = gun ? gun->GetTransform().Position() : HeroShot::HeroPos();
    if (eng::SceneObject* trail = eng::Templates::Instantiate("Fx/FX_Character1_P1_Trail", eng::InstantiateAt{at, 0})) {
        eng::Transform& t = trail->GetTransform();
        t.SetUp(eng::Vec3{targetEntityPos.x - at.x, targetEntityPos.y - at.y, 0});
        // The far end point only gives the direction: at 8 units a second the trail covers about 8
        // units before it is destroyed after 1 s, the same lifetime the damage entity gets.
        eng::TransformTweens::Move(t, at + t.Up() * 999.0f, 8)->BySpeed().Eased(eng::Ease::Linear);
        eng::SceneObject::Destroy(trail, 1);

        eng::EntityManager& em = entityManager();
        WeaponComponent w;
        w.weaponId = kWeaponId;
        w.weaponKind = 888;
        w.weaponLv = weaponLv;
        w.dmg = WeaponFinalDmg();
        w.range = 0.25f;
        w.isMainWeapon = true;
        const eng::Entity e = HeroShot::Make(em, EmptyTemplate(), at, w, "hero 1 gun");
        if (!e.IsNull()) {
            HeroShot::SetLifetime(em, e, 1);
            if (auto follow = em.AddManaged<FollowSceneObjectTag>(e)) follow->TargetSceneObject = trail;
            HeroShot::SetRotationZ(em, e, t.EulerZ());
            HeroShot::Link(em, e);
        }
    }
    GameDebug::LogShowy(std::string("isLast:") + (last ? "True" : "False"), LogKind::Fight);
    if (!last) co_return;
    if (n <= 10) {
        if (HeroManager* manager = HeroShot::Manager()) manager->SwitchMpUp();
    } else {
        StartRoutine(beam(muzzle, false));
        // The shot with i = 11 fires at 2.52 s, its beams appear at 2.84 s and SwitchMpUp follows
        // at 4.84 s. Only one beam of the pair is marked final, so a pair makes that call once.
        StartRoutine(beam(muzzle, true));
    }
}

eng::Routine Hero1NEW::beam(eng::Ref<eng::SceneObject> muzzle, bool final) {
    co_await eng::WaitForSeconds(0.32f);
    if (eng::SceneObject* gun = muzzle.Get()) {
        if (eng::SceneObject* ray = eng::Templates::Instantiate("Fx/FX_Character1_J0", gun)) {
            eng::Transform& t = ray->GetTransform();
            t.SetLocalPosition({0, 0, 0});
            const eng::Vec3 p = t.Position();
            t.SetUp(eng::Vec3{targetEntityPos.x - p.x, targetEntityPos.y - p.y, 0});
            StartRoutine(beamDamage(ray));
        }
    }
    // This stands outside the gun check, so the charge restarts even when no beam could be made.
    co_await eng::WaitForSeconds(2);
    if (final)
        if (HeroManager* manager = HeroShot::Manager()) manager->SwitchMpUp();
}

eng::Routine Hero1NEW::beamDamage(eng::Ref<eng::SceneObject> beamObject) {
    for (;;) {
        co_await eng::WaitForSeconds(0.05f);
        const eng::SceneObject* ray = beamObject.Get();
        if (!ray || ray->DestroyPending()) co_return;
        const eng::Transform& t = ray->GetTransform();
        const float z = glm::radians(t.EulerZ());
        eng::EntityManager& em = entityManager();
        WeaponComponent w;
        w.weaponId = kWeaponId;
        w.weaponKind = 888;
        w.weaponLv = weaponLv;
        w.spd = 17;
        w.dmg = WeaponFinalDmg();
        w.range = 0.2f;
        // The up vector turned by z: 0 degrees gives (0, 1) and 90 gives (-1, 0).
        w.direction = {-std::sin(z), std::cos(z), 0};
        w.isMainWeapon = true;
        const eng::Entity e = HeroShot::Make(em, EmptyTemplate(), t.Position(), w, "hero 1 beam");
        HeroShot::SetRotationZ(em, e, t.EulerZ());
        // Pulses come every 0.05 s and last 0.3 s, so about six of one beam exist at once.
        HeroShot::SetLifetime(em, e, 0.3f);
        HeroShot::Link(em, e);
    }
}

void Hero1NEW::LaunchSkill() {
    // Each right ray takes the negated angle of its left partner, so the two sides mirror each
    // other: 70 and -70 for the first pair.
    static constexpr float kLeft[3] = {70, 80, 100};
    for (int i = 0; i < 3; ++i) {
        if (eng::ParticleSystem* p = leftRayFxs[std::size_t(i)].Get()) p->Owner().GetTransform().SetLocalEulerZ(kLeft[i]);
        if (eng::ParticleSystem* p = rightRayFxs[std::size_t(i)].Get())
            p->Owner().GetTransform().SetLocalEulerZ(-kLeft[i]);
    }
}
