/*
 * Runs a two-phase boss on tweens whose update callbacks serve as the firing clocks. normalAttack
 * creeps, fires and reschedules itself until a hit report makes check set rageSwitch, which is not
 * cleared again. From there the steps form a fixed chain, each begun by the one before: rageShow
 * walks the boss, pullHero moves the hero, rageAttack gives back the controls and rageFire does
 * the shooting. The hero's switches are changed along the way, so a break in the chain would leave
 * the hero without control.
 */
#include "battle/bosses/Boss7.h"

#include "battle/bosses/BossMoves.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/UIManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/heroes/JoystickDriver.h"
#include "battle/world/Spawner.h"
#include "core/player/GlabolData.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kCreep = 0.4f;
constexpr float kCreepReaim = 0.5f;
constexpr float kCrossGap = 0.75f;
constexpr float kRageCrossGap = 0.2f;
constexpr float kFanGap = 5;
constexpr float kToCentre = 3;
constexpr float kPull = 4;

}  // namespace

Boss7::Boss7() {
    attackDist = 8;
    RegisterMethod("normalAttack", [this] { normalAttack(); });
    RegisterMethod("rageShow", [this] { rageShow(); });
}

void Boss7::Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
                 eng::EntityManager* _entityManager) {
    BossBase::Init(_bossId, _hp, _dmg, _spd, _entity, _entityManager);
    CallLater("normalAttack", 1);
}

void Boss7::play(const char* name, bool loop) {
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, name, loop);
}

void Boss7::BeHit() {
    BossBase::BeHit();
    check();
}

void Boss7::Attack() { attackTimes += 1; }

// Shots are timed by the move's updates, so the boss holds fire in the 1 s pause between creeps.
// fireTime2 also runs here, though only rageFire reads it: after 5 s or more of creeping in all,
// the first fan comes on the first rage update.
void Boss7::normalAttack() {
    play("Move", true);
    const eng::Vec3 hero = BossMoves::HeroPos();
    moveTc = eng::TransformTweens::Move(Tra(), {hero.x, hero.y, 0}, kCreep);
    moveTc->BySpeed().Eased(eng::Ease::Linear);
    auto* move = moveTc.get();
    eng::Ref<Boss7> self(this);
    moveTc->WhenUpdated([self, move] {
        if (!self) return;
        BossMoves::FaceHero(self->Tra());
        const eng::Vec3 h = BossMoves::HeroPos();
        if (!move->Finished()) move->ChangeEnd({h.x, h.y, 0}, kCreepReaim);
        const float dt = eng::Time::Delta();
        self->fireTime += dt;
        self->fireTime2 += dt;
        if (self->fireTime >= kCrossGap) {
            self->fireTime = 0;
            self->fireNormal();
        }
    });
    moveTc->WhenDone([self] {
        if (self) self->CallLater("normalAttack", 1);
    });
}

// Angles run clockwise from straight up, as x takes the sine and y the cosine: 0 gives (0, 1) and
// 90 gives (1, 0). At 2.5 degrees a volley the four arms cover the same lines again after 36
// volleys, about 27 s of creeping or 7.2 s of rage.
void Boss7::fireNormal() {
    if (Spawner* spawner = Spawner::Instance.Get()) {
        const eng::Vec3 p = Tra().Position();
        for (float r : rotZ) {
            const float a = (r + curRot) * kPi / 180;
            spawner->InsBoss7Bullet(p, glm::normalize(eng::Vec3(std::sin(a), std::cos(a), 0)), dmg,
                                    rageSwitch ? 1.0f : 0.0f);
        }
    }
    curRot += 2.5f;
    if (curRot >= 360) curRot -= 360;
}

void Boss7::check() {
    // With maxHp 1000 the rage starts at 500, not at 501. Testing rageSwitch makes it start once.
    if (isDead || rageSwitch || maxHp / 2 < curHp) return;
    GameDebug::LogShowy("狂暴");
    rageSwitch = true;
    play("Idle", true);
    // The creep may be under way or waiting out its pause; Stop covers the first and CancelCalls
    // the second. A restart left pending would set a second move against the walk to the centre.
    if (moveTc) moveTc->Stop();
    CancelCalls("normalAttack");
    controlBossInviable(true);
    if (HeroManager* hero = HeroManager::Instance.Get()) {
        hero->InvincibleSwitch = true;
        hero->FireSwitch = false;
    }
    CallLater("rageShow", 1);
}

void Boss7::rageShow() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(88);
    play("Move", true);
    const UIManager* ui = UIManager::Instance.Get();
    const eng::Vec2 c = ui ? (ui->Limit1 + ui->Limit2) * 0.5f : eng::Vec2(0, 0);
    // The hero's spot, 1.5 below the centre, lies inside the hexagon: with side 3 its edges come
    // no nearer than about 2.6.
    const eng::Vec3 p{c.x, c.y - 1.5f, -2};
    eng::Vec3 s = Tra().LocalScale();
    s.x = c.x > Tra().Position().x ? 1.0f : -1.0f;
    Tra().SetLocalScale(s);
    if (HeroManager* hero = HeroManager::Instance.Get()) hero->MoveSwitch = false;
    stageFx = eng::Templates::Instantiate(kStageFx, eng::InstantiateAt{{c.x, c.y, 0}, 0});
    GlabolData::MirrorPos = {c.x, c.y, 0};
    eng::Ref<Boss7> self(this);
    auto walk = eng::TransformTweens::Move(Tra(), {c.x, c.y, 0}, kToCentre);
    walk->BySpeed().Eased(eng::Ease::Linear);
    walk->WhenDone([self, p] {
        if (!self) return;
        eng::SkeletonState::ItemPtr entry;
        if (eng::Skeleton* sk = self->spin.Get()) entry = sk->State().Play(0, "Skill3", false);
        if (entry)
            entry->WhenComplete([self](eng::TrackItem&) {
                if (self) self->play("Idle", true);
            });
        self->pullHero(p);
    });
}

// Moves the hero's transform directly, so on arrival the joystick driver and the manager are given
// the same point before control returns. With no hero object the arrival runs at once, so that the
// boss still loses its protection and starts shooting.
void Boss7::pullHero(eng::Vec3 p) {
    HeroManager* manager = HeroManager::Instance.Get();
    eng::SceneObject* heroObject = manager ? manager->heroGO.Get() : nullptr;
    eng::Ref<Boss7> self(this);
    auto arrived = [self, p] {
        if (!self) return;
        if (auto* driver = eng::SceneObject::FindFirst<JoystickDriver>()) driver->SetMoverPos(p);
        if (HeroManager* m = HeroManager::Instance.Get()) m->ChangePos(p);
        self->rageAttack();
    };
    if (!heroObject) {
        arrived();
        return;
    }
    eng::Transform& t = heroObject->GetTransform();
    eng::Vec3 s = t.LocalScale();
    s.x = Tra().Position().x < t.Position().x ? -1.0f : 1.0f;
    t.SetLocalScale(s);
    if (HeroBase* hero = manager->HeroBaseProxy.Get()) hero->playAni("Idle");
    auto pull = eng::TransformTweens::Move(t, p, kPull);
    pull->BySpeed().Eased(eng::Ease::Linear);
    pull->WhenDone(arrived);
}

void Boss7::rageAttack() {
    if (HeroManager* hero = HeroManager::Instance.Get()) {
        hero->InvincibleSwitch = false;
        hero->MoveSwitch = true;
        hero->FireSwitch = true;
    }
    controlBossInviable(false);
    GlabolData::InHexCheck = true;
    rageFire();
}

void Boss7::rageFire() {
    eng::Ref<Boss7> self(this);
    // A value driver: not the transform's, so only Dead stops it.
    rageTc = eng::Tweens::Count(0, 10, 9999, [](int) {});
    rageTc->LiveWith(Owner());
    rageTc->WhenUpdated([self] {
        if (!self) return;
        BossMoves::FaceHero(self->Tra());
        const float dt = eng::Time::Delta();
        self->fireTime += dt;
        self->fireTime2 += dt;
        if (self->fireTime >= kRageCrossGap) {
            // Set to 0 without keeping the remainder, so the gap rounds up to a whole frame.
            self->fireTime = 0;
            self->fireNormal();
        }
        if (self->fireTime2 >= kFanGap) {
            self->fireTime2 = 0;
            self->fireSpecial();
        }
    });
}

void Boss7::fireSpecial() {
    if (Spawner* spawner = Spawner::Instance.Get())
        for (int offset = -1; offset <= 1; ++offset) spawner->InsBoss7Bullet2(Tra().Position(), offset, dmg, 1);
    if (isDead) return;
    eng::SkeletonState::ItemPtr entry;
    if (eng::Skeleton* s = spin.Get()) entry = s->State().Play(0, "Skill1", true);
    if (!entry) return;
    eng::Ref<Boss7> self(this);
    // Skill1 loops and may report completion more than once; the first report switches back to
    // Move and the flag drops the rest.
    auto once = std::make_shared<bool>(false);
    entry->WhenComplete([self, once](eng::TrackItem&) {
        if (*once || !self || self->isDead) return;
        *once = true;
        self->play("Move", true);
    });
}

// InHexCheck is global and would go on holding the hero after the fight. The stage effect was not
// made under the boss, so it is removed by hand.
void Boss7::Dead() {
    if (rageTc) rageTc->Stop();
    if (eng::SceneObject* fx = stageFx.Get()) eng::SceneObject::Destroy(fx);
    CancelAllCalls();
    GlabolData::InHexCheck = false;
    BossBase::Dead();
}
