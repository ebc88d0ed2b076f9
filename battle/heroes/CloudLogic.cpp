/*
 * Drifts the cloud with a tween while a frame timer drops bolts. Each bolt is only a picture; it
 * books insEntity, which makes the entity that carries the damage. Init has to run first, since it
 * sets the level, the bolt interval and the shadow that strikes aim at.
 */
#include "battle/heroes/CloudLogic.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/heroes/HeroShot.h"
#include "engine/ecs/World.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"

void CloudLogic::OnCreate() {
    RegisterMethod("insThunrd", [this] { insThunrd(); });
    RegisterMethod("insEntity", [this] { insEntity(); });
}

void CloudLogic::Init(eng::Vec3 dire, int _weaponLv, eng::EntityManager* _entityManager) {
    weaponLv = _weaponLv;
    entityManager = _entityManager;
    shadowTrans = Owner().ChildByName("yinzi");
    const bool max = weaponLv >= 6;
    if (max) distTime = 0.25f;
    eng::Transform& t = GetTransform();
    eng::Ref<eng::SceneObject> self(&Owner());
    eng::TransformTweens::Move(t, t.Position() + dire * 4.0f, max ? 3.0f : 6.0f)
        ->Eased(eng::Ease::Linear)
        .WhenDone([self, max] {
            if (eng::SceneObject* cloud = self.Get()) eng::SceneObject::Destroy(cloud, max ? 3.0f : 0.0f);
        });
}

void CloudLogic::OnFrame() {
    passTime += eng::Time::Delta();
    if (work && passTime >= distTime) {
        // Reset to zero, so the overshoot is dropped and a long frame still gives one bolt.
        passTime = 0;
        insThunrd();
    }
}

void CloudLogic::insThunrd() {
    const char* look = weaponLv >= 6 ? "Fx/shandian_X2" : "Fx/shandian_X";
    if (eng::SceneObject* bolt = eng::Templates::Instantiate(look, &Owner()))
        bolt->GetTransform().SetLocalPosition({0, 1, 0});
    // Longer than either bolt interval, so several strikes can be pending at once.
    CallLater("insEntity", 0.7f);
}

void CloudLogic::insEntity() {
    HeroManager* manager = HeroShot::Manager();
    const HeroBase* hero = manager ? manager->HeroBaseProxy.Get() : nullptr;
    if (!hero) return;
    const eng::SceneObject* shadow = shadowTrans.Get();
    // Read at the strike, not at the bolt: below level 6 the cloud has drifted about 0.47 units in
    // between. Without a shadow child the cloud's own position serves.
    const eng::Vec3 at = shadow ? shadow->GetTransform().Position() : GetTransform().Position();
    WeaponComponent w;
    w.weaponId = 106;
    w.weaponKind = 999;
    w.weaponLv = weaponLv;
    w.dmg = hero->WeaponFinalDmg();
    w.range = 0.8f;
    w.isMainWeapon = true;
    eng::EntityManager& em = eng::World::Default().Manager();
    HeroShot::Link(em, HeroShot::Make(em, manager->bullet5BulletNew, {at.x, at.y, 0}, w, "hero 6 cloud"));
}
