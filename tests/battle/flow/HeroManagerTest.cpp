// HeroManager: the hero's creation order, its hits and petrification, the
// main-weapon charge and the gear skills it reads at battle start.
#include "BattleSceneFixture.h"
#include "tests/fixtures/StillTargets.h"

#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/Spawner.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/WeaponComponent.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_gearskill_data.h"
#include "engine/ecs/Components.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace {

using battletest::BattleSceneTest;

// Counts the main-weapon attacks the charge sets off.
class CountingHero : public HeroBase {
public:
    // Rises by one with each WeaponAttack call; the tests read it through the pointer that
    // CountAttacks returns.
    int attacks = 0;
    void WeaponAttack() override { ++attacks; }
};

// The skill list and the player stats are static, so what one test leaves there would still be
// there for the next. SetUp therefore gives each test empty lists and zero stats. A test that
// needs gear skills fills the list before StartBattle, because the hero reads them while it is
// made.
class HeroManagerTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        GlabolData::WeaponSkillList.clear();
        // With no lobby HP the hero takes its HP from its table row, which the creation test below
        // relies on.
        PlayerData::HP = 0;
        PlayerData::ATK = 0;
    }
    void TearDown() override {
        GlabolData::WeaponSkillList.clear();
        BattleSceneTest::TearDown();
    }
    // Dereferences Instance without a check, so the manager must exist; the tests call it after
    // StartBattle.
    static HeroManager& Manager() { return *HeroManager::Instance; }
    // Swaps the hero's behaviour for one that counts attacks.
    static CountingHero* CountAttacks() {
        // The counting hero lives on its own scene object and only the proxy is redirected to it,
        // so call this after StartBattle has made the real hero.
        auto* hero = eng::SceneObject::Create("Counting")->AddComp<CountingHero>();
        Manager().HeroBaseProxy = hero;
        return hero;
    }
};

TEST(HeroManagerCharge, GearSkillCutsCompound) {
    // Each cut applies to what the one before left: 0.6 * 0.9 * 0.9 = 0.486. Adding the two
    // percentages would give 0.6 * 0.8 = 0.48, which the tolerance rejects.
    EXPECT_NEAR(HeroManager::CutChargeTime(0.6f, {10, 10}), 0.486f, 1e-6f);
    EXPECT_NEAR(HeroManager::CutChargeTime(2.0f, {10, 10}), 1.62f, 1e-6f);
    EXPECT_FLOAT_EQ(HeroManager::CutChargeTime(0.6f, {}), 0.6f);
}

TEST_F(HeroManagerTest, TheHeroIsMadeInItsBindingOrder) {
    GlabolData::WeaponSkillList = {2001, 2010, 2013, 2014, 2018};
    StartBattle();
    HeroManager& m = Manager();
    ASSERT_TRUE(m.HeroBaseProxy);
    const auto* row = Template::static_character_attribute::GetTable(18);
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(m.HeroWeapons.empty());
    EXPECT_EQ(m.HeroWeapons[0]->WeaponID, "J018");  // the hero's own weapon is the first card
    EXPECT_EQ(m.HeroWeapons[0]->Lv, 1);
    // The cuts are read from the table rather than written as numbers, so a change of the table
    // values does not break the test.
    const int p2001 = Template::static_gearskill_data::GetTable(2001)->Param1;
    const int p2014 = Template::static_gearskill_data::GetTable(2014)->Param1;
    // Of the five skills worn only 2001 and 2014 enter the charge time. The result goes to
    // TotalMana while Weapon->cd keeps its uncut 0.6, so the cut cannot be applied twice to the
    // same value.
    EXPECT_FLOAT_EQ(m.TotalMana, HeroManager::CutChargeTime(m.Weapon->cd, {p2001, p2014}));
    EXPECT_FLOAT_EQ(m.Weapon->cd, 0.6f);
    EXPECT_FLOAT_EQ(m.Crit, static_cast<float>(row->Crit) + 10);
    EXPECT_FLOAT_EQ(m.CritDmg, 1.5f + 0.5f);
    EXPECT_EQ(m.SkillWeaponId, "S018");
    EXPECT_TRUE(m.IsCalling("HpRegen"));
    EXPECT_EQ(m.HeroBaseProxy->CurHp(), row->Hp);  // no lobby HP: the row's
    EXPECT_EQ(m.HeroBaseProxy->ID(), 18);
}

TEST_F(HeroManagerTest, PosKeepsZAtMinusOneAndIsZeroWithoutAHero) {
    StartBattle();
    HeroManager& m = Manager();
    m.heroGO->GetTransform().SetPosition({1.5f, -2, 7});
    EXPECT_EQ(m.POS(), (eng::Vec3{1.5f, -2, -1}));
    m.DestroyHero();
    // A frame runs between the destruction and the read, so the zero position is checked on the
    // frame after the hero has gone.
    eng::Loop::RunFrames(1);
    EXPECT_EQ(m.POS(), (eng::Vec3{0, 0, 0}));
}

TEST_F(HeroManagerTest, HitsAreDroppedWhilePausedOrInvincible) {
    StartBattle();
    HeroManager& m = Manager();
    HeroBase* hero = m.HeroBaseProxy.Get();
    const int full = hero->CurHp();
    // A time scale of zero is the pause. This hit asks for petrification too, so both effects must
    // be dropped.
    eng::Time::SetScale(0);
    m.BeHit(10, true);
    EXPECT_EQ(hero->CurHp(), full);
    EXPECT_TRUE(m.MoveSwitch);  // not even petrified
    eng::Time::SetScale(1);
    m.InvincibleSwitch = true;
    m.BeHit(10);
    EXPECT_EQ(hero->CurHp(), full);
    m.InvincibleSwitch = false;
    // No frame has run since the two dropped hits, so this one landing also shows that a dropped
    // hit does not start the damage lock.
    m.BeHit(10);
    EXPECT_EQ(hero->CurHp(), full - 10);
}

TEST_F(HeroManagerTest, GearSkill43TakesATenthOffEveryHit) {
    StartBattle();
    HeroManager& m = Manager();
    m.isSkill43 = true;
    // The result is a whole number: 25 loses 2.5 and the remaining 22.5 counts as 23, while 1
    // becomes 0.9 and counts as 1, so the smallest hit still hurts. Zero stays zero.
    const std::pair<int, int> cases[] = {{1, 1}, {10, 9}, {25, 23}, {0, 0}};
    for (const auto& [dmg, taken] : cases) EXPECT_EQ(m.CutIncomingDamage(dmg), taken) << dmg;
    m.isSkill43 = false;
    EXPECT_EQ(m.CutIncomingDamage(10), 10);
}

TEST_F(HeroManagerTest, ASecondPetrifyingHitRestartsTheTwoSeconds) {
    StartBattle();
    HeroManager& m = Manager();
    m.BeHit(1, true);
    EXPECT_FALSE(m.MoveSwitch);
    EXPECT_FALSE(m.FireSwitch);
    eng::Loop::RunFrames(90);  // 1.5 s; the damage lock is over
    m.BeHit(1, true);
    eng::Loop::RunFrames(90);  // 3 s after the first hit, 1.5 s after the second
    // Had the first hit's release at 2 s still been pending, the hero would already be moving
    // here.
    EXPECT_FALSE(m.MoveSwitch);
    // That makes 130 frames since the second hit, about 2.17 s, just past the two seconds.
    eng::Loop::RunFrames(40);
    EXPECT_TRUE(m.MoveSwitch);
    EXPECT_TRUE(m.FireSwitch);
}

// Unlike the pause, the damage lock holds back only the HP loss, so BeHit has to deal with the
// petrification whether or not the lock lets the damage through.
TEST_F(HeroManagerTest, ThePetrificationComesEvenWhenTheHitIsLockedOut) {
    StartBattle();
    HeroManager& m = Manager();
    m.BeHit(1);
    m.BeHit(1, true);  // within the 0.2 s lock: no damage, still petrified
    EXPECT_FALSE(m.MoveSwitch);
}

TEST_F(HeroManagerTest, AFullChargeFiresAndStartsTheNext) {
    StartBattle();
    CountingHero* hero = CountAttacks();
    eng::Loop::RunFrames(60 * 3);
    // 0.6 s a charge: five attacks in three seconds (the first charge began at the start).
    EXPECT_GE(hero->attacks, 4);
    // Three seconds hold exactly five charges of 0.6 s, so frame rounding can push the fifth past
    // the last frame; a sixth would need 3.6 s.
    EXPECT_LE(hero->attacks, 5);
    // With FireSwitch off, the two seconds that follow are long enough for three more charges, yet
    // the count must not move.
    Manager().FireSwitch = false;
    const int before = hero->attacks;
    eng::Loop::RunFrames(60 * 2);
    EXPECT_EQ(hero->attacks, before);  // the bar fills and empties without an attack
}

TEST_F(HeroManagerTest, AChargeTimeNearZeroIsHeldAtTheShortestStream) {
    StartBattle();
    CountingHero* hero = CountAttacks();
    // The capture has to exist before the bad charge time is set, or the single message could be
    // missed.
    eng::LogCapture capture;
    // A negative charge time counts as full at once, so without a lower limit the charging would
    // have no end.
    Manager().TotalMana = -3;
    // 120 frames allow about 120 attacks at one a frame. More than 20 means that a charge takes
    // less than 0.1 s.
    eng::Loop::RunFrames(60 * 2);
    const int attacks = hero->attacks;
    // At most one charge a frame, and never the whole battle inside one frame.
    EXPECT_GT(attacks, 20);
    EXPECT_LE(attacks, 125);
    int lines = 0;
    // Adds one for each captured line that mentions the charge time, however often the words occur
    // in it.
    for (const std::string& line : eng::Log::CapturedTexts()) lines += line.find("充能时间") != std::string::npos;
    EXPECT_EQ(lines, 1);  // said once, not once a charge
}

TEST_F(HeroManagerTest, TheRegenerationTickHealsByTheCardLevelOnly) {
    StartBattle();
    HeroManager& m = Manager();
    HeroBase* hero = m.HeroBaseProxy.Get();
    // Starting from half leaves room for the heal, so the maximum cannot cut it short.
    hero->curHp = hero->MaxHp() / 2;
    m.HpRegen();
    EXPECT_EQ(hero->CurHp(), hero->MaxHp() / 2);  // no card: nothing
    GlabolData::HpRegen = 2;
    m.HpRegen();
    // Each card level is worth 3 % of the maximum, truncated to a whole number: level 2 on a
    // maximum of 1000 heals 60.
    EXPECT_EQ(hero->CurHp(), hero->MaxHp() / 2 + static_cast<int>(0.03f * hero->MaxHp() * 2));
}

TEST_F(HeroManagerTest, GearSkillsSetTheirFieldsAndSomeSetNothing) {
    GlabolData::WeaponSkillList = {9, 12, 17, 24, 25, 32, 33, 43, 60, 67, 71, 80, 2021};
    StartBattle();
    HeroManager& m = Manager();
    EXPECT_EQ(m.AbilityHalo, 2);  // skill 9 alone: no halo made
    EXPECT_EQ(m.AbilityBomb, 1);
    EXPECT_EQ(m.AbilityShield, 0);  // 17 sets nothing
    EXPECT_EQ(m.AbilityFort, 2);
    EXPECT_TRUE(m.isSkill43);
    EXPECT_TRUE(m.isSkill80);
    EXPECT_TRUE(m.isSkill2021);
    // Skill 24's 30 % slow holds although it is read before the hero has a speed.
    HeroBase* hero = m.HeroBaseProxy.Get();
    // An oriSpd of 3 must give 2.1; a slow lost when the speed is set later would leave 3.
    EXPECT_NEAR(hero->Speed(), hero->oriSpd * 0.7f, 1e-4f);
}

TEST_F(HeroManagerTest, TheScreenBlastHitsEveryEnemyOnScreenOnce) {
    StartBattle();
    // The wave director is silenced first, both its routines and its timed calls, so that no wave
    // adds enemies to the three placed below.
    if (LevelManager* level = LevelManager::Instance.Get()) {
        level->StopAllRoutines();
        level->CancelAllCalls();
    }
    Spawner::Instance->ClearAllEnemies();
    eng::Loop::RunFrames(2);
    eng::EntityManager& em = eng::World::Default().Manager();
    // Prototypes carry the enemy tag as well but are not enemies in play, so they are left out.
    const auto enemies = [&em] {
        std::vector<eng::Entity> out;
        for (eng::Entity e : em.AllEntities())
            if (em.Has<EnemyTag>(e) && !em.Has<eng::Prototype>(e)) out.push_back(e);
        return out;
    };
    for (eng::Vec3 at : {eng::Vec3{2, 5, 1}, eng::Vec3{-3, -8, 1}, eng::Vec3{0.5f, 0, 1}})
        Spawner::Instance->SpawnEnemy("M001", at, {0, 2}, 4, {0, 3}, 6, 0, 100000, 0, "0|0|0|1", 0, 1, 1, 0, 1);
    // The entities are listed before the blast, so the loop at the end looks at the same three.
    const std::vector<eng::Entity> all = enemies();
    ASSERT_EQ(all.size(), 3u);
    Manager().InvincibleSwitch = true;  // the enemies stand next to the hero
    Manager().InsFullScreenDmg(321);
    // Half a second gives the damage time to land and a repeated hit time to show.
    eng::Loop::RunFrames(30);
    for (eng::Entity e : all) {
        const EnemyComponent c = em.Get<EnemyComponent>(e);
        EXPECT_GE(c.MaxHp - c.Hp, 321) << e.index;
        EXPECT_LT(c.MaxHp - c.Hp, 3 * 321) << e.index;  // once (a crit at most doubles it)
    }
}

TEST_F(HeroManagerTest, SkillEightMakesTheHaloAtLevelOne) {
    GlabolData::WeaponSkillList = {8, 9};
    StartBattle();
    HeroManager& m = Manager();
    EXPECT_EQ(m.AbilityHalo, 1);
    eng::EntityManager& em = eng::World::Default().Manager();
    int halos = 0;
    for (const eng::Entity e : em.AllEntities()) {
        const WeaponComponent* w = em.Find<WeaponComponent>(e);
        // Find gives null for an entity without the component, so that test must come before
        // isHaloAttack is read.
        if (!w || !w->isHaloAttack || em.Has<eng::Prototype>(e)) continue;
        ++halos;
        EXPECT_EQ(w->weaponId, 999);
        EXPECT_EQ(w->weaponKind, 2);
        // The damage is truncated: a one-star damage of 75 gives 112.5, stored as 112.
        EXPECT_EQ(w->dmg, static_cast<int>(1.5f * m.HeroBaseProxy->HeroOneStarDmg()));
        EXPECT_FLOAT_EQ(w->range, 1);
        EXPECT_EQ(w->self, e);
    }
    EXPECT_EQ(halos, 1);
}

TEST_F(HeroManagerTest, TheHaloHurtsRoundTheHeroWhereverItGoes) {
    GlabolData::WeaponSkillList = {8};
    StartBattle();
    HeroManager& m = Manager();
    m.FireSwitch = false;  // only the halo hits
    eng::EntityManager& em = eng::World::Default().Manager();
    const eng::Entity digit = Spawner::Instance->textEntity;
    const eng::Vec3 start = m.POS();
    // The targets stand 4 apart, each half a unit from one of the hero's two positions, so a halo
    // of range 1 reaches just one of them at a time.
    const eng::Entity left = battletest::StillTarget(em, eng::Vec2(start) + eng::Vec2(0, 0.5f), digit);
    const eng::Entity reached = battletest::StillTarget(em, eng::Vec2(start) + eng::Vec2(4, 0.5f), digit);
    // The move comes before any frame runs with the targets in place; otherwise the halo could
    // hurt the left one at the start and spoil the zero below.
    m.SyncPos2(start + eng::Vec3(4, 0, 0));  // the hero walks away from where the halo was made
    eng::Loop::RunFrames(180);
    EXPECT_GT(battletest::HpLost(em, reached), 0);
    EXPECT_EQ(battletest::HpLost(em, left), 0);
}

}  // namespace

namespace {

using battletest::BattleSceneTest;

// The revive test fills the static skill list, so it is emptied after each test.
class HeroPickupTest : public BattleSceneTest {
protected:
    void TearDown() override {
        GlabolData::WeaponSkillList.clear();
        BattleSceneTest::TearDown();
    }
    // Heals from one meat dropped next to the hero; returns the HP gained.
    static int EatMeat() {
        HeroManager& m = *HeroManager::Instance;
        HeroBase* hero = m.HeroBaseProxy.Get();
        // From 1 HP nearly the whole bar is free, so the gain shows the full heal unless it
        // exceeds the maximum less one.
        hero->curHp = 1;
        m.MeatAdd(eng::SceneObject::Create("Meat"));
        eng::Loop::RunFrames(40);  // 0.35 s aside, 0.25 s to the hero
        return hero->CurHp() - 1;
    }
};

TEST_F(HeroPickupTest, MeatHealsHalfAndMoreWithTheFoodAbility) {
    StartBattle();
    HeroManager& m = *HeroManager::Instance;
    const int max = m.HeroBaseProxy->MaxHp();
    // A maximum of 1000 turns the healing shares into round numbers; the old value is put back at
    // the end.
    m.HeroBaseProxy->SetMaxHp(1000);
    EXPECT_EQ(EatMeat(), 500);
    m.isSkill2004 = true;  // without the ability the gear skill adds nothing
    EXPECT_EQ(EatMeat(), 500);
    m.AbilityRecoverFood = 1;
    EXPECT_EQ(EatMeat(), 650);  // 0.5 + 0.05 + 0.1
    // Eating raised the ability from 1 to 2, but only after the heal was worked out: at level 2 it
    // would have been 0.5 + 0.1 + 0.1, or 700.
    EXPECT_EQ(m.AbilityRecoverFood, 2);
    m.AbilityRecoverFood = 6;
    m.isSkill2016 = true;
    EXPECT_EQ(EatMeat(), 999);  // 0.5 + 0.3 + 0.2 of 1000, capped at the maximum
    m.HeroBaseProxy->SetMaxHp(max);
}

TEST_F(HeroPickupTest, AReviveKeepsTheHeroInvincibleLongerWithItsGearSkills) {
    GlabolData::WeaponSkillList = {2006, 2019};
    StartBattle();
    HeroManager& m = *HeroManager::Instance;
    m.HeroBaseProxy->curHp = 0;
    // The revive has to undo this pause itself, or the invincible time below would not run down.
    eng::Time::SetScale(0);
    m.ReviveHero();
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    EXPECT_GT(m.HeroBaseProxy->CurHp(), 0);
    EXPECT_TRUE(m.InvincibleSwitch);
    // Still invincible at 5.5 s and no longer at 6.5 s, so the protection ends between the two.
    eng::Loop::RunFrames(60 * 5 + 30);
    EXPECT_TRUE(m.InvincibleSwitch);
    eng::Loop::RunFrames(60);
    EXPECT_FALSE(m.InvincibleSwitch);
}

}  // namespace
