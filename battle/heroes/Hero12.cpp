/*
 * Directs hero 12's ring of swords, while the swords run their own flights. Levels decide how many
 * are shown, and a charge starts a routine that launches them in slot order, with a fresh target
 * search for each at level 6. The skill is another routine that places a damaging zone and records
 * its centre in SkillPos. OnFrame compares the hero's position with that centre to decide on
 * invincibility, for as long as IsUseKill is set.
 */
#include "battle/heroes/Hero12.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/HeroShot.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "core/services/GameDebug.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <string>

namespace {

constexpr int kWeaponId = 112;
constexpr int kSwordSlots = 12;
constexpr float kSkillTime = 8;
constexpr float kZoneDelay = 0.1f;

}  // namespace

// Level 1 gives 4 and level 5 gives 12; level 6 would give 14 and is capped. Levels below 1 count
// as 1.
int Hero12::SwordsAt(int lv) { return std::min(2 * std::clamp(lv, 1, 6) + 2, kSwordSlots); }

void Hero12::OnCreate() {
    HeroBase::OnCreate();
    allSwords.clear();
    eng::SceneObject* ring = Owner().ChildByName("Ring");
    // Swords are stored in name order, which becomes the launch order. A missing one shortens the
    // list, so later loops check its size as well as swordsCount.
    for (int i = 0; ring && i < kSwordSlots; ++i)
        if (eng::SceneObject* o = ring->ChildByName("Sword" + std::to_string(i)))
            if (Hero12Sword* s = o->GetComp<Hero12Sword>()) allSwords.emplace_back(s);
    if (static_cast<int>(allSwords.size()) != kSwordSlots)
        GameDebug::LogError("hero 12: " + std::to_string(allSwords.size()) + " of 12 swords found");
    FxFire = Owner().ChildByName("FxFire");
}

void Hero12::OnFirstFrame() {
    HeroBase::OnFirstFrame();
    if (HeroManager* manager = HeroShot::Manager()) manager->SkillSustainTime = kSkillTime;
    showSwords(false);
}

void Hero12::showSwords(bool refresh) {
    swordsCount = SwordsAt(weaponLv);
    for (int i = 0; i < swordsCount && i < static_cast<int>(allSwords.size()); ++i) {
        Hero12Sword* s = allSwords[static_cast<size_t>(i)].Get();
        if (!s) continue;
        // Comes before UpLevel because a sword makes its damaging entity when first enabled, and
        // UpLevel writes to that entity.
        s->Owner().SetActive(true);
        if (refresh) s->UpLevel();
        s->ShowFx(weaponLv);
    }
    if (eng::SceneObject* fire = FxFire.Get()) fire->SetActive(weaponLv > 5);
}

void Hero12::ChangeWeaponLv(int lv) {
    HeroBase::ChangeWeaponLv(lv);
    showSwords(true);
}

void Hero12::WeaponAttack() {
    swordsCount = SwordsAt(weaponLv);
    // The count is passed by value, so a level gained during a volley does not change how many
    // swords it sends.
    StartRoutine(attack(swordsCount));
}

eng::Routine Hero12::attack(int count) {
    HeroShot::Sound(weaponLv == 6 ? 79 : 60);
    for (int i = 0; i < count && i < static_cast<int>(allSwords.size()); ++i) {
        // The wait precedes the first sword too: four swords leave at 0.05, 0.10, 0.15 and 0.20 s.
        co_await eng::WaitForSeconds(kLaunchGap);
        Hero12Sword* s = allSwords[static_cast<size_t>(i)].Get();
        if (!s) continue;
        // Read again for each sword, so reaching level 6 during a volley switches the remaining
        // ones to targeted flight.
        if (weaponLv == 6) {
            SearchTarget();
            s->LaunchAtk(targetEntityPos);
        } else {
            s->LaunchAtk();
        }
    }
}

void Hero12::SearchTarget() {
    // Only the entity is cleared. Until a first enemy is found the position stays (999, 999),
    // which LaunchAtk takes as no target and answers with the plain swing.
    targetEntity = {};
    const eng::Vec3 at = GetTransform().Position();
    const EnemySearch::Found found = EnemySearch::Nearest(entityManager(), {at.x, at.y});
    if (!found.Ok()) return;
    targetEntity = found.entity;
    targetEntityPos = found.pos;
}

void Hero12::LaunchSkill() {
    HeroShot::Sound(80);
    StartRoutine(skill());
}

eng::Routine Hero12::skill() {
    IsUseKill = true;
    co_await eng::WaitForSeconds(kZoneDelay);
    // Fixed after the delay; the zone and the guard circle stay here when the hero walks on.
    SkillPos = GetTransform().Position();
    HeroManager* manager = HeroShot::Manager();
    if (!manager) co_return;
    WeaponComponent w;
    w.weaponId = kWeaponId;
    w.weaponKind = 999;
    // The fraction is dropped: 12 becomes 14.
    w.dmg = static_cast<int>(1.2f * static_cast<float>(WeaponFinalDmg()));
    w.range = 2;
    w.isMainWeapon = true;
    w.isSkillWeapon = true;
    w.IsStopMoveAttack = manager->isSkill56;
    eng::EntityManager& em = entityManager();
    const eng::Entity e = HeroShot::Make(em, manager->bullet12SkillEntity, SkillPos, w, "hero 12 sword zone");
    // Checked before the look is made, so no effect appears without an entity to end it.
    if (e.IsNull()) co_return;
    eng::SceneObject* fx = eng::Templates::Instantiate(FxSkill, eng::InstantiateAt{SkillPos, 0});
    if (auto link = em.AddManaged<EntitySceneObjectComponent>(e)) {
        link->sceneObject = fx;
        link->desSelf = true;
        link->destroyTime = kSkillTime;
    }
}

void Hero12::OnFrame() {
    HeroBase::OnFrame();
    const HeroManager* manager = HeroShot::Manager();
    // Worked out anew each frame: stepping out of the circle ends the protection and stepping back
    // in restores it.
    Invincible = manager && manager->isSkill57 && IsUseKill &&
                 glm::length(GetTransform().Position() - SkillPos) < kGuardRadius;
}

void Hero12::SkillFinish() {
    Invincible = false;
    // Must drop as well, or the next OnFrame could turn Invincible on again.
    IsUseKill = false;
}
