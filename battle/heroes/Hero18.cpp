/*
 * Fires waves and runs a decoy skill as two chains of timed callbacks. On the weapon side, a
 * volley creates effect objects and hands each to flyWave, which attaches a damage entity, moves
 * the object and, at the end of a main wave's flight, calls split to send follow-ups through the
 * same function. On the skill side, the end of the animation starts a rising orb, its arrival
 * places the standing one, and a call by name sets off the burst. Callbacks hold Refs and check
 * them, because hero or effect may be gone by then.
 */
#include "battle/heroes/Hero18.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/HeroManager.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/FollowSceneObjectTag.h"
#include "battle/world/Lifetime.h"
#include "battle/world/Spawner.h"
#include "battle/world/WeaponComponent.h"
#include "core/services/GameDebug.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

#include <span>

#include <fmt/format.h>

namespace {

constexpr int kWeaponId = 118;
constexpr float kWaveFlight = 2.0f;    // units a main wave flies
constexpr float kFollowFlight = 4.0f;  // units a follow-up wave flies
constexpr float kFollowTime = 1.0f;
constexpr float kOrbRise = 2.0f;
constexpr float kOrbGrow = 0.5f;
constexpr float kDecoyTime = 7.3f;
constexpr float kBurstRange = 1.5f;

eng::Vec3 HeroPos() {
    const HeroManager* manager = HeroManager::Instance.Get();
    return manager ? manager->POS() : eng::Vec3{0, 0, 0};
}

// A fresh invisible damage entity at `at`; null (logged) without the factory.
eng::Entity NewDamageEntity(eng::EntityManager& em, eng::Vec3 at) {
    // Both callers stop on a null result, as there is nothing to add components to. A wave whose
    // entity could not be made still flies and splits, but carries no damage.
    const Spawner* spawner = Spawner::Instance.Get();
    const eng::Entity e = spawner ? em.Instantiate(spawner->emptyEntity) : eng::kNullEntity;
    if (e.IsNull()) {
        GameDebug::LogError("hero 18: no empty template entity for a hit");
        return e;
    }
    em.Add(e, eng::Translation{at});
    em.Add(e, eng::Rotation{});
    em.AddManaged<EntitySceneObjectComponent>(e);
    return e;
}

}  // namespace

void Hero18::OnCreate() {
    HeroBase::OnCreate();
    RegisterMethod("skillLaunch", [this] { skillLaunch(); });
}

// Hero 18 always has the five-wave split, whatever the gear.
void Hero18::initHeroMore() {
    if (HeroManager* manager = HeroManager::Instance.Get()) manager->isSkill80 = true;
}

// --- the main weapon ----------------------------------------------------------------------

void Hero18::WeaponAttack() {
    GameDebug::LogShowy(fmt::format("main weapon fired: hero 18 level {}", weaponLv), LogKind::Fight);
    if (weaponLv >= 6)
        fireRing();
    else
        fireSmallWaves();
}

void Hero18::fireSmallWaves() {
    const eng::Vec3 from = HeroPos();
    const float scale = WaveScale(weaponLv);
    // The hit's lifetime is flySpd and flyWave uses it as the flight time too, so changing flySpd
    // alters both together. At level 3 the wave has scale 1.6 and range 0.8; at the default 0.5 s
    // it covers its 2 units at 4 units a second.
    const WaveHit hit{999, WaveRange(weaponLv), true, flySpd};
    for (int i = 0; i < 2; ++i) {
        eng::SceneObject* wave = eng::Templates::Instantiate("Fx/FX_Character18_P1", eng::InstantiateAt{from, 0});
        if (!wave) return;
        // The lower wave is the upper one turned over.
        wave->GetTransform().SetLocalScale({scale, i == 0 ? scale : -scale, scale});
        const float dy = i == 0 ? kWaveFlight : -kWaveFlight;
        // The end point sets the direction of flight, since the object itself is not rotated; 180
        // makes the lower wave's follow-ups fan downward.
        flyWave(*wave, hit, {from.x, from.y + dy, from.z}, i == 0 ? 0.0f : 180.0f, true);
    }
}

void Hero18::fireRing() {
    const eng::Vec3 from = HeroPos();
    const WaveHit hit{888, 1.0f, true, flySpd};
    for (int i = 0; i < 6; ++i) {
        // Sectors are 60 degrees apart and the jitter is at most 15 either way, so neighbours stay
        // at least 30 degrees apart. Wave 0 lands between 15 and 45 degrees, wave 1 between 75 and
        // 105.
        const float angle = static_cast<float>(i) * 60.0f + 30.0f + eng::Random::Range(-15.0f, 15.0f);
        eng::SceneObject* wave = eng::Templates::Instantiate("Fx/FX_Character18_P2", eng::InstantiateAt{from, angle});
        if (!wave) return;
        const eng::Transform& t = wave->GetTransform();
        flyWave(*wave, hit, t.Position() + t.Up() * kWaveFlight, t.EulerZ(), true);
    }
}

// Makes the follow-up waves round `angle` at `point`. isSkill80 wins over isSkill79, and with
// neither set the span stays empty and nothing is made. With offset2 and an angle of 180 the waves
// leave at 150, 165, 180, 195 and 210 degrees.
void Hero18::split(float angle, eng::Vec3 point) {
    const HeroManager* manager = HeroManager::Instance.Get();
    if (!manager) return;
    std::span<const float> offsets;
    if (manager->isSkill80)
        offsets = offset2;
    else if (manager->isSkill79)
        offsets = offset1;
    const WaveHit hit{888, 0.3f, false, kFollowTime};
    for (float offset : offsets) {
        eng::SceneObject* wave =
            eng::Templates::Instantiate("Fx/FX_Character18_P3", eng::InstantiateAt{point, angle + offset});
        if (!wave) return;
        const eng::Transform& t = wave->GetTransform();
        // Passing false for `splits` ends the chain here; with true each follow-up would split
        // again without end.
        flyWave(*wave, hit, t.Position() + t.Up() * kFollowFlight, 0, false);
    }
}

void Hero18::flyWave(eng::SceneObject& wave, const WaveHit& hit, eng::Vec3 end, float splitAngle, bool splits) {
    addWaveHit(wave, hit);
    eng::Ref<Hero18> self(this);
    eng::Ref<eng::SceneObject> ref(&wave);
    eng::TransformTweens::Move(wave.GetTransform(), end, hit.lifetime)
        ->Eased(eng::Ease::Linear)
        .WhenDone([self, ref, splitAngle, splits] {
            // If the wave is already gone nothing is split. If only the hero is gone the wave is
            // still destroyed, so it does not stay behind.
            eng::SceneObject* w = ref.Get();
            if (!w) return;
            if (Hero18* hero = self.Get(); hero && splits) hero->split(splitAngle, w->GetTransform().Position());
            eng::SceneObject::Destroy(w);
        });
}

void Hero18::addWaveHit(eng::SceneObject& wave, const WaveHit& hit) {
    eng::EntityManager& em = entityManager();
    const eng::Entity e = NewDamageEntity(em, wave.GetTransform().Position());
    if (e.IsNull()) return;
    WeaponComponent weapon;
    weapon.weaponId = kWeaponId;
    weapon.weaponKind = hit.kind;
    weapon.range = hit.range;
    weapon.weaponLv = weaponLv;
    weapon.dmg = WeaponFinalDmg();
    weapon.self = e;
    weapon.isMainWeapon = true;
    weapon.repelFx = true;
    weapon.repelPower = 15;
    if (hit.once) {
        // An enemy whose last one-time hit came from this wave is not hit again.
        weapon.isOneTimeAtk = true;
        weapon.uniCode = wave.InstanceId();
    }
    em.Add(e, weapon);
    em.Add(e, Lifetime{hit.lifetime});
    auto follow = em.AddManaged<FollowSceneObjectTag>(e);
    if (follow) follow->TargetSceneObject = &wave;
}

// --- the skill ------------------------------------------------------------------------------

void Hero18::LaunchSkill() {
    eng::Skeleton* skeleton = skeletonAni.Get();
    if (!skeleton) return;
    eng::Ref<Hero18> self(this);
    if (auto entry = skeleton->State().Play(1, "Skill", false))
        entry->WhenComplete([self](eng::TrackItem& item) {
            if (Hero18* hero = self.Get()) hero->onAniFinsh(item);
        });
}

void Hero18::onAniFinsh(eng::TrackItem& /*entry*/) {
    eng::SceneObject* fx = eng::Templates::Instantiate("Fx/FX_Character18_J1", eng::InstantiateAt{HeroPos(), 0});
    if (!fx) return;
    eng::Transform& t = fx->GetTransform();
    // Growing and rising both take kOrbGrow, so the orb reaches full size just as it reaches the
    // top, 2 units above its start. The rise's completion alone drives the next step.
    t.SetLocalScale({0, 0, 0});
    eng::TransformTweens::Scale(t, 1.0f, kOrbGrow);
    eng::Ref<Hero18> self(this);
    eng::Ref<eng::SceneObject> ref(fx);
    eng::TransformTweens::MoveY(t, t.Position().y + kOrbRise, kOrbGrow)->WhenDone([self, ref] {
        eng::SceneObject* rising = ref.Get();
        if (!rising) return;
        if (Hero18* hero = self.Get()) hero->placeOrb(rising->GetTransform().Position());
        eng::SceneObject::Destroy(rising);
    });
}

void Hero18::placeOrb(eng::Vec3 q) {
    // finalFx keeps the standing orb for skillLaunch, which bursts at its position, and for
    // SkillFinish, which destroys it.
    finalFx = eng::Templates::Instantiate("Fx/FX_Character18_J2", eng::InstantiateAt{q, 0});
    if (GameManager* game = GameManager::Instance.Get()) game->ironyPos = q;
    CallLater("skillLaunch", kDecoyTime);
}

void Hero18::skillLaunch() {
    // The decoy position is cleared ahead of the orb check, so it goes back to kNoDecoy even when
    // SkillFinish has already destroyed the orb.
    if (GameManager* game = GameManager::Instance.Get())
        game->ironyPos = {GameManager::kNoDecoy, GameManager::kNoDecoy, 0};
    eng::SceneObject* orb = finalFx.Get();
    if (!orb) return;  // the skill ended first: no burst

    eng::EntityManager& em = entityManager();
    const eng::Entity e = NewDamageEntity(em, orb->GetTransform().Position());
    if (e.IsNull()) return;
    WeaponComponent weapon;
    weapon.weaponId = 0;
    weapon.weaponKind = 888;
    weapon.weaponLv = weaponLv;
    weapon.dmg = WeaponFinalDmg();
    weapon.range = kBurstRange;
    weapon.self = e;
    em.Add(e, weapon);
    em.Add(e, Lifetime{0.01f});
}

void Hero18::SkillFinish() {
    if (eng::SceneObject* orb = finalFx.Get()) eng::SceneObject::Destroy(orb);
    finalFx.Reset();
    PlayLooped("Move");
    if (HeroManager* manager = HeroManager::Instance.Get()) manager->FireSwitch = true;
}
