/*
 * Checks how a hero gains experience, levels up, charges its skill and comes back from a saved
 * battle. HeroBase does the work under test; the subclass here overrides just the two skill hooks,
 * so its counters show when the base class starts and ends a skill. Each test gets a new hero with
 * a skill cost of 3, sets its fields directly and then calls into it.
 */
#include "tests/fixtures/SnapshotFixture.h"
#include "tests/fixtures/BattleFixture.h"

#include "battle/flow/ReconnectionData.h"
#include "battle/flow/UIManager.h"

namespace {

using battletest::BattleFixture;
using battletest::HeroStats;

// Counts the skill's two hooks.
class CountingHero : public HeroBase {
public:
    int launched = 0;
    int finished = 0;
    void LaunchSkill() override { ++launched; }
    void SkillFinish() override { ++finished; }
};

class HeroProgressionTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The template must be registered before MakeHero asks for the same path.
        eng::Templates::Register("Heroes/Counting", [](eng::SceneObject& root) {
            root.SetName("Counting");
            root.AddComp<CountingHero>();
        });
        hero = MakeHero<CountingHero>("Heroes/Counting", 1, HeroStats{.skillCost = 3});
        ASSERT_NE(hero, nullptr);
    }
    CountingHero* hero = nullptr;
};

struct ExpCase {
    const char* name;
    int curLv, curExp, nextLvExp, add, expPlus;
    int lvAfter, expAfter, nextAfter;
};

// A level-up sets the total to 0 and grows the threshold, dropping the fraction, then adds the
// overshoot. In the example 9 + 3 = 12 passes 10 by 2, and 10 * 1.35 = 13.5 becomes 13, so the
// next threshold is 15. In the last row two card levels add 24 %, so 50 counts as 62.
TEST_F(HeroProgressionTest, OneLevelPerGainAndTheOvershootRaisesTheNextThreshold) {
    const ExpCase cases[] = {
        {"below the threshold", 0, 2, 10, 3, 0, 0, 5, 10},
        {"the example: 9 + 3 of 10", 0, 9, 10, 3, 0, 1, 0, 15},
        {"a stored total already at the threshold", 4, 10, 10, 0, 0, 5, 0, 13},
        {"a huge gain is still one level", 2, 0, 10, 1000, 0, 3, 0, 1003},
        {"from level 13 the growth is 12 %", 13, 99, 100, 1, 0, 14, 0, 112},
        {"level 12 still grows 35 %", 12, 99, 100, 1, 0, 13, 0, 135},
        {"the exp card adds 12 % a level", 0, 0, 100, 50, 2, 0, 62, 100},
    };
    for (const ExpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row writes the whole starting state, so none depends on what the row before left.
        hero->curLv = c.curLv;
        hero->curExp = c.curExp;
        hero->nextLvExp = c.nextLvExp;
        GlabolData::ExpPlus = c.expPlus;
        hero->AddExp(c.add);
        EXPECT_EQ(hero->CurLv(), c.lvAfter);
        EXPECT_EQ(hero->CurExp(), c.expAfter);
        EXPECT_EQ(hero->NextLvExp(), c.nextAfter);
    }
}

TEST_F(HeroProgressionTest, EveryFifthLevelAddsTheTalentCrit) {
    // The talent is a fraction but Crit counts in percent: 0.02 adds 2 at each fifth level, so 5 +
    // 2 + 2 = 9.
    PlayerData::CritAdd = 0.02f;
    heroManager->Crit = 5;
    for (int lv = 1; lv <= 10; ++lv) {
        hero->curLv = lv;
        hero->LvUp();
    }
    EXPECT_FLOAT_EQ(heroManager->Crit, 9);  // levels 5 and 10
}

TEST_F(HeroProgressionTest, TheSkillStartsAtItsCostAndIgnoresHitsWhileItRuns) {
    // The gauge that ends the skill belongs to the UIManager, so one must exist before the third
    // hit starts the skill.
    UIManager* ui = eng::SceneObject::Create("UIManager")->AddComp<UIManager>();
    ASSERT_TRUE(UIManager::Instance);
    hero->AddEnergy();
    hero->AddEnergy();
    EXPECT_EQ(hero->energy, 2);
    EXPECT_EQ(hero->launched, 0);
    hero->AddEnergy();
    EXPECT_EQ(hero->launched, 1);
    ASSERT_TRUE(hero->energying);  // the skill runs until the gauge has drained
    EXPECT_EQ(hero->finished, 0);
    hero->AddEnergy();  // a main-weapon hit during the skill
    EXPECT_EQ(hero->energy, 3);
    EXPECT_EQ(hero->launched, 1);
    EXPECT_EQ(hero->RecordEnergy(), 3);
    // Only the recorded value changes: energy itself still holds 3.
    hero->isSkilling = true;  // hero 9's skill stores no energy
    EXPECT_EQ(hero->RecordEnergy(), 0);
    hero->isSkilling = false;
    RunSeconds(heroManager->SkillSustainTime + 0.5);
    EXPECT_EQ(hero->finished, 1);
    EXPECT_FALSE(hero->energying);
    EXPECT_EQ(hero->energy, 0);
    eng::SceneObject::Destroy(&ui->Owner());
}

// The cost is a lower bound, not an exact match: 21 is well past 3 and must still start the skill.
TEST_F(HeroProgressionTest, AnEnergyJumpPastTheCostStartsTheSkillAtOnce) {
    hero->energy = 20;
    hero->AddEnergy();
    EXPECT_EQ(hero->launched, 1);
    EXPECT_TRUE(hero->energying);
}

TEST_F(HeroProgressionTest, AResumedBattleRestoresLevelExpHpAndEnergyAsStored) {
    ReconnectionData::Snapshot saved = snapshottest::ValidSnapshot();
    saved.Set(ReconnectEnum::ReHeroLevel, 4);
    saved.Set(ReconnectEnum::ReCurHp, 200);
    saved.Set(ReconnectEnum::ReCurExp, 3);
    saved.Set(ReconnectEnum::ReNextExp, 30);
    saved.Set(ReconnectEnum::ReCurEnergy, 2);
    ASSERT_TRUE(ReconnectionData::Write(saved));
    // The snapshot has to be written and the battle begun before the hero is made, because the
    // hero takes over the stored values while it is set up.
    ReconnectionData::BeginBattle();
    CountingHero* resumed = MakeHero<CountingHero>("Heroes/Counting", 1, HeroStats{.skillCost = 3});
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->CurLv(), 4);
    EXPECT_EQ(resumed->CurExp(), 3);  // the refresh with 0 levels nothing up
    EXPECT_EQ(resumed->NextLvExp(), 30);
    EXPECT_EQ(resumed->CurHp(), 200);
    EXPECT_EQ(resumed->MaxHp(), 1000);
    // One below the cost of 3, so restoring the energy must not start the skill.
    EXPECT_EQ(resumed->energy, 2);
    EXPECT_FALSE(resumed->energying);
}

}  // namespace
