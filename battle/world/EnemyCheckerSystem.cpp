/*
 * Finds which weapons reach each enemy and applies what a hit does: damage, status flags, digits,
 * sounds and rewards. OnUpdate copies the weapons into flat arrays and indexes them in a grid,
 * then walks the enemies in order through CheckInOrder, or through CheckSifted, which runs the
 * reach tests in parallel and the hits in order. Both end in WorkOn, which lends copies of the
 * enemy's components to ProcessEnemy and writes them back. Digits, markers and removals go through
 * the command buffer.
 */
#include "battle/world/EnemyCheckerSystem.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/Hero1.h"
#include "battle/heroes/Hero14.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/BattleMath.h"
#include "battle/world/CritTag.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/FollowEntityTag.h"
#include "battle/world/MoveDiagonalComponent.h"
#include "battle/world/MoveForward.h"
#include "battle/world/Spawner.h"
#include "battle/world/SpawnerText.h"
#include "battle/world/SpriteRecords.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "battle/world/WeaponHitSteps.h"
#include "core/player/GlabolData.h"
#include "core/player/MuseumData.h"
#include "core/player/PlayerData.h"
#include "core/services/SoundManager.h"
#include "engine/ecs/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace {

void PlaySound(int id) {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(id);
}

bool FullHp(const EnemyComponent& ec) { return ec.Hp == ec.MaxHp; }

}  // namespace

// What one step reads of the hero and the battle, captured once.
struct EnemyCheckerSystem::Frame {
    eng::CommandBuffer::Writer writer;
    HeroManager* hero = nullptr;
    HeroBase* heroBase = nullptr;
    eng::Vec3 heroPos{0, 0, 0};
    double t = 0;  // fractional elapsed time
    float moreDmgPer = 0;
    int moreDmgLv = 0;
};

EnemyCheckerSystem::EnemyCheckerSystem() : eng::System("EnemyCheckerSystem") {}

void EnemyCheckerSystem::OnCreate() {
    enemies_ = MakeQuery(
        eng::QueryDesc().All<EnemyComponent, EnemyFxComponent, SpawnerText, EnemyTag, eng::Translation>());
    weapons_ = MakeQuery(eng::QueryDesc().All<WeaponComponent, eng::Translation>());
    RequireMatches(enemies_);
}

// 9999 is written in full, 10000 becomes "10k" and 12500 becomes "13k".
std::string EnemyCheckerSystem::DigitText(int dmg) {
    if (dmg < 10000) return std::to_string(dmg);
    // Whole thousands, the half rounded away from zero.
    return fmt::format("{}k", std::lround(float(dmg) / 1000.0f));
}

// The k has frame 10, a digit has its own value, and another character, such as a minus sign,
// falls back to frame 0.
int EnemyCheckerSystem::DigitFrame(char c) { return c == 'k' ? 10 : (c >= '0' && c <= '9' ? c - '0' : 0); }

// The bonus is 8 percent of the damage per level, truncated: 20 at level 1 gives 1.6, so 21. The
// sum is made in double so that it cannot overflow an int. A result of 0 tells HitByWeapon to deal
// no damage.
int EnemyCheckerSystem::BaseDamage(int dmg, int moreDmgLv) {
    const float bonus = float(moreDmgLv) * 0.08f * float(dmg);
    const double d = double(dmg) + double(BattleMath::Trunc(bonus));
    if (d < 1) return 0;
    // A damage beyond the digits' reach is clamped, not lost.
    return d > kMaxDamage ? kMaxDamage : int(d);
}

// t is the fraction of the running second. A strike lands at exactly 0, from 0.4 to 0.5 and from
// 0.9 on. Within one such window it is the recoverTime left by a hit, not this test, that holds
// off the next one.
bool EnemyCheckerSystem::NearAttackLands(double t) { return !((t > 0 && t < 0.4) || (t > 0.5 && t < 0.9)); }

// Lands at exactly 0 or from 0.9 to the end of the second.
bool EnemyCheckerSystem::HaloLands(double t) { return !(t > 0 && t < 0.9); }

// Grades a hit by its multiple of the player's attack. With ATK 100, up to 300 is white, up to 600
// orange, up to 800 a redder orange and anything above is red.
eng::Color EnemyCheckerSystem::getTextColor(int dmg) {
    const double a = double(PlayerData::ATK);
    if (dmg <= 3 * a) return {1, 1, 1, 1};
    if (dmg <= 6 * a) return {0.95f, 0.58f, 0, 1};
    if (dmg <= 8 * a) return {0.97f, 0.29f, 0, 1};
    return {1, 0, 0, 1};
}

// Credits the first card with this ID; empty slots are skipped, and a weapon that matches no card
// is not tallied.
void EnemyCheckerSystem::recordDmg(const std::string& weaponID, int dmg) {
    HeroManager* hero = HeroManager::Instance.Get();
    if (!hero) return;
    for (const auto& card : hero->HeroWeapons) {
        if (card && card->WeaponID == weaponID) {
            card->TotalDmg += dmg;
            return;
        }
    }
}

// Degrees counter-clockwise from straight up, above 0 and up to 360. Left (-1, 0) gives 90, down
// gives 180, right (1, 0) gives 270, and up itself gives 360, not 0.
float EnemyCheckerSystem::Angle(eng::Vec2 v) {
    const float a = std::atan2(v.x, v.y) * 57.29578f;
    return v.x < 0 ? -a : 360.0f - a;
}

void EnemyCheckerSystem::insText(int dmg, eng::CommandBuffer::Writer writer, int sortKey, eng::Entity digitTemplate,
                                 eng::Entity critTemplate, eng::Vec3 pos, eng::Color colour, bool isCrit) {
    // A null template would make bare entities instead of instances.
    const std::string text = digitTemplate.IsNull() ? std::string() : DigitText(dmg);
    // Characters run to the right 0.12 apart, so a three-character text sits at offsets 0, 0.12
    // and 0.24.
    for (std::size_t k = 0; k < text.size(); ++k) {
        insDigit(writer, sortKey, digitTemplate, {pos.x + 0.12f * float(k), pos.y, -99}, DigitFrame(text[k]), colour);
    }
    if (isCrit && !critTemplate.IsNull()) {
        const eng::Entity crit = writer.Instantiate(sortKey, critTemplate);
        writer.Set(sortKey, crit, eng::Translation{{pos.x + 0.1f, pos.y + 0.1f, 0}});
        // The marker starts at scale 0 because the first phase of CritSystem grows it to 0.5; a
        // start at 0.5 or more would skip that growth.
        writer.Add(sortKey, crit, eng::Scale{{0, 0, 0}});
    }
}

void EnemyCheckerSystem::insDigit(eng::CommandBuffer::Writer writer, int sortKey, eng::Entity digitTemplate,
                                  eng::Vec3 at, int frame, eng::Color colour) {
    const eng::Entity digit = writer.Instantiate(sortKey, digitTemplate);
    writer.Set(sortKey, digit, eng::Translation{at});
    SpriteSheetAnimation_Data d = SpriteRecords::Make(1, 1, 2.0f, 12, 1, 1, frame, 0, false, 0, 1, 0, false);
    d.color = colour;
    writer.Add(sortKey, digit, d);
}

void EnemyCheckerSystem::OnUpdate() {
    eng::EntityManager& m = Manager();
    counters_ = {};

    // The weapon snapshot, flat.
    weaponEntities_.clear();
    weaponPos_.clear();
    weaponData_.clear();
    centres_.clear();
    ranges_.clear();
    weapons_.ForEach<const WeaponComponent, const eng::Translation>(
        [&](eng::Entity e, const WeaponComponent& w, const eng::Translation& t) {
            weaponEntities_.push_back(e);
            weaponPos_.push_back(t.value);
            weaponData_.push_back(w);
            // Moving the offset into the centre leaves the reach test as a plain point-in-circle
            // check on the enemy's position.
            centres_.push_back(eng::Vec2(t.value.x, t.value.y) - w.touchOffset);
            ranges_.push_back(w.range);
        });
    counters_.weapons = int(weaponData_.size());
    // In this mode every weapon is a candidate for every enemy and the grid is not built.
    if (allPairs_) {
        allIndices_.resize(weaponData_.size());
        for (std::size_t i = 0; i < allIndices_.size(); ++i) allIndices_[i] = int(i);
    } else {
        grid_.Build(centres_, ranges_);
    }

    Frame f{NewCommandBuffer().AsWriter()};
    f.hero = HeroManager::Instance.Get();
    f.heroBase = f.hero ? f.hero->HeroBaseProxy.Get() : nullptr;
    f.heroPos = f.hero ? f.hero->POS() : eng::Vec3(0, 0, 0);
    // Taken once, so that all enemies of this step see the same strike windows.
    f.t = BattleMath::Fraction(ElapsedTime());
    f.moreDmgPer = GlabolData::MoreDmgPer;
    f.moreDmgLv = GlabolData::MoreDmgLv;

    // The reach tests read only the snapshot and the enemy's place, which no
    // hit moves, so they may run first and anywhere; what a hit does stays
    // in the walk's order. Too small a crowd for the job pool is walked once.
    const eng::ComponentPool* pool = m.PoolById(eng::ComponentId<EnemyComponent>());
    const std::int32_t count = pool ? std::int32_t(pool->Size()) : 0;
    if (allPairs_ || eng::QueryWalk::OneThread() || walkGrain_.Serial(count)) {
        {
            // The inner block ends the stopwatch's life, so the time is recorded before Learn
            // runs.
            const eng::JobGrain::Stopwatch watch(&walkGrain_);
            CheckInOrder(f);
        }
        walkGrain_.Learn(count);
    } else {
        CheckSifted(f);
    }
}

void EnemyCheckerSystem::CheckInOrder(Frame& f) {
    // Most enemies touch nothing in a frame: those are only read.
    enemies_.ForEach<const EnemyComponent, const eng::Translation>(
        [&](eng::Entity e, int idx, const EnemyComponent& live, const eng::Translation& t) {
            ++counters_.enemies;
            const eng::Vec3 pos = t.value;
            const std::size_t first = FirstTouching(eng::Vec2(pos.x, pos.y));
            // An index equal to the candidate count means that no weapon reaches the enemy.
            if (first == candidates_.size() && !ActsUntouched(f, live, pos)) return;
            WorkOn(f, e, idx, pos, live, first);
        });
}

// live refers to the stored component, so it is copied before anything is changed. ProcessEnemy
// has several early returns; writing back here keeps its changes whichever one it takes.
void EnemyCheckerSystem::WorkOn(Frame& f, eng::Entity e, int key, eng::Vec3 pos, const EnemyComponent& live,
                                std::size_t first) {
    eng::EntityManager& m = Manager();
    EnemyComponent ec = live;
    EnemyFxComponent fx = m.Get<EnemyFxComponent>(e);
    const SpawnerText text = m.Get<SpawnerText>(e);
    ProcessEnemy(f, e, key, pos, text, ec, fx, first);
    m.Set(e, ec);
    m.Set(e, fx);
}

void EnemyCheckerSystem::CheckSifted(Frame& f) {
    eng::EntityManager& m = Manager();
    // The pool size is an upper bound for the walk's indices, since the query asks for more
    // components and may match fewer enemies.
    const std::size_t most = m.PoolById(eng::ComponentId<EnemyComponent>())->Size();
    firstOf_.resize(most);
    // Null past the last enemy the walk hands out (its places have no gap).
    visitOf_.assign(most, eng::Entity{});
    // Only the candidate sums are reset here; visits and enemy counts are emptied when they are
    // merged below.
    for (Sift& sift : sifts_) sift.candidates = 0;
    // Besides its reach tests, each enemy is told whether the walk in order
    // has anything to do with it: no hit changes what makes another enemy act
    // untouched, so the walk passes over the rest without reading them.
    enemies_.ForEachParallel<const EnemyComponent, const eng::Translation>(
        [&](eng::Entity e, int idx, const EnemyComponent& live, const eng::Translation& t) {
            // Each thread fills its own Sift, and the shared arrays are written only at the
            // enemy's own index, so no lock is needed.
            Sift& sift = sifts_.local();
            const eng::Vec2 p(t.value.x, t.value.y);
            const std::span<const int> candidates = grid_.Candidates(p, sift.merged);
            sift.candidates += std::int64_t(candidates.size());
            const std::size_t first = FirstReaching(candidates, p);
            // -1 stands for no weapon in reach, as the candidate count itself is not kept.
            firstOf_[std::size_t(idx)] = first == candidates.size() ? -1 : std::int32_t(first);
            ++sift.enemies;
            if (first < candidates.size() || ActsUntouched(f, live, t.value)) sift.visits.push_back(idx);
            visitOf_[std::size_t(idx)] = e;
        },
        siftGrain_);
    visits_.clear();
    for (Sift& sift : sifts_) {
        counters_.candidates += sift.candidates;
        visits_.insert(visits_.end(), sift.visits.begin(), sift.visits.end());
        counters_.enemies += sift.enemies;
        sift.visits.clear();
        sift.enemies = 0;
    }
    // Threads collect indices in no fixed order. Sorting brings back the walk's order, on which
    // the random rolls, the hero's hit counter and the order of the hits depend.
    std::sort(visits_.begin(), visits_.end());

    for (const std::int32_t idx : visits_) {
        const eng::Entity e = visitOf_[std::size_t(idx)];
        // The parallel pass kept only entity handles, so the components are looked up anew, and an
        // enemy that lacks either one is passed over.
        const EnemyComponent* live = m.Find<EnemyComponent>(e);
        const eng::Translation* t = m.Find<eng::Translation>(e);
        if (!live || !t) continue;
        const eng::Vec3 pos = t->value;
        const std::int32_t first = firstOf_[std::size_t(idx)];
        if (first < 0 && !ActsUntouched(f, *live, pos)) continue;
        // ProcessEnemy reads candidates_, so the list must be fetched again for this enemy. The
        // stored first index stays valid because neither the grid nor the enemy's place has
        // changed since the sift.
        candidates_ = grid_.Candidates(eng::Vec2(pos.x, pos.y), merged_);
        WorkOn(f, e, idx, pos, *live, first < 0 ? candidates_.size() : std::size_t(first));
    }
}

// Also leaves the list in candidates_, which ProcessEnemy goes on to read, so no other lookup may
// come between the two.
std::size_t EnemyCheckerSystem::FirstTouching(eng::Vec2 p) {
    candidates_ = allPairs_ ? std::span<const int>(allIndices_) : grid_.Candidates(p, merged_);
    counters_.candidates += std::int64_t(candidates_.size());
    return FirstReaching(candidates_, p);
}

std::size_t EnemyCheckerSystem::FirstReaching(std::span<const int> candidates, eng::Vec2 p) const {
    for (std::size_t k = 0; k < candidates.size(); ++k)
        if (Reaches(candidates[k], p)) return k;
    return candidates.size();
}

// The comparison is strict: an enemy exactly at the range is not reached, and a range of 0 reaches
// nothing.
bool EnemyCheckerSystem::Reaches(int i, eng::Vec2 p) const {
    // 1.1 reach
    return glm::length(centres_[std::size_t(i)] - p) < ranges_[std::size_t(i)];
}

// Mirrors what ProcessEnemy does after its weapon loop: contact damage, the tank, and the riding
// shield and flame. An effect added there needs its condition here too, or enemies that no weapon
// reaches would be passed over without it.
bool EnemyCheckerSystem::ActsUntouched(const Frame& f, const EnemyComponent& ec, eng::Vec3 pos) {
    return ec.attackArea >= BattleMath::Dist2D(f.heroPos, pos) || (f.hero && f.hero->TankSwitch) ||
           !ec.shieldEntity.IsNull() || (!ec.burningEntity.IsNull() && ec.burningLaunch);
}

void EnemyCheckerSystem::ProcessEnemy(Frame& f, eng::Entity enemy, int key, eng::Vec3 pos, const SpawnerText& text,
                                      EnemyComponent& ec, EnemyFxComponent& fx, std::size_t first) {
    const eng::Vec2 p(pos.x, pos.y);
    for (std::size_t k = first; k < candidates_.size(); ++k) {
        const int i = candidates_[k];
        // The weapon at first is already known to reach, so only the later ones are tested. Stop
        // ends the enemy's whole turn, contact damage and tank included.
        if (k != first && !Reaches(i, p)) continue;
        ++counters_.touches;
        if (HitByWeapon(f, i, enemy, key, pos, text, ec, fx) == Next::Stop) return;
    }

    eng::EntityManager& m = Manager();
    HeroManager* hero = f.hero;
    // 2. contact damage
    if (ec.attackArea >= BattleMath::Dist2D(f.heroPos, pos)) {
        // An enemy killed by a weapon a moment ago can no longer hurt the hero.
        if (ec.Hp < 1) return;
        // A weakened enemy deals 30 percent, truncated: 50 becomes 15.
        if (hero) hero->BeHit(ec.weakState ? BattleMath::Trunc(float(ec.Damage) * 0.3f) : ec.Damage, false);
    }
    // 3. the tank
    if (hero && hero->TankSwitch) {
        if (ec.Hp < 1) return;
        if (!ec.IsFence) TankDamage(f, key, pos, text, ec, fx);
    }
    // 4. shield and flame ride on the enemy
    if (!ec.shieldEntity.IsNull()) m.Set(ec.shieldEntity, eng::Translation{{pos.x, pos.y, 2}});
    if (!ec.burningEntity.IsNull() && ec.burningLaunch) m.Set(ec.burningEntity, eng::Translation{{pos.x, pos.y, 2}});
}

// Deals 60 percent of the hero's weapon damage to an enemy within reach. A weapon damage of 100
// gives 60, and with the full-HP ability against an unhurt enemy 18 more, 78 in all. Returns false
// only when the enemy is out of reach.
bool EnemyCheckerSystem::TankDamage(Frame& f, int key, eng::Vec3 pos, const SpawnerText& text, EnemyComponent& ec,
                                    EnemyFxComponent& fx) {
    HeroManager* hero = f.hero;
    const float reach = hero->isSkill38 ? 1.0f : 0.75f;
    if (BattleMath::Dist2D(f.heroPos, pos) > reach) return false;
    const int w = f.heroBase ? f.heroBase->WeaponFinalDmg() : 0;
    int t = BattleMath::Trunc(float(w) * 0.6f);
    // Must be read before Hp is lowered, as both abilities below ask about the state before the
    // hit.
    const bool full = FullHp(ec);
    if (hero->AbilityMoreDmgFullHp == 1 && full) t += BattleMath::Trunc(float(t) * 0.3f);
    hero->SkillTotalDmg += t;
    insText(t, f.writer, key, text.textEntity, text.critEntity, pos, getTextColor(t), false);
    if (double(ec.Hp) - double(t) < 1) {
        ec.Hp = 0;
        if (hero->AbilityFullHpKill == 1 && full && f.heroBase) f.heroBase->skill27SpdUp();
    } else {
        ec.Hp -= t;
        fx.willFx = true;
        fx.recoverTime = 0.2f;
    }
    return true;
}

EnemyCheckerSystem::Next EnemyCheckerSystem::HitByWeapon(Frame& f, int i, eng::Entity enemy, int key, eng::Vec3 pos,
                                                         const SpawnerText& text, EnemyComponent& ec,
                                                         EnemyFxComponent& fx) {
    eng::EntityManager& m = Manager();
    const WeaponComponent& w = weaponData_[std::size_t(i)];
    const eng::Vec3 wpos = weaponPos_[std::size_t(i)];
    const eng::Entity wEntity = weaponEntities_[std::size_t(i)];

    // 1.2 cool-down
    if (fx.recoverTime != 0 && !w.desSelfWhenTouch) {
        if (w.isGravity) {
            fx.isGraviting = true;
            fx.gravDire = BattleMath::UnitXY(wpos - pos, fx.gravDire);
        }
        return Next::Weapon;
    }
    // 1.3
    if (ec.isInvi || ec.Hp < 1 || ec.IsFence) return Next::Stop;
    // 1.4 near attacks strike three times a second
    if (w.IsNearAttack && !NearAttackLands(f.t)) return Next::Weapon;
    // 1.5 one-time weapons
    if (w.isOneTimeAtk) {
        // The code is stored before the later tests, so a strike that a shield absorbs or a fan
        // misses also counts as used.
        if (ec.beHitID == w.uniCode) return Next::Weapon;
        ec.beHitID = w.uniCode;
    }
    // 1.6 halos strike once a second
    if (w.isHaloAttack) {
        if (!HaloLands(f.t)) return Next::Weapon;
        if (f.hero && f.hero->AbilityHalo == 2) ec.weakState = true;
    }
    // 1.7 slows
    if (w.isSlowdownWeapon) fx.isSlowdowning = true;
    if (w.isSlowdownWeaponWithDmg) {
        fx.isSlowdowning = true;
        fx.slowTime = 3.0f;
    }
    // 1.8 packages
    if (w.packageID != 0) WeaponHitSteps::Package(m, f.writer, key, wEntity, w, wpos);
    // 1.9 snowballs carry the enemy
    if (w.isSnowballAttack) {
        fx.isFollowEntity = true;
        fx.followEntity = w.snowEntity;
    }
    // 1.10 a shield takes the whole hit
    if (!ec.shieldEntity.IsNull()) {
        // The removal is only recorded, so the handle is cleared at once; otherwise the next
        // weapon in the same loop would find the shield again. Losing the shield also lets the
        // flame follow the enemy and makes a MoveForward enemy seven times as fast.
        f.writer.Destroy(key, ec.shieldEntity);
        ec.shieldEntity = eng::kNullEntity;
        fx.recoverTime = 0.2f;
        ec.burningLaunch = true;
        if (MoveForward* mf = m.Find<MoveForward>(enemy)) mf->speed *= 7;
        return Next::Weapon;
    }
    // 1.11 stop-move
    if (w.IsStopMoveAttack) {
        if (MoveForward* mf = m.Find<MoveForward>(enemy)) {
            mf->isStop = true;
        } else if (MoveDiagonalComponent* md = m.Find<MoveDiagonalComponent>(enemy)) {
            md->isStop = true;
        }
        // An inverse mass of 0.1 is a mass of 10, so the body is harder to push.
        if (eng::Body* body = m.Find<eng::Body>(enemy)) body->inverseMass = 0.1f;
    }
    // 1.12 fans
    if (w.IsFanAtk) {
        // The direction runs from the hero, not the weapon, to the enemy. The fan is centred on
        // Nor, so a FanAngle of 90 covers 45 to each side.
        const eng::Vec2 a(pos.x - f.heroPos.x, pos.y - f.heroPos.y);
        if (WeaponHitSteps::FanAngle(a, w.Nor) > w.FanAngle * 0.5f) return Next::Weapon;
    }
    // 1.13 damage
    const int d = BaseDamage(w.dmg, f.moreDmgLv);
    // At 0 damage the enemy is left unhurt, but the follow-up steps below still run.
    if (d >= 1) DealDamage(f, i, d, enemy, key, pos, text, ec, fx);
    // 1.14 to 1.16 carried payloads, rebounds, the weapon's scene object
    WeaponHitSteps::AfterHit(m, f.writer, key, wEntity, w, wpos, f.heroBase);
    return Next::Weapon;
}

void EnemyCheckerSystem::DealDamage(Frame& f, int i, int d, eng::Entity, int key, eng::Vec3 pos,
                                    const SpawnerText& text, EnemyComponent& ec, EnemyFxComponent& fx) {
    const WeaponComponent& w = weaponData_[std::size_t(i)];
    HeroManager* hero = f.hero;
    // Taken before Hp changes, for the bonuses against unhurt enemies.
    const bool full = FullHp(ec);

    // Multipliers in single precision, each step truncated; sums saturate.
    double mm = d;
    bool crit = false;
    const int roll = eng::Random::Range(1, 100);
    if (hero && hero->Crit >= float(roll)) {
        crit = true;
        mm = BattleMath::Trunc(hero->CritDmg * float(d));
    }
    if (hero && hero->AbilityCrit > 0) {
        ++hero->MainWeaponAttackTimes;
        // Every fifth counted hit doubles the result on top of a rolled critical: 100 with CritDmg
        // 1.5 becomes 150, then 300.
        if (hero->MainWeaponAttackTimes % 5 == 0) {
            mm = 2 * mm;
            crit = true;
        }
    }
    auto clampInt = [](double v) { return double(BattleMath::Trunc(v)); };
    mm = clampInt(mm);
    // The bonuses compound in this order. For 100 against an unhurt enemy with both abilities, 10
    // makes 110 and 33 makes 143; a moreDmgPer of 0.5 then adds 71, giving 214.
    if (hero && hero->AbilityFullHp == 1 && full) mm = clampInt(mm + BattleMath::Trunc(float(mm) * 0.1f));
    if (hero && hero->AbilityMoreDmgFullHp == 1 && full) mm = clampInt(mm + BattleMath::Trunc(float(mm) * 0.3f));
    if (w.isOverload) mm = BattleMath::Trunc(w.overloadPer * float(mm));
    mm = clampInt(mm + BattleMath::Trunc(f.moreDmgPer * float(mm)));
    const int m = int(mm);

    insText(m, f.writer, key, text.textEntity, text.critEntity, pos, getTextColor(m), crit);

    const int before = ec.Hp;
    double hp = double(ec.Hp) - double(m);
    // MonsterType 9 survives its first deadly hit with 1 HP: at 30 HP, a hit of 100 leaves 1
    // instead of -70. The flag is then spent, and the next deadly hit kills.
    if (ec.MonsterType == 9 && hp <= 0 && !ec.commonValueBool) {
        ec.commonValueBool = true;
        hp = 1;
    }
    PlaySound(40);

    fx.isRepeling = true;
    fx.repelTime = 0;
    // The push leads away from the hero, wherever the weapon stands; the old direction is handed
    // in as the fallback.
    fx.repelDire = BattleMath::UnitXY(pos - f.heroPos, fx.repelDire);
    fx.repelPower = ec.MonsterType == 9 ? 35.0f : w.repelPower;

    if (hero) {
        // The tallies take the base damage d, while the digits show the multiplied m.
        if (w.isSkillWeapon)
            hero->SkillTotalDmg += d;
        else
            recordDmg(GlabolData::GetWeaponNameByWeaponId(w.weaponId), d);
        if (w.bloodAttack) {
            // Heals 1 percent of the base damage, or of the HP the enemy had left if the hit
            // killed it. 250 heals 2, and a share that truncates to 0 is skipped.
            const int v = BattleMath::Trunc(float(hp > 0 ? d : before) * 0.01f);
            if (v != 0) hero->AddHp(v);
        }
    }
    fx.willFx = true;

    if (hp < 1) {
        if (hero && hero->AbilityFullHpKill == 1 && before == ec.MaxHp && f.heroBase) f.heroBase->skill27SpdUp();
        MuseumData::AddMuseumExp(w.weaponId);
        // With Hp at 0 the next weapon in the loop gets Stop, so a dead enemy is neither hit nor
        // rewarded twice.
        ec.Hp = 0;
    } else {
        ec.Hp = int(hp);
        fx.recoverTime = 0.2f;
        // Blood is shown only for a hit that the enemy survives.
        if (w.willPlayFx && !ec.isElite && !ec.bloodEntity.IsNull()) {
            const eng::Entity blood = f.writer.Instantiate(key, ec.bloodEntity);
            f.writer.Set(key, blood, eng::Translation{pos});
            PlaySound(14);
        }
    }
    if (w.hitFx != 0) {
        if (Spawner* s = Spawner::Instance.Get()) s->InsHitFx(w.hitFx, pos);
    }
    if (w.isMainWeapon && f.heroBase) f.heroBase->AddEnergy();
    // The weapon stays in the snapshot until the step ends, so it still strikes other enemies
    // within its reach.
    if (w.desSelfWhenTouch) f.writer.Destroy(key, weaponEntities_[std::size_t(i)]);
}
