/*
 * Builds chains of lightning and runs a pulse and healing skill. WeaponAttack clears linkList,
 * calls findNearestTarget repeatedly to fill it, then spawns one segment per entry. A hit taken
 * can trigger the same attack through beHitIE, which steers it with the hit3 and skill52 flags.
 * The skill starts two routines: one sends the pulses, the other heals for as long as isUseSkill
 * stays set.
 */
#include "battle/heroes/Hero8.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/ElecFxLogic.h"
#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/HeroShot.h"
#include "battle/world/FollowSceneObjectTag.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <string>

// Below level 6 this takes the nearest unlinked enemy within checkArea of o. At level 6 it walks
// the candidates in order and takes one by chance. Success appends to linkList, so the next call
// skips that position; links are told apart by position, not by entity.
eng::Vec2 Hero8::findNearestTarget(eng::Vec2 o) {
    const bool max = weaponLv >= 6;
    const bool firstLink = linkList.empty();
    bool found = false;
    eng::Vec2 result{};
    float best = EnemySearch::kNone;
    bool haveFallback = false;
    eng::Vec2 fallback{};
    float fallbackDist = EnemySearch::kNone;
    int passed = 0;
    for (const EnemySearch::Candidate& c : EnemySearch::All(entityManager())) {
        if (std::find(linkList.begin(), linkList.end(), c.pos) != linkList.end()) continue;
        const float r = glm::length(c.pos - o);
        if (!(r < checkArea)) continue;
        if (!max) {
            if (r < best) {
                best = r;
                result = c.pos;
                found = true;
            }
            continue;
        }
        // Remembers the nearest enemy for the first link only, so the first strike lands whenever
        // somebody is in range, while the second may find nobody.
        if (firstLink && r < fallbackDist) {
            fallbackDist = r;
            fallback = c.pos;
            haveFallback = true;
        }
        const int f = eng::Random::Range(0, 101);
        // Each candidate in range is taken on a roll below 20. After five have been passed over,
        // the sixth is taken whatever it rolls.
        if (passed >= 5 || f < 20) {
            result = c.pos;
            found = true;
            break;
        }
        ++passed;
    }
    if (!found && haveFallback) {
        result = fallback;
        found = true;
    }
    if (!found) return EnemySearch::kNoTarget;
    linkList.push_back(result);
    return result;
}

void Hero8::WeaponAttack() {
    if (eng::Skeleton* skeleton = skeletonAni.Get()) skeleton->State().Play(0, "Attack2", false);
    const std::string look = hit3 ? "FX_J008_atkend_3_Trail"
                             : weaponLv == 6 ? "FX_J008_atkend_2_Trail"
                                             : "FX_J008_atkend_1_Trail";
    // Level 3 allows 9 links. At level 6 the next line replaces the result with 2.
    linkLen = skill52 ? 1 : 2 * weaponLv + 3;
    if (weaponLv == 6) linkLen = 2;
    linkList.clear();
    const eng::Vec3 hero = GetTransform().Position();
    eng::Vec2 o{hero.x, hero.y};
    for (int i = 0; i < linkLen; ++i) {
        const eng::Vec2 p = findNearestTarget(o);
        // A failed search leaves o where it was. After a success the next search is centred on the
        // new link, at level 6 too, although the strikes there are drawn from the hero.
        if (p != EnemySearch::kNoTarget) o = p;
    }
    if (!linkList.empty()) {
        HeroShot::Sound(57);
        eng::Vec3 from = hero;
        for (std::size_t k = 0; k < linkList.size(); ++k) {
            const eng::Vec3 to{linkList[k].x, linkList[k].y, 0};
            eng::SceneObject* segment = eng::Templates::Instantiate("Fx/" + look, eng::InstantiateAt{hero, 0});
            ElecFxLogic* logic = segment ? segment->GetComp<ElecFxLogic>() : nullptr;
            // Level 6 draws each strike from the hero. Lower levels join link to link and pass the
            // index k along with the two ends.
            if (logic && weaponLv == 6)
                logic->InitElec(hero, to, weaponLv);
            else if (logic)
                logic->InitElec(from, to, static_cast<int>(k), weaponLv);
            from = to;
        }
    }
    // Cleared only after the look has been chosen, so the hit look lasts for one attack.
    hit3 = false;
}

void Hero8::beHit() { StartRoutine(beHitIE()); }

eng::Routine Hero8::beHitIE() {
    // Waits a frame, so the answering attack runs outside the HpChange call that reported the hit.
    co_await eng::NextFrame();
    // Set even without gear skill 52 or 53; the next ordinary charge then shows the hit look.
    hit3 = true;
    const HeroManager* manager = HeroShot::Manager();
    if (!manager) co_return;
    if (manager->isSkill53) {
        WeaponAttack();
    } else if (manager->isSkill52) {
        // The flag is raised only around this call, because WeaponAttack reads it at once to set
        // the chain length.
        skill52 = true;
        WeaponAttack();
        skill52 = false;
    }
}

void Hero8::LaunchSkill() {
    // Must be set before SkillHpAdd starts, since its loop tests the flag first and would end
    // without healing.
    isUseSkill = true;
    StartRoutine(insSkillEntity());
    StartRoutine(SkillHpAdd());
}

void Hero8::SkillFinish() { isUseSkill = false; }

eng::Routine Hero8::insSkillEntity() {
    co_await eng::NextFrame();
    for (int i = 0; i < 3; ++i) {
        // No wait before the first pulse, so pulses come at about 0, 3 and 6 s. The wait sits at
        // the top so that a pulse skipped by continue still keeps the rhythm.
        if (i > 0) co_await eng::WaitForSeconds(3);
        HeroManager* manager = HeroShot::Manager();
        if (!manager) co_return;
        HeroShot::Sound(76);
        eng::SceneObject* pulse = eng::Templates::Instantiate("Fx/FX_J008_atkend_J", eng::InstantiateAt{manager->POS(), 0});
        if (!pulse) continue;
        pulse->GetTransform().SetLocalScale({0, 0, 0});
        WeaponComponent w;
        w.weaponId = 108;
        w.weaponKind = 334;  // its range grows 0 -> 2.5 -> 0 over its two seconds
        w.weaponLv = weaponLv;
        // Damage is read for each pulse, so a level gained during the skill counts from the next
        // one.
        w.dmg = WeaponFinalDmg();
        w.isSkillWeapon = true;
        eng::EntityManager& em = entityManager();
        const eng::Entity e = HeroShot::Make(em, manager->bulletEmptyEntity, manager->POS(), w, "hero 8 pulse");
        HeroShot::SetLifetime(em, e, 2);
        if (!e.IsNull())
            if (auto follow = em.AddManaged<FollowSceneObjectTag>(e)) follow->TargetSceneObject = pulse;
        HeroShot::Link(em, e);
        pulse->SetParent(&Owner(), false);
        // Centred on the hero and parented to it, the pulse moves with the hero, and the damage
        // entity follows the pulse.
        pulse->GetTransform().SetLocalPosition({0, 0, 0});
        eng::Ref<eng::SceneObject> ref(pulse);
        // One second up to scale 2 and one second back to 0 fill the entity's 2 s lifetime. The
        // callbacks hold a Ref because the pulse may be destroyed before a tween ends.
        eng::TransformTweens::Scale(pulse->GetTransform(), eng::Vec3{2, 2, 2}, 1)
            ->Eased(eng::Ease::Linear)
            .WhenDone([ref] {
                eng::SceneObject* p = ref.Get();
                if (!p) return;
                eng::TransformTweens::Scale(p->GetTransform(), eng::Vec3{0, 0, 0}, 1)
                    ->Eased(eng::Ease::Linear)
                    .WhenDone([ref] {
                        if (eng::SceneObject* q = ref.Get()) eng::SceneObject::Destroy(q);
                    });
            });
    }
}

eng::Routine Hero8::SkillHpAdd() {
    while (isUseSkill) {
        // The float picks the overload that heals a share of maximum HP; an int would heal flat
        // points. With 120 maximum HP a tick gives 2.4, cut to 2. The first tick comes before any
        // wait.
        HpAdd(0.02f);
        co_await eng::WaitForSeconds(1);
    }
}

void Hero8::ChangeWeaponLv(int lv) {
    weaponLv = std::min(lv, 6);
    if (lv > 5)
        if (HeroManager* manager = HeroShot::Manager()) manager->TotalMana = 1.2f;
}

void Hero8::OnMove() {
    // This override does not go through HeroBase::OnMove, so it has to make this call itself, or
    // moving would neither end the fort nor count towards the walking bomb.
    checkSkillWeapon();
    if (CurrentAnimation() != "Move2") PlayLooped("Move2");
}

void Hero8::OnIdle() {
    if (CurrentAnimation() != "Idle2") PlayLooped("Idle2");
    checkAbilityFort();
}
