/*
 * Picks a random point near the hero, flashes there and turns the flash into a damage entity a
 * moment later. The first strike goes through the `pos` member and a named delayed call, the
 * second through a routine with its own copy of the point. Both end in strike, so they hit alike.
 */
#include "battle/heroes/ElecLogic.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/heroes/HeroShot.h"
#include "engine/ecs/World.h"
#include "engine/scene/Random.h"
#include "engine/scene/Routine.h"

void ElecLogic::OnCreate() { RegisterMethod("insEntity", [this] { insEntity(); }); }

void ElecLogic::Init(eng::EntityManager* _entityManager) {
    entityManager = _entityManager;
    const eng::Vec2 u = eng::Random::InsideUnitCircle();
    const eng::Vec3 hero = HeroShot::HeroPos();
    pos = {hero.x + 2 * u.x, hero.y + 2 * u.y, 0};
    HeroShot::Effect("FX_S006_atkend_2", pos);
    // insEntity takes no argument and reads `pos` when it runs, so `pos` has to hold this strike's
    // point until then.
    CallLater("insEntity", 0.2f);
    if (const HeroManager* manager = HeroShot::Manager(); manager && manager->isSkill46) StartRoutine(anthorTime(pos));
}

// The second hit lands under its own flash, at the point this strike picked,
// not at whichever point the next strike has picked meanwhile.
eng::Routine ElecLogic::anthorTime(eng::Vec3 at) {
    co_await eng::WaitForSeconds(0.2f);
    HeroShot::Effect("FX_S006_atkend_2", at);
    co_await eng::WaitForSeconds(0.2f);
    strike(at);
}

void ElecLogic::insEntity() { strike(pos); }

void ElecLogic::strike(eng::Vec3 at) {
    HeroManager* manager = HeroShot::Manager();
    const HeroBase* hero = manager ? manager->HeroBaseProxy.Get() : nullptr;
    // The damage comes from the hero at the moment of the strike; with no hero nothing is made.
    if (!hero) return;
    WeaponComponent w;
    w.weaponId = 0;
    w.weaponKind = 999;
    w.weaponLv = 6;
    w.dmg = hero->WeaponFinalDmg();
    w.range = 0.8f;
    w.isMainWeapon = true;
    w.isSkillWeapon = true;
    w.repelPower = 10;
    eng::EntityManager& em = eng::World::Default().Manager();
    HeroShot::Link(em, HeroShot::Make(em, manager->bullet5BulletNew, at, w, "hero 6 storm"));
}
