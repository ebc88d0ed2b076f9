/*
 * Moves a lightning segment from start to end and makes the damage entity when the tween lands.
 * Both InitElec overloads go through fly, differing in delay and in the strike flag, which picks
 * the hit range and the explosion. The picture outlasts the hit, which is given a lifetime of 0.02
 * s.
 */
#include "battle/heroes/ElecFxLogic.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/heroes/HeroShot.h"
#include "battle/world/Spawner.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace {

constexpr float kFlight = 0.04f;
constexpr float kLinger = 0.4f;

// Prefers the spawner's entity manager and falls back to the default world's, so there is one to
// use even without a spawner.
eng::EntityManager& SpawnerEntities() {
    const Spawner* spawner = Spawner::Instance.Get();
    return spawner && spawner->entityManager ? *spawner->entityManager : eng::World::Default().Manager();
}

}  // namespace

void ElecFxLogic::InitElec(eng::Vec3 bPos, eng::Vec3 ePos, int index, int lv) {
    // Staggers the links so the chain runs outwards: index 3 starts after 0.06 s and lands at 0.10
    // s.
    fly(bPos, ePos, static_cast<float>(index) * 0.02f, lv, false);
}

void ElecFxLogic::InitElec(eng::Vec3 bPos, eng::Vec3 ePos, int lv) { fly(bPos, ePos, 0, lv, true); }

void ElecFxLogic::fly(eng::Vec3 bPos, eng::Vec3 ePos, float delay, int lv, bool strike) {
    eng::Transform& t = GetTransform();
    t.SetPosition(bPos);
    eng::Ref<eng::SceneObject> self(&Owner());
    auto move = eng::TransformTweens::Move(t, ePos, kFlight);
    move->Eased(eng::Ease::Linear);
    if (delay > 0) move->Delayed(delay);
    // The hit uses the captured ePos and needs only the hero. The segment may be gone by now, so
    // the visuals check it.
    move->WhenDone([self, ePos, lv, strike] {
        eng::SceneObject* segment = self.Get();
        HeroManager* manager = HeroShot::Manager();
        const HeroBase* hero = manager ? manager->HeroBaseProxy.Get() : nullptr;
        if (hero) {
            WeaponComponent w;
            w.weaponId = 108;
            w.weaponKind = 999;
            w.weaponLv = lv;
            w.dmg = hero->WeaponFinalDmg();
            w.range = strike ? 2.0f : 0.2f;
            w.isMainWeapon = true;
            eng::EntityManager& em = SpawnerEntities();
            HeroShot::SetLifetime(em, HeroShot::Make(em, manager->bulletEmptyEntity, ePos, w, "hero 8 chain"), 0.02f);
        }
        if (strike && segment) HeroShot::Effect("FX_J008_atkend_2", segment->GetTransform().Position(), kLinger);
        if (segment) eng::SceneObject::Destroy(segment, kLinger);
    });
}
