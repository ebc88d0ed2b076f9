/*
 * Places enemies and weapons by hand, advances the battle world a frame at a time and checks what
 * the enemies and the hero lose. The rule tests call static functions of the checker directly, and
 * the grid tests use WeaponReachGrid alone, without a world. The remaining tests set hero, player
 * or map state first, call Step, then read back Hp, effect state, card totals or the hero's
 * health. Where a test loops over cases in one world, it destroys what a case made so that the
 * next one does not meet it.
 */
#include "BattleWorldFixture.h"
#include "battle/world/BattleTemplates.h"
#include "battle/world/EnemyCheckerSystem.h"
#include "battle/world/FenceTag.h"
#include "battle/world/Spawner.h"
#include "engine/ecs/Conversion.h"
#include "battle/world/EnemyRecoverSystem.h"
#include "battle/world/WeaponReachGrid.h"
#include "core/player/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

class EnemyCheckerTest : public BattleWorldFixture {
protected:
    EnemyCheckerTest() { checker_ = world_.AddSystem<EnemyCheckerSystem>(); }
    // Counts the entities that show damage digits. Zero after a Step means no hit was displayed.
    int Digits() { return Count(eng::QueryDesc().All<TextTag, SpriteSheetAnimation_Data>()); }
    EnemyCheckerSystem* checker_;
};

TEST(EnemyCheckerRules, DigitTextAndFrames) {
    struct Case {
        int dmg;
        const char* text;
    };
    // Thousands start at exactly 10000 and are rounded, not cut: 12345 gives 12k, while 12500
    // gives 13k because the half goes up. The largest damage, 9999999, therefore reads 10000k.
    for (const Case& c : {Case{0, "0"}, Case{9999, "9999"}, Case{10000, "10k"}, Case{12345, "12k"},
                          Case{12500, "13k"}, Case{9999999, "10000k"}}) {
        EXPECT_EQ(EnemyCheckerSystem::DigitText(c.dmg), c.text) << c.dmg;
    }
    // The k sits right after the ten digits in the frame order, whose frames equal their values.
    EXPECT_EQ(EnemyCheckerSystem::DigitFrame('k'), 10);
    EXPECT_EQ(EnemyCheckerSystem::DigitFrame('7'), 7);
}

TEST(EnemyCheckerRules, BaseDamageAddsTheCardClampsAndDropsBelowOne) {
    struct Case {
        int dmg, lv, base;
    };
    // Two card levels raise 100 to 116, but a card adds nothing to a damage of 0. The cap of
    // 9999999 holds after the card's share as well, and the largest int must come out as the cap
    // rather than wrap round.
    for (const Case& c : {Case{100, 0, 100}, Case{100, 2, 116}, Case{0, 3, 0}, Case{-5, 0, 0},
                          Case{9999999, 0, 9999999}, Case{9999999, 5, 9999999}, Case{2147483647, 0, 9999999}}) {
        EXPECT_EQ(EnemyCheckerSystem::BaseDamage(c.dmg, c.lv), c.base) << c.dmg << " lv " << c.lv;
    }
}

TEST(EnemyCheckerRules, TextColourBandsFollowAttack) {
    // An attack of 100 puts the colour changes just above 3, 6 and 8 times attack. The limit
    // itself still has the lower band's colour: 300 is white and 301 orange.
    PlayerData::ATK = 100;
    struct Case {
        int dmg;
        eng::Color colour;
    };
    for (const Case& c : {Case{300, {1, 1, 1, 1}}, Case{301, {0.95f, 0.58f, 0, 1}}, Case{600, {0.95f, 0.58f, 0, 1}},
                          Case{601, {0.97f, 0.29f, 0, 1}}, Case{800, {0.97f, 0.29f, 0, 1}}, Case{801, {1, 0, 0, 1}}}) {
        EXPECT_EQ(EnemyCheckerSystem::getTextColor(c.dmg), c.colour) << c.dmg;
    }
    // ATK is static and would carry over into later tests. EXPECT does not leave the function on
    // failure, so this line is reached even when a case fails.
    PlayerData::ATK = PlayerData::kBaseATK;
}

TEST(EnemyCheckerRules, NearAndHaloWindows) {
    struct Case {
        double t;
        bool near, halo;
    };
    // Both land at the start and from 0.9 on, but the middle window, seen here at 0.4 and 0.5,
    // belongs to the near attack alone.
    for (const Case& c : {Case{0, true, true}, Case{0.2, false, false}, Case{0.4, true, false}, Case{0.5, true, false},
                          Case{0.7, false, false}, Case{0.9, true, true}, Case{0.95, true, true}}) {
        EXPECT_EQ(EnemyCheckerSystem::NearAttackLands(c.t), c.near) << c.t;
        EXPECT_EQ(EnemyCheckerSystem::HaloLands(c.t), c.halo) << c.t;
    }
}

TEST(WeaponReachGridTest, BinsNothingWithoutReachAndTestsWideWeaponsEverywhere) {
    WeaponReachGrid grid;
    // Weapons 0 and 3 have a normal reach, 1 and 2 have none, and 4 reaches so far that it is kept
    // out of the cells and returned for every point.
    grid.Build({{0, 0}, {1, 1}, {2, 2}, {50, 50}, {0, 0}}, {0.5f, 0, -1, 0.5f, 1000});
    std::vector<int> out;
    grid.Gather({0.1f, 0.1f}, out);
    EXPECT_EQ(out, (std::vector<int>{0, 4}));
    grid.Gather({1, 1}, out);  // weapons 1 and 2 reach nothing
    EXPECT_EQ(std::count(out.begin(), out.end(), 1) + std::count(out.begin(), out.end(), 2), 0);
    EXPECT_EQ(out.back(), 4);
    // This point is about 1273 from weapon 4, beyond its reach of 1000, and the weapon is still
    // listed. Gather returns candidates, so the caller has to measure the distance itself. It also
    // replaces the old contents of out.
    grid.Gather({-900, 900}, out);
    EXPECT_EQ(out, (std::vector<int>{4}));
    // A NaN position belongs to no cell, yet the always tested weapon must still come back.
    grid.Gather({std::nanf(""), 0}, out);
    EXPECT_EQ(out, (std::vector<int>{4}));
    EXPECT_EQ(grid.AlwaysTested(), 1);
}

TEST(WeaponReachGridTest, WeaponsFarApartStillGiveEveryReachingOneOnceInOrder) {
    // A crowd round the origin and a few thrown far out, which stretch the
    // grid over its whole cell budget.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> near(-6, 6), far(-400, 400), reach(0.3f, 0.5f);
    std::vector<eng::Vec2> centres;
    std::vector<float> ranges;
    for (int i = 0; i < 400; ++i) {
        // Every fortieth weapon is thrown, which makes 10 of the 400.
        const bool thrown = i % 40 == 0;
        centres.push_back(thrown ? eng::Vec2(far(rng), far(rng)) : eng::Vec2(near(rng), near(rng)));
        ranges.push_back(reach(rng));
    }
    WeaponReachGrid grid;
    grid.Build(centres, ranges);
    // No reach exceeds 0.5, so a cell larger than 1 shows that the spread of the weapons, not
    // their reach, set the size.
    EXPECT_GT(grid.CellSize(), 1.0f);
    std::vector<int> out;
    for (int k = 0; k < 3000; ++k) {
        // Every tenth point lies exactly on a weapon centre, and when k is a multiple of 40 that
        // is a thrown one, so the far cells are probed too.
        const eng::Vec2 p = k % 10 == 0 ? centres[std::size_t(k) % centres.size()] : eng::Vec2(near(rng), near(rng));
        grid.Gather(p, out);
        ASSERT_TRUE(std::is_sorted(out.begin(), out.end()));
        // In a sorted list duplicates are neighbours, so this finds any weapon listed twice.
        ASSERT_EQ(std::adjacent_find(out.begin(), out.end()), out.end());
        for (std::size_t i = 0; i < centres.size(); ++i) {
            // Compared with a plain scan in one direction only: extra candidates are allowed, a
            // missing one is not.
            if (glm::length(centres[i] - p) < ranges[i]) {
                ASSERT_TRUE(std::binary_search(out.begin(), out.end(), int(i))) << i << " at " << k;
            }
        }
    }
}

TEST_F(EnemyCheckerTest, CoolDownBlocksHitsUnlessDestroyedOnTouchAndGravityPulls) {
    const eng::Entity e = Enemy({2, 0, 1}, 100);
    M().Find<EnemyFxComponent>(e)->recoverTime = 0.1f;
    WeaponComponent pull = Weapon(0.5f, 10);
    pull.isGravity = true;
    AddWeapon({2.3f, 0, 0}, pull);
    Step();
    // The weapon is 0.3 away and in range, so it is the cool-down that holds back the damage. The
    // pull still applies, along +x towards the weapon.
    EXPECT_EQ(EC(e).Hp, 100);
    EXPECT_TRUE(FX(e).isGraviting);
    EXPECT_NEAR(FX(e).gravDire.x, 1, 1e-6);

    WeaponComponent once = Weapon(0.5f, 10);
    once.desSelfWhenTouch = true;
    const eng::Entity w = AddWeapon({2, 0.1f, 0}, once);
    Step();
    // Exactly 10 is lost: the second weapon ignores the cool-down and is used up, while the
    // gravity weapon still deals nothing.
    EXPECT_EQ(EC(e).Hp, 90);
    EXPECT_FALSE(M().Exists(w));
}

TEST_F(EnemyCheckerTest, InvincibleDeadOrFenceEndsTheEnemyForTheFrame) {
    struct Case {
        bool invi, fence;
        int hp;
    };
    for (const Case& c : {Case{true, false, 50}, Case{false, true, 50}, Case{false, false, 0}}) {
        const eng::Entity e = Enemy({-3, 3, 1}, 50);
        M().Find<EnemyComponent>(e)->isInvi = c.invi;
        M().Find<EnemyComponent>(e)->IsFence = c.fence;
        M().Find<EnemyComponent>(e)->Hp = c.hp;
        WeaponComponent slow = Weapon(0.5f, 10);
        const eng::Entity w = AddWeapon({-3, 3, 0}, slow);
        Step();
        EXPECT_EQ(EC(e).Hp, c.hp);
        EXPECT_FALSE(FX(e).willFx);
        EXPECT_EQ(Digits(), 0);
        M().Destroy(e);
        M().Destroy(w);
    }
}

TEST_F(EnemyCheckerTest, ShieldTakesTheFirstHitAndTheEnemyRunsSevenTimesFaster) {
    const eng::Entity e = Enemy({1, 1, 1}, 100);
    const eng::Entity shield = M().CreateWith(eng::Translation{});
    M().Find<EnemyComponent>(e)->shieldEntity = shield;
    AddWeapon({1, 1, 0}, Weapon(0.5f, 30));
    // Without this system the cool-down would not run out, and the second hit checked below could
    // not land.
    world_.AddSystem<EnemyRecoverSystem>();
    Step();
    EXPECT_EQ(EC(e).Hp, 100);
    EXPECT_TRUE(EC(e).shieldEntity.IsNull());
    EXPECT_TRUE(EC(e).burningLaunch);
    EXPECT_FALSE(M().Exists(shield));
    EXPECT_FLOAT_EQ(M().Get<MoveForward>(e).speed, 210);
    for (int i = 0; i < 15; ++i) Step();  // the 0.2 s cool-down
    // One hit of 30 has landed in these steps, now that the shield is gone.
    EXPECT_EQ(EC(e).Hp, 70);
}

TEST_F(EnemyCheckerTest, TypeNineSurvivesItsFirstLethalHitWithPower35) {
    const eng::Entity e = Enemy({0, 3, 1}, 20, 9);
    WeaponComponent w = Weapon(0.5f, 50);
    w.desSelfWhenTouch = true;  // hits through the cool-down
    w.repelPower = 5;
    AddWeapon({0, 3, 0}, w);
    Step();
    EXPECT_EQ(EC(e).Hp, 1);
    EXPECT_TRUE(EC(e).commonValueBool);
    EXPECT_FLOAT_EQ(FX(e).repelPower, 35);
    // Weapon and enemy share the same x and y, so the offset between them gives no direction. The
    // push still has to be a unit vector, here straight up.
    EXPECT_NEAR(FX(e).repelDire.y, 1, 1e-6);
    AddWeapon({0, 3, 0}, w);
    Step();
    EXPECT_EQ(EC(e).Hp, 0);
}

TEST_F(EnemyCheckerTest, EveryFifthHitIsDoubledAndCritical) {
    hero_->AbilityCrit = 1;
    hero_->Crit = 0;
    const eng::Entity e = Enemy({3, 3, 1}, 10000);
    WeaponComponent w = Weapon(0.5f, 10);
    w.desSelfWhenTouch = true;
    for (int i = 0; i < 5; ++i) AddWeapon({3, 3, 0}, w);
    Step();
    // All five weapons land in one frame. Four deal 10 and the fifth 20, so 60 is lost, and Crit
    // at 0 leaves the count as the cause of the critical.
    EXPECT_EQ(EC(e).Hp, 10000 - 4 * 10 - 20);
    EXPECT_EQ(hero_->MainWeaponAttackTimes, 5);
    EXPECT_EQ(Count(eng::QueryDesc().All<eng::Scale>().None<TextTag>()), 1);  // one crit marker
}

TEST_F(EnemyCheckerTest, CardsAreCreditedTheBaseDamageAndOneTimeWeaponsHitOnce) {
    hero_->Crit = 100;
    hero_->CritDmg = 3;
    hero_->HeroWeapons.push_back(std::make_shared<LvupItem>("W003", 1, 0));
    hero_->HeroWeapons.push_back(std::make_shared<LvupItem>("W003", 1, 0));
    const eng::Entity e = Enemy({-2, -2, 1}, 1000);
    WeaponComponent w = Weapon(0.5f, 10, 3);
    w.isOneTimeAtk = true;
    w.uniCode = 77;
    w.desSelfWhenTouch = true;
    AddWeapon({-2, -2, 0}, w);
    AddWeapon({-2, -2, 0}, w);
    Step();
    // The critical triples 10 to 30. The second weapon carries the same uniCode, so it adds
    // nothing; otherwise 940 would be left.
    EXPECT_EQ(EC(e).Hp, 970);
    EXPECT_EQ(EC(e).beHitID, 77);
    // The card is credited the 10 from before the critical, and of two cards with the same id only
    // the first gets it.
    EXPECT_EQ(hero_->HeroWeapons[0]->TotalDmg, 10);
    EXPECT_EQ(hero_->HeroWeapons[1]->TotalDmg, 0);
}

TEST_F(EnemyCheckerTest, FanWeaponsHitOnlyInsideTheirAngle) {
    const eng::Entity ahead = Enemy({0, 1, 1}, 100);
    const eng::Entity aside = Enemy({1, 0, 1}, 100);
    WeaponComponent fan = Weapon(2, 10);
    fan.IsFanAtk = true;
    fan.FanAngle = 60;
    // Both enemies are 1 away, inside the range of 2, so the angle alone decides: one lies at 0
    // degrees from Nor, the other at 90.
    fan.Nor = {0, 1};
    AddWeapon({0, 0, 0}, fan);
    Step();
    EXPECT_EQ(EC(ahead).Hp, 90);
    EXPECT_EQ(EC(aside).Hp, 100);
}

TEST_F(EnemyCheckerTest, ReachIsStrictlyInsideTheRangeFromTheHitCentre) {
    const eng::Entity edge = Enemy({4, 0, 1}, 100);
    const eng::Entity inside = Enemy({-4, 0, 1}, 100);
    WeaponComponent w = Weapon(0.5f, 10);
    // The distance is exactly 0.5, which float holds without rounding, so this tests the strict
    // comparison.
    AddWeapon({4.5f, 0, 0}, w);
    // Without the offset this weapon would also be exactly 0.5 away and miss. Subtracting it
    // leaves 0.2.
    w.touchOffset = {0.3f, 0};
    AddWeapon({-3.5f, 0, 0}, w);  // hit centre at -3.8
    Step();
    EXPECT_EQ(EC(edge).Hp, 100);
    EXPECT_EQ(EC(inside).Hp, 90);
}

TEST_F(EnemyCheckerTest, ContactHurtsTheHeroWithinTheAttackArea) {
    GlabolData::ReductionDmg = 0;
    struct Case {
        float x;
        bool weak;
        int hp, lost;
    };
    // Damage 10, area 0.3; a weak enemy bites for 30 %, a dead one not at all.
    for (const Case& c : {Case{0.3f, false, 50, 10}, Case{0.31f, false, 50, 0}, Case{-0.2f, true, 50, 3},
                          Case{0.1f, false, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.x << " weak " << c.weak << " hp " << c.hp);
        const eng::Entity e = Enemy({c.x, 0, 1}, 50);
        M().Find<EnemyComponent>(e)->weakState = c.weak;
        M().Find<EnemyComponent>(e)->Hp = c.hp;
        heroBase_->curHp = 1000;
        heroBase_->isDamaging = false;
        Step();
        EXPECT_EQ(1000 - heroBase_->curHp, c.lost);
        M().Destroy(e);
    }
}

TEST_F(EnemyCheckerTest, FencePostsHurtOnContactUnlessAWeaponReachesThem) {
    GlabolData::ReductionDmg = 0;
    BattleTemplates::Register();
    Spawner* spawner = eng::SceneObject::Create("Spawner")->AddComp<Spawner>();
    spawner->entityManager = &M();
    spawner->textEntity = digit_;
    eng::Conversion conversion(M());
    spawner->fenceEntity = conversion.ConvertTemplate("Entities/Fence");
    struct Case {
        int mapKind;
        float x;
        bool weapon;
        int lost;
    };
    // A post hurts 3 within 0.3, nothing in an elite level's arena, and
    // nothing in a frame in which a weapon reaches it.
    for (const Case& c : {Case{1, 0.25f, false, 3}, Case{1, 0.35f, false, 0}, Case{3, 0.25f, false, 0},
                          Case{1, 0.25f, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "map " << c.mapKind << " at " << c.x << " weapon " << c.weapon);
        GlabolData::CurMapKind = c.mapKind;
        spawner->SpawnFence({c.x, 0, -1});
        // The new post is fetched by query. Each case destroys its own, so the last match is the
        // one just spawned.
        const eng::Entity post = M().MakeQuery(eng::QueryDesc().All<FenceTag, EnemyComponent>()).Entities().back();
        const eng::Entity weapon = c.weapon ? AddWeapon({c.x, 0, 0}, Weapon(0.2f, 10)) : eng::kNullEntity;
        heroBase_->curHp = 1000;
        heroBase_->isDamaging = false;
        Step();
        EXPECT_EQ(1000 - heroBase_->curHp, c.lost);
        EXPECT_EQ(EC(post).Hp, 9999999);  // posts take no damage
        M().Destroy(post);
        if (c.weapon) M().Destroy(weapon);
    }
}

TEST_F(EnemyCheckerTest, TankHurtsCloseEnemiesEveryFrame) {
    hero_->TankSwitch = true;
    heroBase_->dph = 100;
    const eng::Entity close = Enemy({0.7f, 0, 1}, 1000);
    const eng::Entity far = Enemy({0.8f, 0, 1}, 1000);
    Step();
    Step();
    // Two frames cost 120, so each takes 60, or 60 % of dph, with no cool-down between them. The
    // limit lies between 0.7 and 0.8.
    EXPECT_EQ(EC(close).Hp, 880);
    EXPECT_EQ(EC(far).Hp, 1000);
    EXPECT_EQ(hero_->SkillTotalDmg, 120);
}

}  // namespace
