/*
 * Alternates two attacks with Attack as the hub: odd values of attackTimes warn, even ones chase,
 * and both ways lead back to it. A warning ends in rushSkill and the rush in rushFinish, which
 * schedules Attack by name, while the chase calls it directly. `direction`, `startPos` and
 * `moveDistance` carry the aim from the warning to the rush. The virtual fire and rushFinish are
 * the points where a subclass changes the fight.
 */
#include "battle/bosses/Boss2.h"

#include "battle/bosses/BossMoves.h"
#include "battle/flow/UIManager.h"
#include "battle/world/Spawner.h"
#include "core/services/SoundManager.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

constexpr float kRushSpeed = 5;
constexpr float kChaseSpeed = 1;
constexpr float kReaimSpeed = 1.1f;
constexpr float kChaseTime = 1.5f;
constexpr float kWarnTime = 2;
constexpr float kPi = 3.14159265358979f;

// Zero counts as positive: a hero straight below is half a turn away.
float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

}  // namespace

Boss2::Boss2() {
    attackDist = 8;
    RegisterMethod("Attack", [this] { Attack(); });
    // The lambda calls fire() virtually when it runs, after construction, so a subclass's override
    // is used although the name is registered here.
    RegisterMethod("fire", [this] { fire(); });
}

void Boss2::AddRedLine(eng::SceneObject& root) {
    eng::SceneObject* line = eng::SceneObject::Create(kRedLine, &root);
    auto* sprite = line->AddComp<eng::SpriteRenderer>();
    sprite->SetSprite(eng::Sprite::Picture(kRedLine, {kLineWidth * eng::Sprite::kPixelsPerUnit, 100}));
    sprite->SetColor({1, 0.15f, 0.15f, 0.8f});
    sprite->SetSortingOrder(-1);
    sprite->SetDrawnSize({kLineWidth, 0.001f});
}

void Boss2::Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity, eng::EntityManager* _entityManager) {
    BossBase::Init(_bossId, _hp, _dmg, _spd, _entity, _entityManager);
    if (eng::SceneObject* line = Owner().ChildByName(kRedLine)) spriteRenderer = line->GetComp<eng::SpriteRenderer>();
    CallLater("Attack", 2);
}

void Boss2::play(const char* name, bool loop) {
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, name, loop);
}

void Boss2::Attack() {
    if (isDead) return;
    // This reset gives each chase its full time; the chase's update adds to the field and never
    // clears it.
    attackTime = 0;
    attackTimes += 1;
    BossMoves::FaceHero(Tra());
    if (attackTimes % 2 != 0)
        warn();
    else
        chase();
}

void Boss2::warn() {
    // The chase's callbacks call Attack, so one still running could start another attack in the
    // middle of the warning.
    if (moveTc) moveTc->Stop();
    eng::SpriteRenderer* line = spriteRenderer.Get();
    if (!line) return;
    if (readyAnimation) play("Attack_Ready", false);
    eng::Ref<Boss2> self(this);
    // Bound to the line: a warning cut by the death (the line destroyed) never rushes.
    tc = BossMoves::Telegraph(*line, {kLineWidth, 0.001f}, {kLineWidth, kLineLength}, kWarnTime, Owner(), &direction,
                              [self] {
                                  if (!self) return;
                                  self->startPos = self->Tra().Position();
                                  // Measured when the line is done, not when the warning begins,
                                  // so the rush is laid out for the hero's latest position.
                                  self->moveDistance = glm::length(BossMoves::HeroPos() - self->startPos);
                                  self->rushSkill();
                                  self->tc.reset();
                              });
    tc->WhenStarted([self] {
        if (!self) return;
        self->CallLater("fire", 0);
        self->CallLater("fire", 1);
    });
}

void Boss2::chase() {
    play("Move", true);
    eng::Ref<Boss2> self(this);
    moveTc = BossMoves::Chase(Tra(), kChaseSpeed);
    auto* move = moveTc.get();
    moveTc->WhenUpdated([self, move] {
        if (!self) return;
        BossMoves::FaceHero(self->Tra());
        eng::Vec3 target = BossMoves::HeroPos();
        const UIManager* ui = UIManager::Instance.Get();
        // On the bottom edge the lift goes on every other update.
        if (ui && target.y <= ui->Limit1.y && !self->isMoveInDown) {
            self->isMoveInDown = true;
            // With the limit at -4 and the hero on it, the target is -3 in one update and -4 in
            // the next, as the flag flips each time.
            target.y += 1;
        } else {
            self->isMoveInDown = false;
        }
        // A finished tween gets no new end; WhenDone below takes over from there.
        if (!move->Finished()) move->ChangeEnd(target, kReaimSpeed);
        self->attackTime += eng::Time::Delta();
        // The chase had an even count, so the Attack called here makes it odd and warns. The move
        // is stopped first, so that it does not carry on under the warning.
        if (self->attackTime > kChaseTime) {
            move->Stop();
            self->play("Idle", true);
            self->Attack();
        }
    });
    moveTc->WhenDone([self] {
        // Attack tests isDead itself; the test here keeps "Idle" from replacing the death
        // animation.
        if (!self || self->isDead) return;
        self->play("Idle", true);
        self->Attack();
    });
}

void Boss2::fire() {
    Spawner* spawner = Spawner::Instance.Get();
    if (!spawner) return;
    const eng::Vec3 p = Tra().Position();
    // All shots leave from one point, and each angle goes with its index: 0 with -45, 1 with 0, 2
    // with 45.
    for (std::size_t i = 0; i < angles.size(); ++i) spawner->InsBoss2Bullet(p, {0, 0, angles[i]}, int(i), dmg);
}

void Boss2::rushSkill() {
    if (isDead) return;
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(98);
    BossMoves::FaceHero(Tra());
    // A near-zero direction is left as it is, since normalizing it would divide by zero.
    if (glm::length(direction) > 1e-6f) direction = glm::normalize(direction);
    eng::Ref<Boss2> self(this);
    rushTc = BossMoves::Rush(Owner(), Tra(), direction, kRushSpeed, startPos, moveDistance, offset, [self] {
        if (self) self->rushFinish();
    });
    rushTc->WhenStarted([self] {
        if (self && !self->isDead) self->play("Attack_Rush", true);
    });
}

void Boss2::rushFinish() {
    if (isDead) return;
    play("Idle", true);
    CallLater("Attack", 2);
}

float Boss2::Angle(eng::Vec2 v) const {
    // The sign cancels that of atan2, so (1, 0) and (-1, 0) both give 90. The side comes from the
    // scale alone: facing left, 90 turns into 270.
    const float a = Sign(v.x) * std::atan2(v.x, v.y) * 180 / kPi;
    return Tra().LocalScale().x > 0 ? a : 360 - a;
}

void Boss2::Dead() {
    BossBase::Dead();
    // Destroying the line is what ends a running warning, as its tween is bound to the line.
    if (eng::SpriteRenderer* line = spriteRenderer.Get()) eng::SceneObject::Destroy(&line->Owner());
}
