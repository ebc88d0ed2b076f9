/*
 * Runs a light ball through a repeating cycle: grow, become active, strike, hide, reappear.
 * `launch` marks the active phase and `isArrive` the time a kind 1 ball clings to the hero. Kind 1
 * waits for the hero to come near, chases and clings, then fires after 2 s; kind 2 circles the
 * boss and fires on coming near the hero. Both strikes go through fire, and showAgainLater starts
 * the next round.
 */
#include "battle/bosses/LightBallBullet.h"

#include "battle/bosses/BossMoves.h"
#include "battle/world/Spawner.h"
#include "core/services/SoundManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>

namespace {

// Within this distance of the hero a kind 1 ball starts its chase and a kind 2 ball strikes.
constexpr float kNear = 0.5f;
// A chase counts as arrived inside this distance, well within kNear.
constexpr float kCling = 0.2f;
constexpr float kHomeSpeed = 2;
// A kind 2 ball farther than this from the boss is hidden and brought back.
constexpr float kStray = 5;
constexpr float kSpin = 180;
constexpr float kGrow = 0.5f;
constexpr float kHidden = 3;

constexpr auto DistanceXY = &BossMoves::DistanceXY;
constexpr auto PlaySound = &BossMoves::PlaySound;

}  // namespace

// Registered by name for the CallLater("fire", 2) in home.
LightBallBullet::LightBallBullet() { RegisterMethod("fire", [this] { fire(); }); }

void LightBallBullet::Init(int _dmg, int _kind, eng::SceneObject* _curBossTrans, int _index) {
    PlaySound(89);
    // Anything outside 0 to 3 becomes 0, so index can be used on `offsets` unchecked; 7 gives 0.
    index = _index < 0 || _index > 3 ? 0 : _index;
    kind = _kind;
    dmg = _dmg;
    curBossTrans = _curBossTrans;
    eng::Transform& t = GetTransform();
    // Saved before the kind 2 offset is written, so oriPos is the position the ball was made at.
    oriPos = t.LocalPosition();
    if (kind == 2) {
        const eng::Vec2 o = offsets[std::size_t(index)];
        t.SetLocalPosition({o.x, o.y, 0});
    }
    eng::Ref<LightBallBullet> self(this);
    auto grow = eng::TransformTweens::Scale(t, 1.0f, kGrow);
    grow->Eased(eng::Ease::Linear);
    grow->WhenDone([self] {
        // OnFrame leaves the ball alone until the growth of 0.5 s is over.
        if (self) self->launch = true;
    });
    // Comes after the offset, which is relative to the parent. From here the ball no longer moves
    // with the boss, so OnFrame circles it explicitly.
    if (kind == 2) Owner().SetParent(nullptr, true);
}

void LightBallBullet::OnFrame() {
    eng::Transform& t = GetTransform();
    const eng::Vec3 hero = BossMoves::HeroPos();
    if (launch) {
        if (kind == 1) {
            if (DistanceXY(t.Position(), hero) < kNear) {
                // Cleared first, so that the following frames don't start a second chase.
                launch = false;
                home();
            }
        } else if (eng::SceneObject* boss = curBossTrans.Get()) {
            const float dt = eng::Time::Delta();
            // The small push along the ball's own axes, about 0.14 units a second in all, shifts
            // it off a fixed circle.
            t.SetPosition(t.Position() + (t.Right() * 0.1f + t.Up() * 0.1f) * dt);
            t.RotateAround(boss->GetTransform().Position(), kSpin * dt);
            if (DistanceXY(t.Position(), hero) < kNear) {
                // A strike is tested before straying, so a ball near the hero fires even when it
                // is too far from the boss.
                fire();
            } else if (DistanceXY(t.Position(), boss->GetTransform().Position()) > kStray) {
                launch = false;
                isArrive = false;
                t.SetLocalScale({0, 0, 0});
                // A strayed ball returns silently, without having done damage.
                showAgainLater(false);
            }
        }
    }
    // Outside the `launch` block because launch is already off while the ball clings.
    if (isArrive && kind == 1) t.SetPosition(hero);
}

void LightBallBullet::home() {
    eng::Ref<LightBallBullet> self(this);
    mTc = BossMoves::Chase(GetTransform(), kHomeSpeed);
    // The callback takes a plain pointer: holding mTc itself would make the tween keep itself
    // alive.
    auto* move = mTc.get();
    mTc->WhenUpdated([self, move] {
        if (!self) return;
        const eng::Vec3 hero = BossMoves::HeroPos();
        // The hero moves, so the end point is renewed on each update until the tween finishes.
        if (!move->Finished()) move->ChangeEnd({hero.x, hero.y, 0}, kHomeSpeed);
        if (DistanceXY(self->GetTransform().Position(), hero) < kCling) {
            move->Stop();
            self->isArrive = true;
            PlaySound(98);
            self->CallLater("fire", 2);
        }
    });
}

// Clears both flags, so OnFrame ignores the hidden ball. The bullet and the effect appear at the
// hero's current position, not the ball's.
void LightBallBullet::fire() {
    launch = false;
    isArrive = false;
    GetTransform().SetLocalScale({0, 0, 0});
    const eng::Vec3 hero = BossMoves::HeroPos();
    if (Spawner* spawner = Spawner::Instance.Get()) spawner->InsBoss6Bullet(hero, dmg);
    eng::Templates::Instantiate(kStrikeFx, eng::InstantiateAt{hero, 0});
    showAgainLater(true);
}

void LightBallBullet::showAgainLater(bool withSound) {
    eng::Ref<LightBallBullet> self(this);
    auto grow = eng::TransformTweens::Scale(GetTransform(), 1.0f, kGrow);
    // Hidden for 3 s and growing for 0.5 s, the ball is active again 3.5 s after a strike.
    grow->Eased(eng::Ease::Linear).Delayed(kHidden);
    grow->WhenStarted([self, withSound] {
        if (!self) return;
        if (withSound) PlaySound(89);
        // Moved while its scale is still zero, so the jump back is not seen.
        self->placeAtStart();
    });
    grow->WhenDone([self] {
        if (self) self->launch = true;
    });
}

void LightBallBullet::placeAtStart() {
    eng::Transform& t = GetTransform();
    eng::SceneObject* boss = curBossTrans.Get();
    if (kind == 2 && boss && !Owner().Parent()) {
        // Detached from the boss: its start offset is taken from the boss, not the world's origin.
        const eng::Vec2 o = offsets[std::size_t(index)];
        // A boss at (4, 2) and an offset of (1, 0) put the ball at (5, 2).
        t.SetPosition(boss->GetTransform().Position() + eng::Vec3(o.x, o.y, 0));
        return;
    }
    // Reached by kind 1, and by kind 2 when the boss is gone or the ball still has a parent.
    t.SetLocalPosition(oriPos);
}
