/*
 * Chases the hero with one tween, moveTc, whose update callback also times the shots, so the boss
 * fires from this timer while it chases and not while it rests. Its end books the next
 * normalAttack. BeHit breaks into this cycle from outside: it may start IEFlash, which stops the
 * chase, moves the boss, fires and then calls normalAttack again, and at low HP it turns on a
 * short invulnerability that EndInviable lifts.
 */
#include "battle/bosses/Boss15.h"

#include "battle/bosses/BossMoves.h"

#include "battle/world/Spawner.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

#include <glm/geometric.hpp>

namespace {

constexpr float kFirstSpeed = 0.4f;
constexpr float kChaseSpeed = 0.5f;
constexpr float kFirePeriod = 2.5f;

// The hero on the boss's plane.
eng::Vec3 HeroPoint() {
    const eng::Vec3 h = BossMoves::HeroPos();
    return {h.x, h.y, 0};
}

}  // namespace

Boss15::Boss15() {
    attackDist = 8;
    RegisterMethod("normalAttack", [this] { normalAttack(); });
    RegisterMethod("EndInviable", [this] { EndInviable(); });
}

void Boss15::Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity, eng::EntityManager* _entityManager) {
    BossBase::Init(_bossId, _hp, _dmg, _spd, _entity, _entityManager);
    Fx = Owner().FindChild(kFxChild);
    indexUse = 0;
    CallLater("normalAttack", 1);
}

void Boss15::play(const char* name, bool loop) {
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, name, loop);
}

void Boss15::normalAttack() {
    if (isDead) return;
    play("Move", true);
    // A chase still running is stopped first, so two tweens never move the boss at once.
    if (moveTc) moveTc->Stop();
    moveTc = eng::TransformTweens::Move(Tra(), HeroPoint(), kFirstSpeed);
    moveTc->BySpeed().Eased(eng::Ease::Linear);
    eng::Ref<Boss15> self(this);
    // Weak, because the tween keeps this callback and would otherwise hold itself alive.
    std::weak_ptr<eng::TweenOf<eng::Vec3>> weak = moveTc;
    moveTc->WhenUpdated([self, weak] {
        Boss15* b = self.Get();
        auto tween = weak.lock();
        if (!b || !tween) return;
        BossMoves::FaceHero(b->Tra());
        // The first update already replaces kFirstSpeed by kChaseSpeed, so the slower speed is
        // just a start.
        if (tween->Playing() && !b->isDead) tween->ChangeEnd(HeroPoint(), kChaseSpeed);
        // fireTime is not cleared when a chase ends: 2 s gathered in one chase leave 0.5 s to wait
        // in the next.
        b->fireTime += eng::Time::Delta();
        if (b->fireTime >= kFirePeriod) {
            b->fireTime = 0;
            b->StartRoutine(b->IEFire(2));
        }
    });
    moveTc->WhenDone([self] {
        Boss15* b = self.Get();
        if (!b) return;
        b->moveTc.reset();
        if (!b->isDead) b->CallLater("normalAttack", 1);
    });
}

// Fires one shot at once and the others 0.1 s apart, and checks for the death before each of them.
eng::Routine Boss15::IEFire(int count) {
    while (count > 0) {
        if (isDead) co_return;
        if (Spawner* spawner = Spawner::Instance.Get()) spawner->InsBoss15Bullet(Tra().Position(), dmg);
        count -= 1;
        co_await eng::WaitForSeconds(0.1);
    }
}

void Boss15::fireNormal() { StartRoutine(IEFire(2)); }

void Boss15::BeHit() {
    BossBase::BeHit();
    if (isDead) return;
    if (canFlash()) StartRoutine(IEFlash());
    // Inviable is never set back, which is what limits this to one time per fight. With 1000 HP it
    // starts at 100 or less.
    if (double(maxHp) * 0.1 >= double(curHp) && !Inviable) {
        Inviable = true;
        controlBossInviable(true);
        if (eng::SceneObject* fx = Fx.Get()) fx->SetActive(true);
        CallLater("EndInviable", 3);
    }
}

// With maxHp 1000, a is 150 and the bands run from 700 to 850 (k = 1) down to 100 to 250 (k = 5),
// borders excluded. indexUse counts teleports, not bands: a first hit that takes the HP to 300
// lands in band 4, and the hits that follow inside it teleport too until indexUse reaches 4.
bool Boss15::canFlash() {
    const long long a = static_cast<long long>(double(maxHp) * 0.15);
    for (int k = 1; k <= 5; ++k) {
        const long long low = maxHp - (k + 1) * a;
        const long long high = maxHp - k * a;
        if (curHp > low && curHp < high && indexUse < k) {
            indexUse += 1;
            return true;
        }
    }
    return false;
}

eng::Routine Boss15::IEFlash() {
    if (moveTc && moveTc->Playing()) moveTc->Stop();
    if (isDead) co_return;
    // The landing point keeps 0.3 from the arena's sides.
    const eng::Vec2 l1 = BossMoves::ArenaMin(), l2 = BossMoves::ArenaMax();
    const eng::Vec3 landing{eng::Random::Range(l1.x + 0.3f, l2.x - 0.3f), eng::Random::Range(l1.y + 0.3f, l2.y - 0.3f),
                            0};
    eng::Templates::Instantiate(FxFlash, eng::InstantiateAt{Tra().Position(), 0});
    play("Skill1_Disappear", false);
    co_await eng::WaitForSeconds(0.5);
    if (isDead) co_return;
    // Scaled to nothing before the move, so the jump across the arena is not seen.
    Tra().SetLocalScale({0, 0, 0});
    co_await eng::WaitForSeconds(0.1);
    if (isDead) co_return;
    Tra().SetPosition(landing);
    Tra().SetLocalScale({1, 1, 1});
    play("Skill1_Show", false);
    co_await eng::WaitForSeconds(0.1);
    if (isDead) co_return;
    StartRoutine(IEFire(6));
    // The six shots leave at 0 to 0.5 s, so the chase starts again about when the last one goes.
    co_await eng::WaitForSeconds(0.5);
    if (isDead) co_return;
    normalAttack();
    play("Move", true);
}

void Boss15::EndInviable() {
    if (isDead) return;
    controlBossInviable(false);
    if (eng::SceneObject* fx = Fx.Get()) fx->SetActive(false);
}
