/*
 * Fires the hero's laser bolts and runs its beam skill. A charge locks on to the nearest enemy's
 * position and starts a routine that sends bolts there one after another. The skill runs as a
 * routine that re-aims and stretches the beam in short steps, and may run a second one that shoots
 * bolts from the moving damage point. Both share skillHit, which IESkill creates and SkillFinish
 * destroys, and both stop once it or its beam is gone. Bolts and the beam point pass through
 * withFx4 for their hit effect.
 */
#include "battle/heroes/Hero7.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/HeroShot.h"
#include "battle/world/FollowSceneObjectTag.h"
#include "battle/world/Lifetime.h"
#include "battle/world/TemplateTag.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWeaponId = 107;
constexpr float kStep = 0.03f;

// Sets the length of children 2 and 3 of the beam's first child through their y scale. A null beam
// or a missing child is skipped, so callers need not test first.
void StretchParts(eng::SceneObject* beam, float length) {
    eng::SceneObject* body = beam ? beam->Child(0) : nullptr;
    if (!body) return;
    for (int i : {2, 3})
        if (eng::SceneObject* part = body->Child(i)) part->GetTransform().SetLocalScale({1, length, 1});
}

}  // namespace

// Covers a weapon that is already at level 6 when the battle starts running; later level changes
// set the charge in ChangeWeaponLv.
void Hero7::OnFirstFrame() {
    if (HeroManager* manager = HeroShot::Manager()) {
        if (weaponLv > 5) manager->TotalMana = 1;
        manager->SkillSustainTime = 10;
    }
}

void Hero7::ChangeWeaponLv(int lv) {
    weaponLv = std::min(lv, 6);
    if (lv > 5)
        if (HeroManager* manager = HeroShot::Manager()) manager->TotalMana = 1;
}

void Hero7::findNearestTarget() {
    // Clearing the entity first is what tells WeaponAttack that nothing was found; targetEntityPos
    // keeps its old value in that case.
    targetEntity = eng::kNullEntity;
    const eng::Vec3 from = HeroShot::HeroPos();
    const EnemySearch::Found f = EnemySearch::Nearest(entityManager(), {from.x, from.y});
    if (!f.Ok()) return;
    targetEntity = f.entity;
    targetEntityPos = f.pos;
}

void Hero7::WeaponAttack() {
    findNearestTarget();
    // IEAtk counts down to 0 inclusive, so level 3 passes 5 and gets 6 bolts.
    if (!targetEntity.IsNull()) StartRoutine(IEAtk(2 * weaponLv - 1));
}

eng::Entity Hero7::withFx4(eng::Entity e) {
    // A null entity goes straight through, so this can wrap HeroShot::Make and leave the null test
    // to the caller.
    if (e.IsNull()) return e;
    eng::SceneObject* look = eng::Templates::Instantiate(Fx4, eng::InstantiateAt{entityManager().Get<eng::Translation>(e).value, 0});
    if (auto tag = entityManager().AddManaged<TemplateTag>(e)) tag->template_ = look;
    return e;
}

// Expects d to be a unit vector. The entity and its look both get 1.5 s, so neither outlives the
// other by its timer.
void Hero7::bolt(eng::Vec3 at, eng::Vec2 d, bool skill) {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    WeaponComponent w;
    w.weaponId = kWeaponId;
    w.weaponKind = 888;
    w.weaponLv = weaponLv;
    w.spd = 6;
    w.dmg = WeaponFinalDmg();
    w.range = 0.3f;
    w.desSelfWhenTouch = true;
    w.direction = {d.x, d.y, 0};
    w.isMainWeapon = true;
    w.isSkillWeapon = skill;
    w.repelFx = true;
    w.repelPower = 10;
    w.willPlayFx = true;
    w.IsParticleFx = true;
    w.IsFxToEntityDes = true;
    eng::EntityManager& em = entityManager();
    const eng::Entity e = withFx4(HeroShot::Make(em, manager->bullet7Entity, at, w, "hero 7 bolt"));
    if (e.IsNull()) return;
    eng::SceneObject* look = eng::Templates::Instantiate(weaponLv == 6 ? Fx2 : Fx1, eng::InstantiateAt{at, 0});
    if (look) eng::SceneObject::Destroy(look, 1.5f);
    HeroShot::Link(em, e, look);
    HeroShot::SetLifetime(em, e, 1.5f);  // it goes with its look
}

eng::Routine Hero7::IEAtk(int atkCount) {
    while (atkCount >= 0) {
        HeroShot::Sound(56);
        --atkCount;
        // The hero's position is read again for each bolt while the target position is the stored
        // one, so a moving hero's bolts converge on where the enemy stood.
        const eng::Vec3 p = HeroShot::HeroPos();
        const eng::Vec2 v = targetEntityPos - eng::Vec2{p.x, p.y};
        const float len = glm::length(v);
        // Dividing by a zero length would give NaN, so a hero standing exactly on the target fires
        // to the right instead.
        bolt(p, len > 0 ? v / len : eng::Vec2{1, 0}, false);
        co_await eng::WaitForSeconds(0.1f);
    }
}

// Turns an aim into the beam's local z angle, measured from straight up. Aim (1, 0) gives a = 90,
// so 270 for an unmirrored hero and -90 when the hero's x scale is -1.
float Hero7::Angle(eng::Vec2 d) const {
    const float a = std::abs(std::atan2(d.x, d.y)) * 180.0f / 3.14159265f;
    return Owner().GetTransform().LocalScale().x == -1 ? -a : 360.0f - a;
}

void Hero7::findNearestSkillTarget(eng::Vec2 s, eng::Vec2 dir) {
    const eng::Vec3 hero = HeroShot::HeroPos();
    const eng::Vec2 h{hero.x, hero.y};
    float best = EnemySearch::kNone;
    float bestCone = EnemySearch::kNone;
    // A zero aim turns the cone search off, so a caller passing {0, 0} updates
    // targetSkillEntityPos and leaves dirEntityPos to the beam.
    const bool aimed = glm::dot(dir, dir) >= 1e-10f;
    for (const EnemySearch::Candidate& c : EnemySearch::All(entityManager())) {
        const float m = glm::length(c.pos - s);
        if (m < best) {
            best = m;
            targetSkillEntityPos = c.pos;
        }
        // Distance is measured from s but the angle from the hero, so the winner is the enemy
        // nearest s inside the cone. With none inside, dirEntityPos keeps the last one found.
        if (m < bestCone && aimed) {
            const eng::Vec2 to = c.pos - h;
            const float lens = glm::length(dir) * glm::length(to);
            // Rounding can push the cosine just past 1, where acos returns NaN; the clamp prevents
            // that. An enemy on the hero's own position counts as angle 0.
            const float angle =
                lens < 1e-15f ? 0.0f : glm::degrees(std::acos(std::clamp(glm::dot(dir, to) / lens, -1.0f, 1.0f)));
            if (angle <= 15) {
                bestCone = m;
                dirEntityPos = c.pos;
            }
        }
    }
}

float Hero7::BeamScale() const {
    // kNoTarget means no cone enemy has been found yet. Otherwise an enemy 5 units away gives 2 x
    // 0.065 x 5 = 0.65.
    if (dirEntityPos == EnemySearch::kNoTarget) return 2;
    const eng::Vec3 hero = HeroShot::HeroPos();
    return 2 * std::abs(0.065f * glm::length(dirEntityPos - eng::Vec2{hero.x, hero.y}));
}

void Hero7::LaunchSkill() {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    HeroShot::Sound(75);
    eng::SceneObject* beam = eng::Templates::Instantiate(Fx3, eng::InstantiateAt{GetTransform().Position(), 0}, &Owner());
    if (beam) beam->SetActive(false);
    // IESkill has to start before IELaserNormalAtk, whose loop ends at once if skillHit does not
    // exist yet.
    StartRoutine(IESkill(manager->SkillSustainTime, beam));
    HeroShot::LoopSound(75, manager->SkillSustainTime);
    if (manager->isSkill50) StartRoutine(IELaserNormalAtk(manager->SkillSustainTime));
}

eng::Routine Hero7::IESkill(float keepTime, eng::Ref<eng::SceneObject> fx) {
    skillFx = fx;
    eng::SceneObject* beam = fx.Get();
    if (!beam) co_return;
    skillFxHit = eng::Templates::Instantiate(Fx3_1, eng::InstantiateAt{beam->GetTransform().Position(), 0}, &Owner());
    skillHit = eng::SceneObject::Create("skillHit", &Owner());
    // The parts start at length 0 and the beam stays inactive for one frame, so it does not flash
    // up at the template's own size.
    StretchParts(beam, 0);
    {
        eng::Vec3 p = beam->GetTransform().LocalPosition();
        beam->GetTransform().SetLocalPosition({p.x, p.y, p.z + 1});
    }
    co_await eng::NextFrame();

    if (eng::SceneObject* b = skillFx.Get()) b->SetActive(true);
    HeroManager* manager = HeroShot::Manager();
    // SkillFinish takes the same 20 away under the same flag; the two amounts must stay equal or
    // crit drifts with each skill.
    if (manager && manager->isSkill51) manager->Crit += 20;
    keepTime -= kStep;
    if (manager && skillFx) {
        WeaponComponent w;
        w.weaponId = kWeaponId;
        w.weaponKind = 999;
        w.weaponLv = 0;
        w.dmg = WeaponFinalDmg();
        w.range = 0.8f;
        w.repelFx = true;
        w.repelPower = 10;
        w.willPlayFx = true;
        w.IsParticleFx = true;
        eng::EntityManager& em = entityManager();
        const eng::Entity point =
            withFx4(HeroShot::Make(em, manager->bullet7Entity, skillFx->GetTransform().Position(), w, "hero 7 beam"));
        // The damage point has no path of its own: it follows skillHit, which the loop below
        // slides along the beam.
        if (!point.IsNull())
            if (auto follow = em.AddManaged<FollowSceneObjectTag>(point)) follow->TargetSceneObject = skillHit;
    }
    while (keepTime > 0 && skillFx && skillFxHit) {
        eng::SceneObject* b = skillFx.Get();
        eng::SceneObject* mark = skillFxHit.Get();
        eng::SceneObject* hit = skillHit.Get();
        if (!b || !mark || b->DestroyPending() || mark->DestroyPending()) break;
        // Back to the hero before each slide, so every step sweeps the whole beam from its root.
        if (hit) hit->GetTransform().SetLocalPosition({0, 0, 0});
        const eng::Vec2 d = EnemySearch::AimDirection();
        const eng::Vec3 m = mark->GetTransform().Position();
        // The search is centred on the end mark's position from the previous step, so the beam
        // tends to stay with enemies near its current end.
        findNearestSkillTarget({m.x, m.y}, d);
        b->GetTransform().SetLocalEulerZ(Angle(d));
        b->GetTransform().SetLocalScale(GetTransform().LocalScale());
        const float length = BeamScale();
        StretchParts(b, length);
        // The end lies 6 x length along the aim: length 0.65 puts it 3.9 units out.
        eng::Vec3 end = b->GetTransform().LocalPosition() + eng::Vec3{d.x, d.y, 0} * (6 * length);
        // Under a parent with x scale -1 local x is flipped, so the forward side is positive
        // there.
        if (GetTransform().LocalScale().x == -1) end.x = std::abs(end.x);
        mark->GetTransform().SetLocalPosition(end);
        eng::TweenPtr slide;
        if (hit) slide = eng::TransformTweens::MoveLocal(hit->GetTransform(), end, kStep);
        co_await eng::WaitForSeconds(kStep);
        // A slide still running would fight the reset to zero at the top of the next step.
        if (slide) slide->Stop();
        keepTime -= kStep;
    }
}

eng::Routine Hero7::IELaserNormalAtk(float time) {
    while (time > 0 && skillHit) {
        // The wait comes first, so skillHit must be tested again afterwards: SkillFinish may have
        // destroyed it meanwhile. A time of 10 s gives 40 bolts.
        co_await eng::WaitForSeconds(0.25f);
        const eng::SceneObject* hit = skillHit.Get();
        if (!hit || hit->DestroyPending()) co_return;
        const eng::Vec3 p = hit->GetTransform().Position();
        findNearestSkillTarget({p.x, p.y}, {0, 0});
        const eng::Vec2 v = targetSkillEntityPos - eng::Vec2{p.x, p.y};
        const float len = glm::length(v);
        bolt(p, len > 0 ? v / len : eng::Vec2{1, 0}, true);
        time -= 0.25f;
    }
}

void Hero7::SkillFinish() {
    if (HeroManager* manager = HeroShot::Manager(); manager && manager->isSkill51) manager->Crit -= 20;
    // Destroying these objects is also what ends the beam and bolt routines if they are still
    // running.
    for (auto* o : {&skillFx, &skillFxHit, &skillHit})
        if (eng::SceneObject* obj = o->Get()) eng::SceneObject::Destroy(obj);
}
