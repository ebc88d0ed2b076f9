/*
 * Alternates between a set of three egg-laying rushes and a shooting attack, chosen by whether
 * attackTimes is even or odd. In a rush, aim fills direction, startPos and moveDistance, rushSkill
 * moves the boss by them while keepInsEgg books itself again and again, and rushFinish ends the
 * laying. The eggs of all three rushes gather in allEggs and are blown up together by one
 * delayBomb routine per egg. Dead stops the tweens and routines and removes the eggs and bombs
 * left.
 */
#include "battle/bosses/Boss14.h"

#include "battle/bosses/BossMoves.h"
#include "battle/flow/UIManager.h"
#include "battle/world/Spawner.h"
#include "core/services/SoundManager.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

constexpr float kAimTime = 2;
constexpr float kRushSpeed = 5;
// At kRushSpeed this puts the eggs about 0.5 units apart.
constexpr float kEggGap = 0.1f;
constexpr float kBombGap = 0.05f;

void Sound(int id) {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(id);
}

}  // namespace

Boss14::Boss14() {
    attackDist = 8;
    RegisterMethod("Attack", [this] { Attack(); });
    RegisterMethod("keepInsEgg", [this] { keepInsEgg(); });
    RegisterMethod("fire", [this] { fire(); });
    RegisterMethod("fireFinish", [this] { fireFinish(); });
}

void Boss14::Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity, eng::EntityManager* _entityManager) {
    BossBase::Init(_bossId, _hp, _dmg, _spd, _entity, _entityManager);
    if (eng::SceneObject* line = Owner().ChildByName("RedLine")) spriteRenderer = line->GetComp<eng::SpriteRenderer>();
    CallLater("Attack", 2);
}

void Boss14::play(const char* name, bool loop) {
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, name, loop);
}

void Boss14::Attack() {
    if (isDead) return;
    BossMoves::FaceHero(Tra());
    // Odd means shooting: fans at once and after 1 s, and fireFinish at 2 s makes the count even
    // again. The count goes up after a whole set of rushes, not after each one, so the three
    // rushes all see an even value.
    if (attackTimes % 2 != 0) {
        CallLater("fire", 0);
        CallLater("fire", 1);
        CallLater("fireFinish", 2);
        return;
    }
    aim();
}

void Boss14::aim() {
    eng::SpriteRenderer* line = spriteRenderer.Get();
    if (!line) {
        // Without its line the boss still rushes at the hero.
        const eng::Vec3 h = BossMoves::HeroPos();
        // The old direction is passed along as the one to fall back on when the hero stands on the
        // boss.
        direction = BossMoves::AimXY(Tra().Position(), {h.x, h.y, 0}, direction);
        startPos = Tra().Position();
        moveDistance = glm::length(h - startPos);
        rushSkill();
        return;
    }
    play("Rush_Ready", false);
    eng::Ref<Boss14> self(this);
    // Bound to the line: an aim cut by the death (the line destroyed) never rushes.
    tc = BossMoves::Telegraph(*line, {kLineWidth, 0.001f}, {kLineWidth, kLineLength}, kAimTime, Owner(), &direction,
                              [self] {
                                  if (!self) return;
                                  self->startPos = self->Tra().Position();
                                  self->moveDistance = glm::length(BossMoves::HeroPos() - self->startPos);
                                  self->rushSkill();
                              });
}

void Boss14::rushSkill() {
    if (isDead) return;
    Sound(98);
    if (tc) tc->Stop();
    tc.reset();
    play("Rush", true);
    // Called directly, so the first egg lies at the start of the rush; the later ones come from
    // its own delayed calls.
    keepInsEgg();
    BossMoves::FaceHero(Tra());
    eng::Ref<Boss14> self(this);
    rushTc = BossMoves::Rush(Owner(), Tra(), direction, kRushSpeed, startPos, moveDistance, offset, [self] {
        if (self) self->rushFinish();
    });
}

void Boss14::keepInsEgg() {
    if (isDead) return;
    Sound(94);
    if (eng::SceneObject* egg = eng::Templates::Instantiate(kEggFx, eng::InstantiateAt{Tra().Position(), 0}))
        allEggs.emplace_back(egg);
    CallLater("keepInsEgg", kEggGap);
}

void Boss14::rushFinish() {
    if (isDead) return;
    // Without this the laying would go on through the rest, because keepInsEgg books itself until
    // the boss is dead.
    CancelCalls("keepInsEgg");
    play("Idle", true);
    // Values 0 and 1 lead to another rush after 0.5 s; 2 means the third is over, so the eggs go
    // off and the count starts again.
    const int before = rushTimes;
    rushTimes += 1;
    if (before < 2) {
        CallLater("Attack", 0.5f);
        return;
    }
    rushTimes = 0;
    attackTimes += 1;
    for (std::size_t i = 0; i < allEggs.size(); ++i) StartRoutine(delayBomb(allEggs[i], int(i)));
    CallLater("Attack", 1);
}

// Waits its turn, then swaps the egg for a bomb effect and a damaging bullet at the same point.
// With 20 eggs the last has index 19 and blows up after 0.95 s. The egg reference is taken by
// value, so the routine has its own copy after the wait whatever happens to the list.
eng::Routine Boss14::delayBomb(eng::Ref<eng::SceneObject> egg, int index) {
    Sound(95);
    co_await eng::WaitForSeconds(double(index) * kBombGap);
    if (eng::SceneObject* e = egg.Get()) {
        const eng::Vec3 p = e->GetTransform().Position();
        if (eng::SceneObject* bomb = eng::Templates::Instantiate(kBombFx, eng::InstantiateAt{p, 0}))
            allBombs.emplace_back(bomb);
        if (Spawner* spawner = Spawner::Instance.Get()) spawner->InsBoss14Bullet1(p, dmg);
        eng::SceneObject::Destroy(e);
    }
    // The routine of the last egg empties the list, so the next set of rushes counts its indices
    // from 0 again.
    if (int(allEggs.size()) == index + 1) allEggs.clear();
}

void Boss14::fire() {
    if (isDead) return;
    play("Shoot", true);
    if (Spawner* spawner = Spawner::Instance.Get()) {
        const eng::Vec3 p = Tra().Position();
        for (int i = 0; i < 3; ++i) spawner->InsBoss14Bullet(p, {0, 0, angles[std::size_t(i)]}, i, dmg);
    }
}

void Boss14::fireFinish() {
    if (isDead) return;
    attackTimes += 1;
    play("Idle", true);
    CallLater("Attack", 2);
}

void Boss14::Dead() {
    if (isDead) return;
    BossBase::Dead();
    if (tc) tc->Stop();
    if (eng::SpriteRenderer* line = spriteRenderer.Get()) eng::SceneObject::Destroy(&line->Owner());
    // Ends the delayBomb routines still waiting, so their eggs do not blow up after the death.
    StopAllRoutines();
    if (rushTc && rushTc->Playing()) rushTc->Stop();
    for (auto* list : {&allEggs, &allBombs}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (eng::SceneObject* o = it->Get()) eng::SceneObject::Destroy(o);
        list->clear();
    }
}
