// EnemyCheckerSystem: the enemies' hit test, once a frame on the main thread
// (a large crowd's reach tests first on the job pool).
// It pairs every enemy (normal enemies, elites, fence posts) with the frame's
// weapon snapshot, applies each touching weapon's side effects, works out the
// damage with the hero's modifiers, writes HP, knock-back and damage digits,
// credits the damage to the weapon's card and gives the hero energy; then the
// enemy's contact damage, the tank's damage and the shield's place.
//
// Pairs come from a uniform grid over the weapons' hit centres
// (WeaponReachGrid); each enemy runs its candidates in ascending snapshot
// index, so every tie-break of the all-pairs walk holds: the shared fifth-hit
// counter, the order of crit draws, the cool-down set by the first hit, the
// one-time weapon id, the shield, the first card record, and "stop". The
// grid only drops pairs that fail the reach test, which has no effect of its
// own. SetAllPairs(true) walks every pair instead (the reference).
//
// The snapshot is taken at the start of the step; changes made to weapons
// during it are not seen by later tests of the same step. Every creation and
// removal goes through an end-of-simulation command buffer with the enemy's
// index in the query as sort key.
#pragma once

#include "battle/world/WeaponComponent.h"
#include "battle/world/WeaponReachGrid.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/JobGrain.h"
#include "engine/ecs/System.h"
#include "engine/scene/Math.h"

#include <oneapi/tbb/enumerable_thread_specific.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct EnemyComponent;
struct EnemyFxComponent;
struct SpawnerText;
class HeroManager;

class EnemyCheckerSystem : public eng::System {
public:
    EnemyCheckerSystem();

    // Digits of one hit (and the crit marker when isCrit), at pos.
    static void insText(int dmg, eng::CommandBuffer::Writer writer, int sortKey, eng::Entity digitTemplate,
                        eng::Entity critTemplate, eng::Vec3 pos, eng::Color colour, bool isCrit);
    // One digit sprite of `frame` (0..9, 10 for "k") at `at`.
    static void insDigit(eng::CommandBuffer::Writer writer, int sortKey, eng::Entity digitTemplate, eng::Vec3 at,
                         int frame, eng::Color colour);
    // White up to 3 x ATK, then orange, deep orange and red above 8 x ATK.
    static eng::Color getTextColor(int dmg);
    // Adds dmg to the first owned card whose id is weaponID.
    static void recordDmg(const std::string& weaponID, int dmg);
    // The angle of v from +y, in degrees (unused by the game).
    static float Angle(eng::Vec2 v);

    // The digits a damage shows: the number below 10,000, else whole
    // thousands and "k".
    static std::string DigitText(int dmg);
    // The sprite frame of one digit character: 0..9, 10 for "k".
    static int DigitFrame(char c);
    // The base damage of a weapon hit after the damage card: 0 when below 1,
    // at most 9,999,999.
    static int BaseDamage(int dmg, int moreDmgLv);
    // Near attacks land while the fractional time t is 0, in [0.4, 0.5] or
    // in [0.9, 1); halos while it is 0 or in [0.9, 1).
    static bool NearAttackLands(double t);
    static bool HaloLands(double t);

    void SetAllPairs(bool on) { allPairs_ = on; }

    // What the last step did (benchmarks and tests).
    struct Counters {
        int enemies = 0;
        int weapons = 0;
        std::int64_t candidates = 0;  // pairs given the reach test
        std::int64_t touches = 0;     // pairs that passed it
    };
    const Counters& LastCounters() const { return counters_; }

    static constexpr int kMaxDamage = 9999999;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Frame;
    enum class Next { Weapon, Stop };

    // Gathers the candidates for p; the position in them of the first that
    // reaches p (their count when none does).
    std::size_t FirstTouching(eng::Vec2 p);
    // The position in `candidates` of the first that reaches p (their count when none does).
    std::size_t FirstReaching(std::span<const int> candidates, eng::Vec2 p) const;
    bool Reaches(int i, eng::Vec2 p) const;
    // The walk of the enemies in one go, on the calling thread.
    void CheckInOrder(Frame& f);
    // The reach tests on the job pool first, each enemy's first touching
    // candidate kept by its place in the walk; then the walk in order works
    // only on the enemies something touches or that act untouched.
    void CheckSifted(Frame& f);
    // Works on a copy of the enemy's records from candidate `first` on and
    // writes them back: the calls into the hero may create entities, which
    // moves component storage.
    void WorkOn(Frame& f, eng::Entity e, int key, eng::Vec3 pos, const EnemyComponent& live, std::size_t first);
    // Whether an enemy no weapon reaches still acts: contact, tank, shield or flame.
    static bool ActsUntouched(const Frame& f, const EnemyComponent& ec, eng::Vec3 pos);
    // The hit steps from candidate `first` on, then contact, tank and shield.
    void ProcessEnemy(Frame& f, eng::Entity enemy, int key, eng::Vec3 pos, const SpawnerText& text,
                      EnemyComponent& ec, EnemyFxComponent& fx, std::size_t first);
    Next HitByWeapon(Frame& f, int i, eng::Entity enemy, int key, eng::Vec3 pos, const SpawnerText& text,
                     EnemyComponent& ec, EnemyFxComponent& fx);
    void DealDamage(Frame& f, int i, int d, eng::Entity enemy, int key, eng::Vec3 pos, const SpawnerText& text,
                    EnemyComponent& ec, EnemyFxComponent& fx);
    bool TankDamage(Frame& f, int key, eng::Vec3 pos, const SpawnerText& text, EnemyComponent& ec,
                    EnemyFxComponent& fx);

    eng::Query enemies_;
    eng::Query weapons_;
    WeaponReachGrid grid_;
    bool allPairs_ = false;
    Counters counters_;

    // The snapshot, flat.
    std::vector<eng::Entity> weaponEntities_;
    std::vector<eng::Vec3> weaponPos_;
    std::vector<WeaponComponent> weaponData_;
    std::vector<eng::Vec2> centres_;
    std::vector<float> ranges_;
    // The enemy's candidates: a cell of the grid, or every index (allIndices_).
    std::span<const int> candidates_;
    std::vector<int> allIndices_;
    std::vector<int> merged_;

    // CheckSifted: per enemy by its place in the walk, its first touching
    // candidate (-1: none); each thread's room for the grid's candidates.
    std::vector<std::int32_t> firstOf_;
    std::vector<eng::Entity> visitOf_;    // by place: the enemy
    std::vector<std::int32_t> visits_;    // the places the walk in order works on, ascending
    struct Sift {
        std::vector<int> merged;
        std::int64_t candidates = 0;
        std::vector<std::int32_t> visits;  // the places this thread found something to do at
        int enemies = 0;
    };
    tbb::enumerable_thread_specific<Sift> sifts_;
    // What the walk in one go costs an enemy (it decides when to sift
    // first), and what the sift does.
    eng::JobGrain walkGrain_, siftGrain_;
};
