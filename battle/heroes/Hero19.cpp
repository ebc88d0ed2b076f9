/*
 * Opens timed holes for the weapon and freezes enemies for the skill. WeaponAttack chooses the
 * spots and starts one hole routine per effect object; the routine grows the effect, attaches its
 * entities once it is open, then shrinks and destroys it. The skill is independent of this:
 * LaunchSkill sets the stop flag and two named calls, one keeping the clock on the hero and one,
 * cancleClock, undoing both.
 */
#include "battle/heroes/Hero19.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroShot.h"
#include "battle/world/FollowSceneObjectTag.h"
#include "battle/world/Spawner.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

#include <glm/glm.hpp>

#include <cmath>

namespace {

constexpr int kWeaponId = 119;
constexpr float kGrow = 0.2f;
constexpr float kShrink = 0.1f;
constexpr float kGap = 0.2f;
constexpr float kHoleZ = 5;
constexpr int kMaxRejects = 1000;

void SetStop(bool on) {
    if (GameManager* game = GameManager::Instance.Get()) game->stopEnemyMove = on;
}

}  // namespace

void Hero19::OnCreate() {
    HeroBase::OnCreate();
    RegisterMethod("cancleClock", [this] { cancleClock(); });
    RegisterMethod("followPlayer", [this] { followPlayer(); });
}

void Hero19::initHeroMore() {
    if (HeroManager* manager = HeroShot::Manager()) manager->isSkill34 = manager->isSkill74 = manager->isSkill75 = true;
    // The cut is truncated to a whole number: 100 becomes 80, and 7 becomes 6 because 1.4 counts
    // as 1. It works on the current value, so a second run would cut the reduced cost again.
    skillCost -= static_cast<int>(static_cast<float>(skillCost) * 0.2f);
    timeStop = 10;
}

std::vector<eng::Vec2> Hero19::GeneratePoints(const eng::Transform& t) {
    const eng::Vec3 p = t.Position();
    return GeneratePoints(eng::Vec2{p.x, p.y});
}

std::vector<eng::Vec2> Hero19::GeneratePoints(eng::Vec2 centre, float nearest, float farthest) {
    std::vector<eng::Vec2> out;
    int rejects = 0;
    while (out.size() < 8) {
        const float angle = glm::radians(eng::Random::Range(0.0f, 360.0f));
        // An even draw of distance, not of area, puts points more densely near the centre.
        const float dist = eng::Random::Range(nearest, farthest);
        const eng::Vec2 c = centre + dist * eng::Vec2{std::cos(angle), std::sin(angle)};
        bool clear = true;
        for (const eng::Vec2& q : out)
            if (glm::length(q - c) < 1.5f) clear = false;
        // The first candidate always passes, as there is nothing to compare it with, and the other
        // seven take at most 1000 draws each, so the loop ends after 7001 draws at worst. The
        // count restarts with every accepted point.
        if (clear || ++rejects >= kMaxRejects) {
            out.push_back(c);
            rejects = 0;
        }
    }
    return out;
}

void Hero19::WeaponAttack() {
    const eng::Vec3 hero = HeroShot::HeroPos();
    if (weaponLv < 6) {
        const eng::Vec3 at{hero.x + eng::Random::Range(-3.0f, 3.0f), hero.y + eng::Random::Range(-3.0f, 3.0f), kHoleZ};
        // Level 1 takes circleR[0] = 1.0 and level 5 takes circleR[4] = 1.5; the max keeps a level
        // below 1 from giving a negative index.
        if (eng::SceneObject* fx = HeroShot::Effect("FX_Character19_P1", at))
            StartRoutine(hole(fx, 0, circleR[static_cast<size_t>(std::max(weaponLv, 1) - 1)]));
        return;
    }
    points = GeneratePoints(GetTransform());
    for (int i = 0; i < static_cast<int>(points.size()); ++i)
        if (eng::SceneObject* fx = HeroShot::Effect("FX_Character19_P2", {points[i].x, points[i].y, kHoleZ}))
            StartRoutine(hole(fx, i, 0.75f));
}

eng::Routine Hero19::hole(eng::Ref<eng::SceneObject> fx, int index, float r) {
    // The holes of one attack are staggered here: index 7 begins to grow at 1.4 s and opens at 1.6
    // s.
    const float delay = kGap * static_cast<float>(index);
    fx->GetTransform().SetLocalScale({0, 0, 0});
    eng::TransformTweens::Scale(fx->GetTransform(), eng::Vec3{r, r, r}, kGrow)->Eased(eng::Ease::Linear).Delayed(delay);
    co_await eng::WaitForSeconds(delay + kGrow);
    // The effect may have been destroyed during a wait, so the Ref is read again after each one
    // before it is used.
    eng::SceneObject* o = fx.Get();
    if (!o || o->DestroyPending()) co_return;

    const Spawner* spawner = Spawner::Instance.Get();
    const eng::Entity templ = spawner ? spawner->emptyEntity : eng::kNullEntity;
    eng::EntityManager& em = entityManager();
    const eng::Vec3 at = o->GetTransform().Position();
    // Pull and damage are two entities with the same radius on the same effect, so isSkill74 adds
    // the pull without touching the hurting part.
    const auto make = [&](WeaponComponent w, const char* who) {
        w.weaponKind = 888;
        w.weaponLv = weaponLv;
        w.range = r;
        const eng::Entity e = HeroShot::Make(em, templ, at, w, who);
        if (e.IsNull()) return;
        if (auto follow = em.AddManaged<FollowSceneObjectTag>(e)) follow->TargetSceneObject = fx;
        em.Add(e, eng::Rotation{});
        HeroShot::Link(em, e);
    };
    if (const HeroManager* manager = HeroShot::Manager(); manager && manager->isSkill74) {
        WeaponComponent pull;
        pull.weaponId = 0;  // pulls, never hurts
        pull.isGravity = true;
        make(pull, "hero 19 pull");
    }
    WeaponComponent hurt;
    hurt.weaponId = kWeaponId;
    hurt.dmg = WeaponFinalDmg();
    hurt.isMainWeapon = true;
    make(hurt, "hero 19 hole");

    // It closes 4 s after it was made plus its turn: destroyed 3.9 s after it opened.
    co_await eng::WaitForSeconds(circleLifetime - kGrow);
    o = fx.Get();
    if (!o || o->DestroyPending()) co_return;
    eng::TransformTweens::Scale(o->GetTransform(), eng::Vec3{0, 0, 0}, kShrink)->Eased(eng::Ease::Linear);
    co_await eng::WaitForSeconds(kShrink);
    if (eng::SceneObject* gone = fx.Get()) eng::SceneObject::Destroy(gone);
}

void Hero19::LaunchSkill() {
    clockFx = HeroShot::Effect("FX_Character19_J1", HeroShot::HeroPos());
    // The stop lasts timeStop seconds and ends in cancleClock, not in SkillFinish.
    CallLater("cancleClock", timeStop);
    SetStop(true);
    CallRepeating("followPlayer", 0, 0.002f);
}

void Hero19::followPlayer() {
    if (eng::SceneObject* c = clockFx.Get()) c->GetTransform().SetPosition(HeroShot::HeroPos());
}

void Hero19::cancleClock() {
    if (eng::SceneObject* c = clockFx.Get()) eng::SceneObject::Destroy(c);
    CancelCalls("followPlayer");
    SetStop(false);
}

void Hero19::SkillFinish() {
    PlayLooped("Move");
    if (HeroManager* manager = HeroShot::Manager()) manager->FireSwitch = true;
}
