/*
 * Fights with clouds that carry their own logic: WeaponAttack creates one, hands it direction and
 * level through Init, and follows up with a short blast near the hero. The skill hangs a storm on
 * the canvas, keeps it in skillGO and schedules a series of named calls that trigger its ElecLogic
 * for as long as it lives. initHeroMore applies the starting bonuses and starts the repeating call
 * that turns the crosshair.
 */
#include "battle/heroes/Hero6.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/CloudLogic.h"
#include "battle/heroes/ElecLogic.h"
#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/HeroShot.h"
#include "battle/heroes/JoystickDriver.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/EntityManager.h"
#include "engine/input/Joystick.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

void Hero6::OnCreate() {
    HeroBase::OnCreate();
    RegisterMethod("rotWeapon", [this] { rotWeapon(); });
    RegisterMethod("insNearDmg", [this] { insNearDmg(); });
    RegisterMethod("delayInsElec", [this] { delayInsElec(); });
}

void Hero6::initHeroMore() {
    // The saving is cut to a whole number before it is taken off: a cost of 55 saves 16, not 16.5,
    // and becomes 39.
    if (const HeroManager* manager = HeroShot::Manager(); manager && manager->isSkill47)
        skillCost -= static_cast<int>(static_cast<float>(skillCost) * 0.3f);
    // Only `spd`: the next recomputation from `oriSpd` drops the bonus again.
    spd += static_cast<float>(static_cast<int>(spd * 0.1f));
    crosshair = Owner().ChildByName("Crosshair");
    CallRepeating("rotWeapon", 0, 0.002f);
}

void Hero6::rotWeapon() {
    const eng::Joystick* stick = finger.Get();
    eng::SceneObject* mark = crosshair.Get();
    // With the stick at rest the crosshair keeps its angle, since only a present deflection lets
    // it turn.
    if (!stick || !mark || glm::length(stick->Deflection()) < 1e-5f) return;
    mark->GetTransform().SetLocalEulerZ(JoystickDriver::DirectionAngleOf(stick->LastDeflection()) - 180.0f);
}

void Hero6::WeaponAttack() {
    if (eng::Skeleton* skeleton = skeletonAni.Get()) skeleton->State().Play(0, "Attack", false);
    const eng::Vec2 d = EnemySearch::AimDirection();
    const char* look = weaponLv == 6 ? "Fx/FX_J006_atkend_2" : "Fx/FX_J006_atkend_1";
    eng::SceneObject* cloud = eng::Templates::Instantiate(look, eng::InstantiateAt{GetTransform().Position(), 0});
    if (cloud) {
        cloud->GetTransform().SetLocalScale({1.25f, 1.25f, 1});
        cloudGO = cloud;
        // A cloud template without CloudLogic still appears but is given no direction or level.
        if (CloudLogic* logic = cloud->GetComp<CloudLogic>()) logic->Init({d.x, d.y, 0}, weaponLv, &entityManager());
    }
    if (eng::SceneObject* temp = eng::Templates::Instantiate("Fx/W006_Temp", &Owner()))
        temp->GetTransform().SetLocalPosition({0, 0, 1});
    // The blast comes 0.1 s after the cloud and reads manager->POS() only then, so it lands where
    // the hero has got to.
    CallLater("insNearDmg", 0.1f);
}

void Hero6::insNearDmg() {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    WeaponComponent w;
    w.weaponId = 6;  // counted for card W006 when the hero owns it
    w.weaponKind = 3;
    w.weaponLv = weaponLv;
    w.dmg = dph;
    w.range = 1;
    eng::EntityManager& em = entityManager();
    // The lifetime of 0.01 s makes this a brief blast instead of a lasting area.
    HeroShot::SetLifetime(em, HeroShot::Make(em, manager->bullet6Entity2, manager->POS(), w, "hero 6 blast"), 0.01f);
}

void Hero6::LaunchSkill() {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    HeroShot::LoopSound(74, manager->SkillSustainTime);
    eng::SceneObject* canvas = eng::SceneObject::Find("Canvas");
    if (eng::SceneObject* storm = eng::Templates::Instantiate("Fx/UI_J006_atkend_1", canvas)) {
        storm->GetTransform().SetLocalScale({100, 100, 100});
        storm->GetTransform().SetLocalPosition({0, 0, 0});
        eng::SceneObject::Destroy(storm, manager->SkillSustainTime);
        skillGO = storm;
    }
    // Calls are spread from 0.25 to 8 s whatever the skill's length. With a SkillSustainTime of 5,
    // those later than 5 s find no storm and do nothing.
    for (int i = 1; i <= 32; ++i) CallLater("delayInsElec", static_cast<float>(i) * 0.25f);
}

void Hero6::delayInsElec() {
    eng::SceneObject* storm = skillGO.Get();
    // Covers calls that outlast the storm, including the moment when it is marked for destruction
    // but still reachable.
    if (!storm || storm->DestroyPending()) return;
    if (ElecLogic* logic = storm->GetComp<ElecLogic>()) logic->Init(&entityManager());
}

void Hero6::OnMove() {
    checkSkillWeapon();
    if (specialMoveMode == 2) clampToCorridor();
    // Without the name check, repeated calls would restart the walk loop.
    if (CurrentAnimation() != "Move") PlayLooped("Move");
}

// Takes half a second off the charge per call, for example 3.0 to 2.5, but never below
// kShortestCharge. The cut applies even when lv is above the cap of 6.
void Hero6::ChangeWeaponLv(int lv) {
    weaponLv = std::min(lv, 6);
    if (HeroManager* manager = HeroShot::Manager())
        manager->TotalMana = std::max(manager->TotalMana - 0.5f, HeroManager::kShortestCharge);
}
