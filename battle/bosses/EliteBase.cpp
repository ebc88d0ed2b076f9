/*
 * Runs an elite from Init to its chest. Init gathers the skeleton, a private material, the speed
 * and the entity, then hands over to the subclass through AttackLogic. After that OnFrame turns
 * and walks the object, while OnLateFrame watches the entity and calls Dead once it has vanished.
 * Dead sets isDead, which stops the per-frame work and further hits, and leads through the "Die"
 * animation to onDieFinish.
 */
#include "battle/bosses/EliteBase.h"

#include "battle/bosses/HeroProximity.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/Spawner.h"
#include "core/services/GameDebug.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

#include <cmath>

// Registered under its name so that CallLater("AttackLogic", ...) can find it, as Elite1 does
// between charges; the lambda makes the virtual call, so the subclass's version runs.
EliteBase::EliteBase() { RegisterMethod("AttackLogic", [this] { AttackLogic(); }); }

// AttackLogic comes last because a subclass may act in it at once: Elite1 reads spd, plays on spin
// and marks entity invulnerable in its first call.
void EliteBase::Init(float _spd, eng::Entity _entity) {
    spin = GetComp<eng::Skeleton>();
    // The renderer's own copy of its material, so that a flash lights this elite only.
    if (auto* renderer = GetCompInChildren<eng::SpriteRenderer>(true)) {
        const eng::MaterialRef& shared = renderer->GetMaterial();
        // A renderer without a material gets a fresh "Elite" one, so mat is set whenever a
        // renderer is found.
        mat = shared ? std::make_shared<eng::Material>(*shared) : std::make_shared<eng::Material>("Elite");
        renderer->SetMaterial(mat);
    }
    spd = _spd;
    entity = _entity;
    AttackLogic();
}

void EliteBase::OnFrame() {
    if (isDead) return;
    faceHero();
    if (normalMoveSwitch) walk(eng::Time::Delta());
}

void EliteBase::OnLateFrame() {
    // A null entity means Init has not supplied one yet, which must not count as a death.
    if (isDead || entity.IsNull()) return;
    const eng::World* world = eng::World::DefaultIfMade();
    if (world && !world->Manager().Exists(entity)) Dead();
}

// A positive x scale faces right. An elite at x 3 with the hero at x 1 and scale 1 turns to -1; on
// the next frame neither condition holds and it stays so.
void EliteBase::faceHero() {
    eng::Transform& t = GetTransform();
    const float x = t.Position().x;
    const float h = HeroProximity::HeroPos().x;
    eng::Vec3 scale = t.LocalScale();
    if ((x > h && scale.x > 0) || (x < h && scale.x < 0)) {
        scale.x = -scale.x;
        t.SetLocalScale(scale);
    }
}

void EliteBase::walk(float dt) {
    eng::Transform& t = GetTransform();
    eng::Vec3 p = t.Position();
    const eng::Vec3 hero = HeroProximity::HeroPos();
    eng::Vec3 d{hero.x - p.x, hero.y - p.y, 0};
    const float length = std::hypot(d.x, d.y);
    // Also keeps the division below from dividing by zero.
    if (length <= 0) return;  // standing on the hero: no way to go
    d /= length;
    // With spd 50 the pace is 50 x 0.02 = 1 unit a second, so a frame of 0.02 s moves it 0.02
    // units.
    p += d * (spd * dt * kSpeedFactor);
    p.z = kWalkZ;
    t.SetPosition(p);
}

void EliteBase::Dead() {
    if (isDead) return;
    // Set before anything else, so that a second call, the walk and Elite1's endCharge all return
    // early while "Die" plays.
    isDead = true;
    eng::Skeleton* skeleton = spin.Get();
    auto die = skeleton ? skeleton->State().Play(0, "Die", false) : nullptr;
    if (!die) {
        // Without the animation the chest comes at once.
        GameDebug::LogError(fmt::format("{}: no \"Die\" to play", Owner().Name()));
        onDieFinish();
        return;
    }
    // The callback holds a Ref and checks it, since the object may be gone by the time the
    // animation completes.
    eng::Ref<EliteBase> self(this);
    die->WhenComplete([self](eng::TrackItem&) {
        if (EliteBase* elite = self.Get()) elite->onDieFinish();
    });
}

void EliteBase::onDieFinish() {
    const eng::Vec3 p = GetTransform().Position();
    // The chest lies at z 0, not at the elite's own walking depth of 1.
    if (Spawner* spawner = Spawner::Instance.Get()) spawner->SpawnTreasure({p.x, p.y, 0}, 1);
    eng::SceneObject::Destroy(&Owner(), kDisposeDelay);
}

void EliteBase::controlBossInviable(bool flag) {
    if (isDead) return;
    Spawner* spawner = Spawner::Instance.Get();
    if (!spawner || !spawner->entityManager) return;
    eng::EntityManager& m = *spawner->entityManager;
    if (!m.Exists(entity)) return;
    // This is a copy of the component: the flag takes effect only through the Set below.
    EnemyComponent ec = m.Get<EnemyComponent>(entity);
    ec.isInvi = flag;
    m.Set(entity, ec);
}

void EliteBase::setFade(float value) {
    if (mat) mat->SetFloat("_TextureFade", value);
}

// Fades 0 to 1 and back in 0.05 s each way. A new hit stops the running half and starts again from
// unlit, so quick hits don't stack.
void EliteBase::BeHit() {
    if (isDead) return;
    if (tc) tc->Stop();
    setFade(0);
    eng::Ref<EliteBase> self(this);
    const auto write = [self](float v) {
        if (EliteBase* elite = self.Get()) elite->setFade(v);
    };
    tc = eng::Tweens::Value(0, 1, kFlashHalf, write);
    tc->Eased(eng::Ease::Linear).LiveWith(Owner()).WhenDone([self, write] {
        EliteBase* elite = self.Get();
        if (!elite) return;
        // Stored in tc as well, so that a hit during the fade back can stop this half too.
        elite->tc = eng::Tweens::Value(1, 0, kFlashHalf, write);
        elite->tc->Eased(eng::Ease::Linear).LiveWith(elite->Owner());
    });
}
