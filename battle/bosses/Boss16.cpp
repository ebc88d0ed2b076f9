/*
 * Drifts after the hero and, when state is 1, breaks off every 4 s of movement for a fast dash
 * followed by a standing volley of 16 curved shots. InitState needs Init to have run and starts
 * the chain of delayed calls that shows the boss and leads to normalMove. The tween moveTc carries
 * both drift and dash, told apart by moveSpeed, and IsUseSkill1 marks the volley. Each shot flies
 * a path made by Path to the point where the hero stood, and does its damage there on landing;
 * desObjs holds shots and markers in flight so that Dead can remove them.
 */
#include "battle/bosses/Boss16.h"

#include "battle/bosses/BossMoves.h"

#include "battle/world/Spawner.h"
#include "core/player/GlabolData.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDriftSpeed = 0.45f;
constexpr float kDashSpeed = 1.44f;
constexpr float kReAim = 0.1f;
constexpr float kNear = 0.3f;
constexpr float kVolleyPeriod = 4;
constexpr float kFlight = 0.4f;
constexpr int kSegments = 50;

// The hero on the boss's plane.
eng::Vec3 HeroPoint() {
    const eng::Vec3 h = BossMoves::HeroPos();
    return {h.x, h.y, 0};
}

}  // namespace

Boss16::Boss16() {
    attackDist = 8;
    RegisterMethod("bossAppearPart1", [this] { bossAppearPart1(); });
    RegisterMethod("bossAppearPart2", [this] { bossAppearPart2(); });
    RegisterMethod("normalMove", [this] { normalMove(); });
}

void Boss16::Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
                  eng::EntityManager* _entityManager) {
    BossBase::Init(_bossId, _hp, _dmg, _spd, _entity, _entityManager);
    // The slots must stand in the order of kMuzzles: each shot's start followed by the point it is
    // aimed at.
    eng::Ref<eng::SceneObject>* slots[4] = {&insPos1, &target1, &insPos2, &target2};
    for (int i = 0; i < 4; ++i) *slots[i] = Owner().FindChild(kMuzzles[i]);
    moveSpeed = kDriftSpeed;
}

// State 1 resets the shared counter and records its own x where it stands, while any other state
// is placed at the given point. The boss then starts at scale 0: the effect comes after 0.1 s, the
// body 0.5 s later and the first move another 0.5 s later.
void Boss16::InitState(int _state, int _index, float initX, float initY) {
    state = _state;
    bossIndex = _index;
    if (state == 1) {
        GlabolData::Boss16State2Times = 0;
        GlabolData::Boss16FirstPosX = Tra().Position().x;
    } else {
        Tra().SetPosition({initX, initY, 0});
    }
    Tra().SetLocalScale({0, 0, 0});
    CallLater("bossAppearPart1", 0.1f);
}

void Boss16::bossAppearPart1() {
    const eng::Vec3 p = Tra().Position();
    eng::Templates::Instantiate(FxShow, eng::InstantiateAt{{p.x, p.y, 0}, 0});
    // Cannot be hurt while the effect plays and the body is still at scale 0; bossAppearPart2 ends
    // this as it shows the boss.
    controlBossInviable(true);
    CallLater("bossAppearPart2", 0.5f);
}

void Boss16::bossAppearPart2() {
    Tra().SetLocalScale({1, 1, 1});
    controlBossInviable(false);
    CallLater("normalMove", 0.5f);
}

// Starts or restarts the chase at the current moveSpeed. Updates re-aim it with kReAim added, so a
// drift runs at 0.55 and a dash at 1.54. Within kNear the target stays put, which lets the tween
// end and book the next chase 1 s later.
void Boss16::normalMove() {
    if (isDead) return;
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, "Move", true);
    if (moveTc) moveTc->Stop();
    moveTc = eng::TransformTweens::Move(Tra(), HeroPoint(), moveSpeed);
    moveTc->BySpeed().Eased(eng::Ease::Linear);
    eng::Ref<Boss16> self(this);
    // The tween keeps this callback, so a shared pointer here would keep it alive for good.
    std::weak_ptr<eng::TweenOf<eng::Vec3>> weak = moveTc;
    moveTc->WhenUpdated([self, weak] {
        Boss16* b = self.Get();
        auto tween = weak.lock();
        if (!b || !tween || b->IsUseSkill1) return;
        const eng::Vec3 hero = HeroPoint();
        const eng::Vec3 p = b->Tra().Position();
        BossMoves::FaceHero(b->Tra());
        if (tween->Playing() && glm::length(eng::Vec3(p.x, p.y, 0) - hero) > kNear)
            tween->ChangeEnd(hero, b->moveSpeed + kReAim);
        if (b->isDead) return;
        b->fireTime += eng::Time::Delta();
        // The dash runs through this same callback, but it lasts 2.5 s from a fireTime of 0 and so
        // cannot reach 4 and start a second skill.
        if (b->fireTime >= kVolleyPeriod && !b->IsUseSkill1 && b->state == 1) {
            b->fireTime = 0;
            b->skill1();
        }
    });
    moveTc->WhenDone([self] {
        Boss16* b = self.Get();
        if (!b) return;
        b->moveTc.reset();
        if (!b->isDead) b->CallLater("normalMove", 1);
    });
}

void Boss16::skill1() {
    if (isDead) return;
    if (moveTc) moveTc->Stop();
    StartRoutine(IESkill1());
}

// Raises the speed, dashes for 2.5 s, then stands and fires 8 pairs of shots 0.1 s apart, 1.6 s in
// all, before it drifts again. The death can come during any wait, so isDead is checked after
// each.
eng::Routine Boss16::IESkill1() {
    if (isDead) co_return;
    // Must be set before normalMove, which reads it for the new tween.
    moveSpeed = kDashSpeed;
    co_await eng::WaitForSeconds(0.1);
    if (isDead) co_return;
    normalMove();
    co_await eng::WaitForSeconds(2.5);
    if (isDead) co_return;
    if (moveTc) moveTc->Stop();
    // A dash that reached the hero left a drift due a second later: the volley is fired standing.
    CancelCalls("normalMove");
    IsUseSkill1 = true;
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, "Shoot", true);
    // Gives null for a muzzle that was not found, which Fire accepts.
    auto tr = [](const eng::Ref<eng::SceneObject>& o) { return o ? &o->GetTransform() : nullptr; };
    for (int i = 0; i < 8; ++i) {
        Fire(tr(insPos1), tr(target1));
        co_await eng::WaitForSeconds(0.1);
        if (isDead) co_return;
        Fire(tr(insPos2), tr(target2));
        co_await eng::WaitForSeconds(0.1);
        if (isDead) co_return;
    }
    IsUseSkill1 = false;
    // Drops the time gathered during the dash, so a full 4 s of chasing pass before the next
    // skill.
    fireTime = 0;
    moveSpeed = kDriftSpeed;
    normalMove();
}

void Boss16::Fire(eng::Transform* insP, eng::Transform* tarG) {
    if (isDead) return;
    // Without its muzzle a shot leaves from the boss, straight at the hero.
    const eng::Vec3 p = insP ? insP->Position() : Tra().Position();
    const eng::Vec3 q = tarG ? tarG->Position() : p;
    eng::SceneObject* shot = eng::Templates::Instantiate(Fx1, eng::InstantiateAt{p, 0});
    const float gap = glm::length(q - p);
    // The unit direction from muzzle to target, or zero when they coincide, which avoids a
    // division by zero. The curve's control point p + d then lies one unit out from the muzzle, so
    // the shot leaves that way and bends to the hero; with d zero the path is a straight line.
    const eng::Vec3 d = gap < 0.00001f ? eng::Vec3(0, 0, 0) : (q - p) / gap;
    const eng::Vec3 h = HeroPoint();
    // Fixed at launch: the marker, the flight and the strike all use this point, so a hero who
    // walks on within the 0.4 s is not followed.
    const eng::Vec3 e{h.x, h.y, 0};
    eng::SceneObject* marker = eng::Templates::Instantiate(FXTargetPos, eng::InstantiateAt{e, 0});
    if (!shot) return;
    std::vector<eng::Vec3> path = Path(p, e, p + d, kSegments);
    desObjs.emplace_back(shot);
    if (marker) desObjs.emplace_back(marker);
    eng::Ref<Boss16> self(this);
    eng::Ref<eng::SceneObject> shotRef(shot), markerRef(marker);
    auto fly = eng::TransformTweens::FollowPath(shot->GetTransform(), std::move(path), kFlight,
                                                eng::PathKind::CatmullRom, 10);
    fly->Eased(eng::Ease::Linear);
    fly->WhenUpdated([self, shotRef, e] {
        if (!self || self->isDead || !shotRef) return;
        const eng::Vec3 s = shotRef->GetTransform().Position();
        // At 0 degrees the shot points up: a target straight above gives 90 + 270 = 360, a full
        // turn, and one to the right gives 270, a quarter turn clockwise.
        shotRef->GetTransform().SetEulerZ(std::atan2(e.y - s.y, e.x - s.x) * (180 / 3.1415927f) + 270);
    });
    fly->WhenDone([self, shotRef, markerRef, e] {
        Boss16* b = self.Get();
        // After the death the landing does nothing, as Dead removes the shot and its marker
        // through desObjs.
        if (!b || b->isDead) return;
        eng::Templates::Instantiate(b->FxExplosion, eng::InstantiateAt{e, 0});
        if (Spawner* spawner = Spawner::Instance.Get()) spawner->InsBoss16Bullet(e, b->dmg);
        auto& list = b->desObjs;
        // Takes this shot and its marker off the list, along with entries whose object is already
        // gone, before the two are destroyed.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const eng::Ref<eng::SceneObject>& o) {
                                      return !o || o.Get() == shotRef.Get() || o.Get() == markerRef.Get();
                                  }),
                   list.end());
        if (shotRef) eng::SceneObject::Destroy(shotRef.Get());
        if (markerRef) eng::SceneObject::Destroy(markerRef.Get());
    });
}

// Samples the curve at k / segmentNum from k = 1, so the start is left out and the last point is
// exactly endTrans. A count of zero or less gives an empty path, and the max keeps a negative one
// from turning into a huge reserve.
std::vector<eng::Vec3> Boss16::Path(eng::Vec3 startTrans, eng::Vec3 endTrans, eng::Vec3 centerCtl, int segmentNum) {
    std::vector<eng::Vec3> points;
    points.reserve(std::size_t(std::max(segmentNum, 0)));
    for (int k = 1; k <= segmentNum; ++k)
        points.push_back(GetBezierPoint(float(k) / float(segmentNum), startTrans, centerCtl, endTrans));
    return points;
}

eng::Vec3 Boss16::GetBezierPoint(float t, eng::Vec3 start, eng::Vec3 center, eng::Vec3 end) {
    const float u = 1 - t;
    return u * u * start + 2 * t * u * center + t * t * end;
}

void Boss16::Dead() {
    BossBase::Dead();
    for (auto it = desObjs.rbegin(); it != desObjs.rend(); ++it)
        if (eng::SceneObject* o = it->Get()) eng::SceneObject::Destroy(o);
    desObjs.clear();
}
