/*
 * Scatters chains over a view-sized area round the hero. chain() places an effect at random and
 * reads the direction between its two marker children; chainBullets then streams short-lived
 * bullets from the first marker, while at level 6 drift moves the effect toward the hero and with
 * it the place new bullets start from. Both routines hold a Ref and end once its object is gone.
 * The skill shows its effect first and deals its damage through a named call a second later.
 */
#include "battle/heroes/Hero17.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroShot.h"
#include "battle/world/Spawner.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/EntityManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <glm/glm.hpp>

namespace {

constexpr int kWeaponId = 117;
// Level 6: the chain sets off toward the hero at 0.7 units a second, and from
// its first step on is re-aimed at the hero at 1 unit a second.
constexpr float kDriftStart = 0.7f;
constexpr float kDrift = 1.0f;

}  // namespace

void Hero17::OnCreate() {
    HeroBase::OnCreate();
    RegisterMethod("skill", [this] { skill(); });
}

void Hero17::initHeroMore() {
    const HeroManager* manager = HeroShot::Manager();
    if (manager && manager->isSkill73 && manager->isSkill2021)
        skillCost -= static_cast<int>(static_cast<float>(skillCost) * 0.2f);
}

eng::Vec3 Hero17::getRandomPointInCamera() const {
    const eng::Camera* cam = eng::Camera::Main();
    // Without a camera the box reaches 6.4 up and down and 3.6 to each side of the hero.
    const float h = cam ? cam->OrthoSize() : 6.4f;
    const float a = cam ? cam->Aspect() : 9.0f / 16.0f;
    const eng::Vec3 p = HeroShot::HeroPos();
    return {eng::Random::Range(p.x - h * a, p.x + h * a), eng::Random::Range(p.y - h, p.y + h), 0};
}

void Hero17::WeaponAttack() {
    for (int i = 0; i < ChainsAt(weaponLv); ++i) chain();
}

void Hero17::chain() {
    eng::SceneObject* fx = HeroShot::Effect(weaponLv >= 6 ? "FX_Character17_P2" : "FX_Character17_P1", {0, 0, 0});
    if (!fx) return;
    fx->GetTransform().SetPosition(getRandomPointInCamera());
    fx->GetTransform().SetLocalEulerZ(eng::Random::Range(0.0f, 180.0f));
    eng::SceneObject* p1 = fx->ChildByName("1");
    eng::SceneObject* p2 = fx->ChildByName("2");
    if (!p1 || !p2) return;
    // Taken after the effect is placed and turned, since both markers move with it. One reading
    // serves the whole stream, as drift shifts the effect without turning it.
    const eng::Vec3 d = p2->GetTransform().Position() - p1->GetTransform().Position();  // not made unit
    if (weaponLv >= 6) StartRoutine(drift(fx));
    StartRoutine(chainBullets(p1, d));
}

eng::Routine Hero17::drift(eng::Ref<eng::SceneObject> chain) {
    float speed = kDriftStart;
    for (;;) {
        eng::SceneObject* o = chain.Get();
        if (!o || o->DestroyPending()) co_return;
        const eng::Vec3 hero = HeroShot::HeroPos();
        const eng::Vec3 at = o->GetTransform().Position();
        // The -at.z part brings the chain to z 0 as it nears the hero.
        const eng::Vec3 to{hero.x - at.x, hero.y - at.y, -at.z};
        const float len = glm::length(to);
        const float step = speed * eng::Time::Delta();
        // Reaching the hero ends the move; it is not aimed again.
        if (len <= step) {
            // This branch also takes a distance of 0, which the division below could not.
            o->GetTransform().SetPosition(at + to);
            co_return;
        }
        o->GetTransform().SetPosition(at + to * (step / len));
        speed = kDrift;
        co_await eng::NextFrame();
    }
}

eng::Routine Hero17::chainBullets(eng::Ref<eng::SceneObject> start, eng::Vec3 d) {
    float time = 0;
    for (;;) {
        const eng::SceneObject* p1 = start.Get();
        if (!p1 || p1->DestroyPending()) co_return;
        const Spawner* spawner = Spawner::Instance.Get();
        // Filled anew for each bullet, so a change of level or damage during the chain reaches the
        // next one.
        WeaponComponent w;
        w.weaponId = kWeaponId;
        w.weaponKind = 888;
        w.weaponLv = weaponLv;
        w.spd = 3;
        w.dmg = WeaponFinalDmg();
        w.range = weaponLv >= 6 ? 0.2f : 0.1f;
        w.direction = d;
        w.isMainWeapon = true;
        eng::EntityManager& em = entityManager();
        const eng::Entity e = HeroShot::Make(em, spawner ? spawner->emptyEntity : eng::kNullEntity,
                                             p1->GetTransform().Position(), w, "hero 17 chain");
        if (!e.IsNull()) {
            // Bullets leave 0.2 s apart and live 0.35 s, so each overlaps the next for about 0.15
            // s.
            HeroShot::SetLifetime(em, e, 0.35f);
            em.Add(e, eng::Rotation{});
            HeroShot::Link(em, e);
        }
        co_await eng::WaitForSeconds(0.2f);
        time += 0.2f;
        if (!(time < 3.8f)) co_return;
    }
}

void Hero17::LaunchSkill() {
    if (eng::Skeleton* skeleton = skeletonAni.Get()) {
        skeleton->State().Play(1, "Skill", false);
        // The queued empty entry lets the animation on the track below show again once Skill has
        // played.
        skeleton->State().QueueEmpty(1);
    }
    HeroShot::Effect("FX_Character17_J1", HeroShot::HeroPos());
    CallLater("skill", 1.0f);
}

void Hero17::skill() {
    // Damage is worked out now, not at launch, so an upgrade within that second counts.
    if (HeroManager* manager = HeroShot::Manager()) manager->InsFullScreenDmg(2 * WeaponFinalDmg());
}

void Hero17::SkillFinish() {
    PlayLooped("Move");
    if (HeroManager* manager = HeroShot::Manager()) manager->FireSwitch = true;
}
