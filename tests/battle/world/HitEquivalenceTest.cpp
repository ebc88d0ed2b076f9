// The indexed hit test against the all-pairs walk: seeded random worlds of a
// full crowd and every kind of weapon, run side by side for 120 frames, must
// end in the same HP (the enemies' and the hero's), flags, digits, counters
// and random draws.
#include "BattleWorldFixture.h"
#include "battle/world/EnemyCheckerSystem.h"
#include "battle/world/EnemyMovementSystem.h"
#include "battle/world/EnemyRecoverSystem.h"
#include "battle/world/WeaponStyleSystem.h"
#include "core/player/PlayerData.h"

#include <random>

namespace {

// Large enough to outlast the contact damage of 120 frames. ExpectSame also uses it to see that
// the hero's HP changed at all.
constexpr int kHeroHp = 1000000;

// What one run leaves behind, held as copies. The next Play() wipes the world, so entity handles
// or pointers into it would be of no use for the comparison.
struct Outcome {
    std::vector<EnemyComponent> enemies;
    std::vector<EnemyFxComponent> fx;
    std::vector<eng::Vec3> positions;
    std::vector<std::tuple<int, float, float, float>> digits;  // frame, x, y, red
    int entities = 0;
    int attackTimes = 0;
    int skillTotal = 0;
    std::vector<int> cardTotals;
    int energy = 0;
    int heroHp = 0;
    // One number drawn after the last frame. If one run had used more or fewer random draws than
    // the other, the generators would stand at different places and this value would almost surely
    // differ.
    int nextDraw = 0;
    // Pairs handed to the exact test, summed over the frames. With 300 weapons and 1500 enemies
    // the walk over all pairs can reach 450000 a frame, or 54 million in 120 frames.
    std::int64_t candidates = 0;
    std::int64_t touches = 0;
};

class HitEquivalenceTest : public BattleWorldFixture {
protected:
    // Builds a world from the seed, fights for 120 frames and collects the result. allPairs
    // changes only how the checker finds its pairs, so two calls with the same seed start from
    // equal worlds.
    Outcome Play(std::uint32_t seed, bool allPairs) {
        // Both stores must be emptied, scene objects and entities alike. Leftovers from the
        // previous run would join the fight and break the comparison.
        eng::Scenes::ResetAll();
        world_.Manager().DestroyAll();
        hero_ = eng::SceneObject::Create("HeroManager")->AddComp<HeroManager>();
        eng::SceneObject* go = eng::SceneObject::Create("Hero");
        go->GetTransform().SetPosition({0.2f, -0.1f, 0});
        hero_->heroGO = go;
        heroBase_ = go->AddComp<HeroBase>();
        heroBase_->dph = 90;
        heroBase_->dpgRate = 1;
        heroBase_->skillCost = 1 << 30;
        heroBase_->curHp = kHeroHp;
        heroBase_->maxHp = 2 * kHeroHp;  // room for the life steal to show
        hero_->HeroBaseProxy = heroBase_;
        hero_->Crit = 30;
        hero_->CritDmg = 1.5f;
        hero_->AbilityCrit = 1;
        hero_->AbilityFullHp = 1;
        hero_->AbilityMoreDmgFullHp = 1;
        hero_->AbilityFullHpKill = 1;
        hero_->AbilityHalo = 2;
        hero_->TankSwitch = true;
        for (const char* id : {"W001", "W003", "W006", "J018"})
            hero_->HeroWeapons.push_back(std::make_shared<LvupItem>(id, 1, 0));
        // These statics outlive the resets above, so each run sets them again.
        GlabolData::MoreDmgLv = 2;
        GlabolData::MoreDmgPer = 0.1f;
        PlayerData::ATK = 40;
        digit_ = Template(eng::Translation{}, TextTag{});
        crit_ = Template(eng::Translation{}, eng::Scale{});
        const eng::Entity blood = Template(eng::Translation{});

        // The world is laid out with its own generator, separate from eng::Random, which serves
        // the fight. Adding, removing or reordering a draw here changes the whole world that
        // follows, though equally for both runs.
        std::mt19937 rng(seed);
        auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
        // Uses up one draw whether it hits or not. A chance of 0.08 comes true about 8 times in
        // 100.
        auto chance = [&](float p) { return uni(0, 1) < p; };

        std::vector<eng::Entity> enemies;
        // 1500 enemies on a field of 10 by 16 make more than 9 per square unit, so weapons meet
        // dense clusters, where the order of hits counts.
        for (int i = 0; i < 1500; ++i) {
            const eng::Vec3 p(uni(-5, 5), uni(-8, 8), 1);
            const int type = chance(0.08f) ? 9 : 0;
            const eng::Entity e = Enemy(p, int(uni(50, 3000)), type);
            EnemyComponent& ec = *M().Find<EnemyComponent>(e);
            ec.bloodEntity = blood;
            ec.isInvi = chance(0.01f);
            ec.IsFence = chance(0.01f);
            ec.isElite = chance(0.02f);
            ec.attackArea = chance(0.5f) ? 0.3f : 0.6f;
            if (chance(0.1f)) {
                ec.shieldEntity = M().CreateWith(eng::Translation{p});
                ec.burningEntity = M().CreateWith(eng::Translation{p});
            }
            enemies.push_back(e);
        }
        static const int kinds[] = {0, 3, 888, 999};
        for (int i = 0; i < 300; ++i) {
            // Unless it is 118, the last argument runs through 1 to 6 with i, while weaponKind
            // below runs through four kinds. Both cycles hang on i and repeat together every 12
            // weapons, so 12 of the 24 pairings occur, apart from the 118s.
            WeaponComponent w = Weapon(uni(0.1f, 0.9f), int(uni(-5, 400)), chance(0.2f) ? 118 : 1 + i % 6);
            // Ranges at the edges of what a grid must handle: zero, negative and wider than the
            // field, whose diagonal is about 19. A later hit of the dice overrides an earlier one.
            if (chance(0.02f)) w.range = 0;
            if (chance(0.02f)) w.range = -1;
            if (chance(0.02f)) w.range = 60;  // screen-wide
            w.weaponKind = kinds[i % 4];
            w.spd = uni(0.5f, 4);
            w.radius = uni(0.5f, 2);
            w.offset = uni(0, 6.28f);
            // The small shift in x keeps a draw of (0, 0) from being normalised into NaN.
            w.direction = glm::normalize(eng::Vec3(uni(-1, 1), uni(-1, 1), 0) + eng::Vec3(0.01f, 0, 0));
            w.touchOffset = chance(0.2f) ? eng::Vec2(uni(-0.3f, 0.3f), uni(-0.3f, 0.3f)) : eng::Vec2(0);
            w.desSelfWhenTouch = chance(0.1f);
            w.isGravity = chance(0.1f);
            w.IsNearAttack = chance(0.1f);
            w.isOneTimeAtk = chance(0.15f);
            // Gives codes 1 to 39, so about eight of the 300 weapons share each code and enemies
            // meet the same code from different weapons.
            w.uniCode = int(uni(1, 40));
            w.isHaloAttack = chance(0.05f);
            w.isSlowdownWeapon = chance(0.1f);
            w.isSlowdownWeaponWithDmg = chance(0.05f);
            w.IsStopMoveAttack = chance(0.1f);
            w.isSnowballAttack = chance(0.03f);
            // The index stays below 300 and so within the 1500 enemies. The carrier is itself an
            // enemy that walks and can be hit.
            w.snowEntity = enemies[std::size_t(i)];
            w.IsFanAtk = chance(0.1f);
            w.FanAngle = uni(30, 120);
            w.Nor = eng::Vec2(uni(-1, 1), uni(-1, 1));
            w.isOverload = chance(0.1f);
            w.overloadPer = uni(0.5f, 3);
            w.bloodAttack = chance(0.1f);
            w.isSkillWeapon = chance(0.1f);
            w.isMainWeapon = chance(0.2f);
            w.IsAtkRebound = chance(0.1f);
            w.willPlayFx = chance(0.3f);
            w.repelPower = uni(0, 30);
            w.carrier = chance(0.02f);
            AddWeapon({uni(-5, 5), uni(-8, 8), 0}, w);
        }

        world_.AddSystem<WeaponStyleSystem>();
        auto* checker = world_.AddSystem<EnemyCheckerSystem>();
        checker->SetAllPairs(allPairs);
        world_.AddSystem<EnemyMovementSystem>();
        world_.AddSystem<EnemyRecoverSystem>();

        // Seeded only now, so draws made while building the world cannot shift those of the fight.
        eng::Random::Seed(seed);
        Outcome run;
        for (int frame = 0; frame < 120; ++frame) {
            heroBase_->isDamaging = false;  // no scene loop runs the unlock: one contact lands a frame
            Step(1.0f / 60);
            run.candidates += checker->LastCounters().candidates;
            run.touches += checker->LastCounters().touches;
        }
        // EnemyHpSystem is not part of this world, so enemies at 0 HP are not cleared away. Each
        // handle can still be read, and index i means the same enemy in both runs.
        for (eng::Entity e : enemies) {
            run.enemies.push_back(EC(e));
            run.fx.push_back(FX(e));
            run.positions.push_back(M().Get<eng::Translation>(e).value);
        }
        M().MakeQuery(eng::QueryDesc().All<SpriteSheetAnimation_Data, TextTag>())
            .ForEach<const SpriteSheetAnimation_Data, const eng::Translation>(
                [&](const SpriteSheetAnimation_Data& d, const eng::Translation& t) {
                    // Kept in query order and later compared as a list, so the digits must match
                    // in sequence as well as in content.
                    run.digits.emplace_back(d.beginXIndex, t.value.x, t.value.y, d.color.r);
                });
        run.entities = M().Count();
        run.attackTimes = hero_->MainWeaponAttackTimes;
        run.skillTotal = hero_->SkillTotalDmg;
        for (const auto& card : hero_->HeroWeapons) run.cardTotals.push_back(card->TotalDmg);
        run.energy = heroBase_->energy;
        run.heroHp = heroBase_->curHp;
        run.nextDraw = eng::Random::Range(0, 1 << 30);
        return run;
    }
};

// Compares without any tolerance, floats included. That holds only if the grid applies the same
// hits in the same order as the walk, since another order would change random draws, HP and
// rounding. The asserts in the loop stop at the first enemy that differs, and the trace names its
// index.
void ExpectSame(const Outcome& a, const Outcome& b) {
    ASSERT_EQ(a.enemies.size(), b.enemies.size());
    int hurt = 0;
    for (std::size_t i = 0; i < a.enemies.size(); ++i) {
        const EnemyComponent &x = a.enemies[i], &y = b.enemies[i];
        SCOPED_TRACE(i);
        ASSERT_EQ(x.Hp, y.Hp);
        ASSERT_EQ(x.beHitID, y.beHitID);
        ASSERT_EQ(x.commonValueBool, y.commonValueBool);
        ASSERT_EQ(x.weakState, y.weakState);
        // Only the presence of a shield is compared, not which entity it is.
        ASSERT_EQ(x.shieldEntity.IsNull(), y.shieldEntity.IsNull());
        ASSERT_EQ(x.burningLaunch, y.burningLaunch);
        const EnemyFxComponent &f = a.fx[i], &g = b.fx[i];
        ASSERT_EQ(f.recoverTime, g.recoverTime);
        ASSERT_EQ(f.willFx, g.willFx);
        ASSERT_EQ(f.isRepeling, g.isRepeling);
        ASSERT_EQ(f.repelDire, g.repelDire);
        ASSERT_EQ(f.repelPower, g.repelPower);
        ASSERT_EQ(f.isGraviting, g.isGraviting);
        ASSERT_EQ(f.gravDire, g.gravDire);
        ASSERT_EQ(f.slowTime, g.slowTime);
        ASSERT_EQ(f.isFollowEntity, g.isFollowEntity);
        ASSERT_EQ(f.followEntity.index, g.followEntity.index);
        ASSERT_EQ(a.positions[i], b.positions[i]);
        // Adds 1 for each enemy below its full HP. More than 300 of the 1500 must be hurt, or two
        // idle worlds could pass as equal.
        hurt += x.Hp < x.MaxHp;
    }
    EXPECT_GT(hurt, 300);  // the worlds did fight
    EXPECT_EQ(a.digits, b.digits);
    EXPECT_EQ(a.entities, b.entities);
    EXPECT_EQ(a.attackTimes, b.attackTimes);
    EXPECT_EQ(a.skillTotal, b.skillTotal);
    EXPECT_EQ(a.cardTotals, b.cardTotals);
    EXPECT_EQ(a.energy, b.energy);
    EXPECT_EQ(a.heroHp, b.heroHp);
    EXPECT_NE(a.heroHp, kHeroHp);  // contact damage and life steal did reach the hero
    EXPECT_EQ(a.nextDraw, b.nextDraw);
    // Pairs that really touched must agree. The candidates are left out here because they are
    // expected to differ.
    EXPECT_EQ(a.touches, b.touches);
}

TEST_F(HitEquivalenceTest, GridGivesTheAllPairsResultOnSeededWorlds) {
    for (std::uint32_t seed : {11u, 2024u, 90001u}) {
        SCOPED_TRACE(seed);
        const Outcome indexed = Play(seed, false);
        const Outcome reference = Play(seed, true);
        ExpectSame(indexed, reference);
        // The grid hands out far fewer pairs than the walk.
        EXPECT_LT(indexed.candidates * 10, reference.candidates);
    }
}

}  // namespace
