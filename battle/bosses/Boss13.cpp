/*
 * Runs three skills in turn on a chain of delayed calls: Attack picks one by attackTimes, and the
 * last step of that skill books the next Attack, so two skills never overlap. The steps of the
 * jump share tarPos, which holds the take-off point, then each mark and at last the landing point,
 * so their order and delays matter. The tornado works through launchTor, which switches on the
 * pull that suction applies once a frame. Many steps check isDead first, so a chain still pending
 * at the death runs out without booking more.
 */
#include "battle/bosses/Boss13.h"

#include "battle/bosses/BossMoves.h"

#include "battle/flow/FollowBossBar.h"
#include "battle/flow/HeroManager.h"
#include "battle/world/Spawner.h"
#include "core/services/SoundManager.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

#include <glm/geometric.hpp>

namespace {

constexpr float kChaseSpeed = 1;
// Closer than this the walk keeps its last target, so the tween can reach its end.
constexpr float kNear = 0.3f;
constexpr float kPull = 1.6f;
constexpr int kStrikeSound = 92;
constexpr int kStormSound = 93;

void Sound(int id) {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(id);
}

void Strike(eng::Vec3 at, int dmg) {
    if (Spawner* spawner = Spawner::Instance.Get()) spawner->InsBoss13Bullet(at, dmg);
}

}  // namespace

Boss13::Boss13() {
    attackDist = 8;
    // Each name here must match the string given to CallLater, as the steps are booked by name.
    RegisterMethod("Attack", [this] { Attack(); });
    RegisterMethod("rushFinish", [this] { rushFinish(); });
    RegisterMethod("playFx2", [this] { playFx2(); });
    RegisterMethod("outAttack", [this] { outAttack(); });
    RegisterMethod("realDmg", [this] { realDmg(); });
    RegisterMethod("delayOut", [this] { delayOut(); });
    RegisterMethod("delayOutFinal", [this] { delayOutFinal(); });
    RegisterMethod("jumpOut", [this] { jumpOut(); });
    RegisterMethod("tornadoFinish", [this] { tornadoFinish(); });
}

void Boss13::Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
                  eng::EntityManager* _entityManager) {
    BossBase::Init(_bossId, _hp, _dmg, _spd, _entity, _entityManager);
    play("Idle", true);
    CallLater("Attack", 1);
}

void Boss13::play(const char* name, bool loop) {
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, name, loop);
}

void Boss13::Attack() {
    if (isDead) return;
    // The value before the increment picks the skill: 0 rushes, 1 jumps, 2 starts the tornado. The
    // third call leaves attackTimes at 3, which is set back to 0, so the fourth rushes again.
    const int t = attackTimes;
    attackTimes = t + 1;
    if (t == 0) skillMove();
    else if (t == 1) jumpIn();
    else skillTornado();
    if (attackTimes == 3) attackTimes = 0;
}

// --- punch rush ---------------------------------------------------------------------

void Boss13::skillMove() {
    if (isDead) return;
    play("Punch", true);
    MoveAtk();
    CallLater("rushFinish", 6);
}

// One leg of the walk: a tween to the hero's point, re-aimed on its updates while the hero is more
// than kNear away. Reaching the end starts a new leg, which goes on until rushFinish stops the
// tween.
void Boss13::MoveAtk() {
    const eng::Vec3 h = BossMoves::HeroPos();
    mTc = eng::TransformTweens::Move(Tra(), {h.x, h.y, 0}, kChaseSpeed);
    mTc->BySpeed().Eased(eng::Ease::Linear);
    eng::Ref<Boss13> self(this);
    // The callback is kept by the tween itself, so a shared pointer captured here would make the
    // tween own itself and never be freed.
    std::weak_ptr<eng::TweenOf<eng::Vec3>> weak = mTc;
    mTc->WhenUpdated([self, weak] {
        Boss13* b = self.Get();
        auto tween = weak.lock();
        if (!b || !tween) return;
        BossMoves::FaceHero(b->Tra());
        const eng::Vec3 h = BossMoves::HeroPos();
        const eng::Vec3 p = b->Tra().Position();
        if (glm::length(eng::Vec2(p.x - h.x, p.y - h.y)) > kNear) tween->ChangeEnd({h.x, h.y, 0}, kChaseSpeed);
    });
    mTc->WhenDone([self] {
        if (self) self->MoveAtk();
    });
}

void Boss13::rushFinish() {
    // Stopped before the death check, so the walk ends for a dead boss too.
    if (mTc) mTc->Stop();
    mTc.reset();
    if (isDead) return;
    play("Idle", true);
    CallLater("Attack", restTime);
}

// --- jump ---------------------------------------------------------------------------

void Boss13::jumpIn() {
    // Stays on through all the underground steps until jumpOutFinish lifts it.
    controlBossInviable(true);
    eng::SkeletonState::ItemPtr entry;
    if (eng::Skeleton* s = spin.Get()) entry = s->State().Play(0, "Jump_in", false);
    eng::Ref<Boss13> self(this);
    if (entry) {
        entry->WhenComplete([self](eng::TrackItem& e) {
            if (self) self->OnJumpInEnd(&e);
        });
    }
    // playFx2 strikes here 0.8 s later. The first outAttack, which overwrites tarPos, comes at
    // least 2 s from now, so the two do not clash.
    tarPos = Tra().Position();
    CallLater("playFx2", 0.8f);
    if (!entry) OnJumpInEnd(nullptr);  // no animation to wait for: the jump goes on
}

void Boss13::playFx2() {
    eng::SceneObject* fx = eng::Templates::Instantiate(kStrikeFx);
    Strike(tarPos, dmg * 4);
    if (fx) fx->GetTransform().SetPosition(tarPos);
    Sound(kStrikeSound);
}

void Boss13::OnJumpInEnd(eng::TrackItem*) {
    if (isDead) return;
    if (eng::SceneObject* bar = followBar.Get()) bar->SetActive(false);
    CallLater("outAttack", 2);
}

void Boss13::outAttack() {
    if (isDead) return;
    const eng::Vec3 h = BossMoves::HeroPos();
    // The mark is fixed now and struck 1 s later, which gives the hero that second to leave it.
    tarPos = {h.x, h.y - 0.2f, h.z};
    playFx1();
    CallLater("realDmg", 1);
}

void Boss13::playFx1() { eng::Templates::Instantiate(kMarkFx, eng::InstantiateAt{tarPos, 0}); }

void Boss13::realDmg() {
    if (isDead) return;
    Sound(kStrikeSound);
    eng::Templates::Instantiate(kBurstFx1, eng::InstantiateAt{tarPos, 0});
    eng::Templates::Instantiate(kBurstFx0, eng::InstantiateAt{tarPos, 0});
    Strike(tarPos, dmg * 4);
    // outTimes is 0 at the first strike and 1 at the second. Counted from the end of "Jump_in",
    // marks come at 2 and 5 s, strikes at 3 and 6 s, the landing mark at 8 s and the jump out at 9
    // s.
    if (outTimes == 1)
        CallLater("delayOut", 1);
    else
        CallLater("outAttack", 2);
    outTimes += 1;
}

void Boss13::delayOut() {
    if (isDead) return;
    CallLater("delayOutFinal", 1);
    CallLater("jumpOut", 2);
}

void Boss13::delayOutFinal() {
    // On the boss's plane: the boss lands here.
    const eng::Vec3 h = BossMoves::HeroPos();
    tarPos = {h.x, h.y, 0};
    playFx1();
}

void Boss13::jumpOut() {
    if (isDead) return;
    // Back to 0, or the next jump would not get its two strikes from below.
    outTimes = 0;
    Tra().SetPosition(tarPos);
    eng::SkeletonState::ItemPtr entry;
    if (eng::Skeleton* s = spin.Get()) entry = s->State().Play(0, "Jump_out", false);
    eng::Ref<Boss13> self(this);
    if (entry) {
        entry->WhenComplete([self](eng::TrackItem& e) {
            if (self) self->jumpOutFinish(&e);
        });
    }
    // The same step as at the take-off, but tarPos is now the landing point, so the strike of four
    // times the damage falls there.
    CallLater("playFx2", 0.15f);
    if (!entry) jumpOutFinish(nullptr);
}

void Boss13::jumpOutFinish(eng::TrackItem*) {
    if (isDead) return;
    if (eng::SceneObject* bar = followBar.Get()) {
        // Over the landing point at once, not where the boss went under.
        if (FollowBossBar* follow = bar->GetComp<FollowBossBar>()) follow->SetPos();
        bar->SetActive(true);
    }
    play("Idle", true);
    controlBossInviable(false);
    Strike(tarPos, dmg);
    CallLater("Attack", restTime);
}

// --- tornado ------------------------------------------------------------------------

void Boss13::skillTornado() {
    if (isDead) return;
    // Kept in stormFx so that Dead can remove a storm cut short by the death.
    stormFx = eng::Templates::Instantiate(kStormFx, eng::InstantiateAt{Tra().Position(), 0});
    play("Tornado", false);
    CallLater("tornadoFinish", 9);
    if (!launchTor) Sound(kStormSound);
    launchTor = true;
}

void Boss13::tornadoFinish() {
    if (isDead) return;
    launchTor = false;
    play("Idle", true);
    CallLater("Attack", restTime);
}

void Boss13::OnLateFrame() { suction(); }

// Moves the hero straight toward the boss by kPull times the frame time and keeps the hero's z.
// With the hero at (3, 4) from the boss the distance is 5 and the direction (0.6, 0.8), so a frame
// of 0.02 s makes a step of 0.032 and takes (0.0192, 0.0256) off the hero's position.
void Boss13::suction() {
    if (!launchTor || isDead) return;
    HeroManager* hero = HeroManager::Instance.Get();
    if (!hero) return;
    BossMoves::FaceHero(Tra());
    const eng::Vec3 h = hero->POS();
    const eng::Vec3 p = Tra().Position();
    const eng::Vec2 d{h.x - p.x, h.y - p.y};
    const float len = glm::length(d);
    // Also keeps the division below from dividing by zero.
    if (len < 1e-6f) return;  // already at the eye of the storm
    const eng::Vec2 u = d / len;
    const float step = kPull * eng::Time::Delta();
    hero->SyncPos2({h.x - u.x * step, h.y - u.y * step, h.z});
}

void Boss13::Dead() {
    BossBase::Dead();
    if (eng::SceneObject* fx = stormFx.Get()) eng::SceneObject::Destroy(fx);
    stormFx = nullptr;
}
