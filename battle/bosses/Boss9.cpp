/*
 * Drives a boss through an endless cycle: Attack draws a number, RunSkill starts that skill, and
 * the skill's last step schedules Attack again. Steps hand over by CallLater, animation
 * completions and one coroutine: skillJump, skillJumpIn, bossJumpFinish for the jump; skillMove,
 * skillRush, rushFinish for the move. The named steps test isDead before they schedule the next,
 * so death ends the cycle. A new step needs that test and exactly one way back to Attack.
 */
#include "battle/bosses/Boss9.h"

#include "battle/bosses/BossMoves.h"
#include "battle/world/Spawner.h"
#include "core/services/SoundManager.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kWalkSpeed = 0.85f;
constexpr float kRunSpeed = 1.1f;
constexpr float kShardReach = 2;
constexpr float kShardTime = 0.5f;
const eng::Vec3 kAway{9999, 9999, 0};

float Rad(float degrees) { return degrees * kPi / 180; }

}  // namespace

Boss9::Boss9() {
    attackDist = 8;
    RegisterMethod("Attack", [this] { Attack(); });
    RegisterMethod("skillRush", [this] { skillRush(); });
    RegisterMethod("rushFinish", [this] { rushFinish(); });
    RegisterMethod("skillJumpIn", [this] { skillJumpIn(); });
    RegisterMethod("bossJumpFinish", [this] { bossJumpFinish(); });
}

void Boss9::Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
                 eng::EntityManager* _entityManager) {
    // Comes first because it fills spin, dmg and the entity that the skills use.
    BossBase::Init(_bossId, _hp, _dmg, _spd, _entity, _entityManager);
    CallLater("Attack", 1);
}

void Boss9::play(const char* name, bool loop) {
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, name, loop);
}

void Boss9::Attack() {
    if (isDead) return;
    attackTimes = eng::Random::Range(0, 3);
    RunSkill(attackTimes);
}

void Boss9::RunSkill(int skill) {
    if (isDead) return;
    if (skill == 0) {
        skillJump();
    } else if (skill == 1) {
        skillMove();
    } else {
        const eng::Vec3 boss = Tra().Position();
        const eng::Vec3 v = BossMoves::AimXY(boss, BossMoves::HeroPos(), {0, 1, 0});
        // Angle from straight up, 0 to 180, without a side: a hero level with the boss gives 90 on
        // the left and right alike. fireNormal puts the side back from the facing.
        const float dire = std::fabs(std::atan2(v.x, v.y)) * 180 / kPi;
        play("Attack", false);
        StartRoutine(fireNormal(dire));
        // The volleys need 0.5 + 4 * 0.2 + 0.2 = 1.5 s, so about 2.5 s of idling are left before
        // the next draw.
        CallLater("Attack", 4);
    }
}

eng::Routine Boss9::fireNormal(float dire) {
    co_await eng::WaitForSeconds(0.5f);
    BossMoves::FaceHero(Tra());
    const float s = Tra().LocalScale().x;
    for (int volley = 0; volley < 5; ++volley) {
        if (volley > 0) co_await eng::WaitForSeconds(0.2f);
        Spawner* spawner = Spawner::Instance.Get();
        if (!spawner) continue;
        for (float o : offsets) {
            const float a = Rad(dire + o);
            // For dire 90 and offset -45, a is 45: facing right (s = 1) the shot goes along (0.71,
            // 0.71), facing left (s = -1) along (-0.71, 0.71).
            const eng::Vec3 d = glm::normalize(eng::Vec3(std::sin(a * s), std::cos(a), 0));
            spawner->InsBoss9Bullet(Tra().Position(), d, dmg, Angle({d.x, d.y}));
        }
    }
    co_await eng::WaitForSeconds(0.2f);
    if (!isDead) play("Idle", true);
}

float Boss9::Angle(eng::Vec2 vector2) const {
    // fabs drops the side and the facing supplies it: a shot along (1, 0) while facing right gives
    // 360 - 90 = 270, one along (-1, 0) while facing left gives 90.
    const float a = std::fabs(std::atan2(vector2.x, vector2.y)) * 180 / kPi;
    return Tra().LocalScale().x == -1 ? a : 360 - a;
}

// Replaces mTc without stopping the old move, so stopChase must come first or two moves pull at
// one transform. The callback holds the tween by raw pointer, because a shared one stored in the
// tween itself would keep it alive.
void Boss9::chase(float speed) {
    eng::Ref<Boss9> self(this);
    mTc = BossMoves::Chase(Tra(), speed);
    auto* move = mTc.get();
    mTc->WhenUpdated([self, move, speed] {
        if (!self) return;
        BossMoves::FaceHero(self->Tra());
        const eng::Vec3 hero = BossMoves::HeroPos();
        if (!move->Finished()) move->ChangeEnd({hero.x, hero.y, 0}, speed);
    });
}

void Boss9::stopChase() {
    if (mTc) mTc->Stop();
    mTc.reset();
}

void Boss9::skillMove() {
    if (isDead) return;
    play("Move", true);
    chase(kWalkSpeed);
    CallLater("skillRush", 3);
}

void Boss9::skillRush() {
    stopChase();
    if (isDead) return;
    play("Move Fast", true);
    chase(kRunSpeed);
    CallLater("rushFinish", 1);
}

void Boss9::rushFinish() {
    stopChase();
    if (isDead) return;
    play("Idle", true);
    CallLater("Attack", 2.5f);
}

void Boss9::skillJump() {
    if (isDead) return;
    // Unhurtable from here until skillJumpIn clears the flag, so the chain between the two must
    // not be cut.
    controlBossInviable(true);
    eng::SkeletonState::ItemPtr entry;
    if (eng::Skeleton* s = spin.Get()) entry = s->State().Play(0, "Jump Out", false);
    eng::Ref<Boss9> self(this);
    auto away = [self] {
        if (!self) return;
        // Made before the move away, so the effect shows where the boss took off.
        eng::Templates::Instantiate(kJumpFx, eng::InstantiateAt{self->Tra().Position(), 0});
        self->Tra().SetPosition(kAway);
        self->CallLater("skillJumpIn", 1.5f);
    };
    // Without a skeleton or the animation no completion comes, so the step runs directly and the
    // cycle goes on.
    if (entry)
        entry->WhenComplete([away](eng::TrackItem&) { away(); });
    else
        away();
}

void Boss9::skillJumpIn() {
    if (isDead) return;
    const eng::Vec3 hero = BossMoves::HeroPos();
    eng::SceneObject* marker = eng::Templates::Instantiate(kMarker, eng::InstantiateAt{hero, 0});
    // Fixed now: the boss lands on this spot even if the hero leaves it during the next second.
    point = marker ? marker->GetTransform().Position() : hero;
    controlBossInviable(false);
    CallLater("bossJumpFinish", 1);
}

void Boss9::bossJumpFinish() {
    if (isDead) return;
    Tra().SetPosition(point);
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(90);
    const eng::Vec3 at = Tra().Position();
    // Copied so that shards still in flight need nothing from the boss.
    const int damage = dmg;
    for (int i = 0; i < 8; ++i) {
        const float a = Rad(45.0f * float(i));
        // Clockwise from up: i = 0 ends at (0, 2) from the boss, i = 2 (90 degrees) at (2, 0).
        const eng::Vec3 target = at + kShardReach * eng::Vec3(std::sin(a), std::cos(a), 0);
        eng::SceneObject* shard = eng::Templates::Instantiate(kShard, eng::InstantiateAt{at, 0});
        if (!shard) continue;
        eng::Ref<eng::SceneObject> shardRef(shard);
        auto move = eng::TransformTweens::Move(shard->GetTransform(), target, kShardTime);
        move->Eased(eng::Ease::Linear);
        move->WhenDone([shardRef, target, damage] {
            if (!shardRef) return;
            if (Spawner* spawner = Spawner::Instance.Get())
                spawner->InsBoss6Bullet(shardRef->GetTransform().Position(), damage);
            if (eng::SceneObject* fx = eng::Templates::Instantiate(kJumpFx, eng::InstantiateAt{target, 0}))
                fx->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
            eng::SceneObject::Destroy(shardRef.Get());
        });
    }
    eng::SkeletonState::ItemPtr entry;
    if (eng::Skeleton* s = spin.Get()) entry = s->State().Play(0, "Junp Down", false);
    eng::Ref<Boss9> self(this);
    auto down = [self] {
        if (!self || self->isDead) return;
        self->play("Idle", true);
        self->CallLater("Attack", 2.5f);
    };
    if (entry)
        entry->WhenComplete([down](eng::TrackItem&) { down(); });
    else
        down();
}

void Boss9::Dead() { BossBase::Dead(); }
