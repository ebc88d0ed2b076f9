// The boss factory's figures and failures, the rush's round count and its
// experience slots.
#include "../world/BattleWorldFixture.h"

#include "battle/flow/BossFactory.h"
#include "battle/flow/LevelManager.h"
#include "battle/world/BossComponent.h"
#include "battle/world/Spawner.h"
#include "core/tables/Template/static_boss_attribute.h"
#include "engine/log/Log.h"

#include <string>
#include <vector>

namespace {

// Builds a row in memory that goes straight to FiguresOf, so the figures can be tested without the
// shipped tables. Ms1 is text, and FiguresOf turns it into the speed.
Template::static_boss_attribute Row(int hp, int hpAdd, int dph, int dphAdd, const char* ms1 = "1.5") {
    Template::static_boss_attribute row;
    row.OrderId = 99;
    row.Hp = hp;
    row.HpAdd = hpAdd;
    row.Dph = dph;
    row.DphAdd = dphAdd;
    row.Ms1 = ms1;
    return row;
}

TEST(BossFactoryFigures, WaveStrengthAndDifficultyScaleHpAndDamage) {
    const auto row = Row(1000, 100, 20, 2);
    // HP is (1000 + 4 x 100) x 1.5 = 2100. Damage is half of the same sum over Dph: (20 + 4 x 2) x
    // 1.5 / 2 = 21.
    const BossFactory::Figures f = BossFactory::FiguresOf(row, 4, 1.5f, 1.0f);
    EXPECT_EQ(f.hp, 2100);
    EXPECT_EQ(f.dmg, 21);
    EXPECT_FLOAT_EQ(f.spd, 1.5f);
    // The rush leaves the wave out.
    const BossFactory::Figures r = BossFactory::FiguresOf(row, -1, 1.5f, 1.0f);
    EXPECT_EQ(r.hp, 1500);
    EXPECT_EQ(r.dmg, 15);
    // Difficulty truncates after the product.
    EXPECT_EQ(BossFactory::FiguresOf(row, 0, 1.0f, 0.85f).hp, 850);
    // 20 x 0.85 / 2 = 8.5, cut to 8.
    EXPECT_EQ(BossFactory::FiguresOf(row, 0, 1.0f, 0.85f).dmg, 8);
}

class BossFactoryTest : public BattleWorldFixture {
protected:
    BossFactoryTest() {
        spawner_ = eng::SceneObject::Create("Spawner")->AddComp<Spawner>();
        spawner_->entityManager = &M();
        spawner_->bossEntity = Template(eng::Translation{}, BossComponent{});
        level_ = eng::SceneObject::Create("LevelManager")->AddComp<LevelManager>();
        // A global that outlives a test, so it is set here to keep the figures independent of what
        // ran before.
        GlabolData::GlobalDifficulty = 1;
    }
    // Counts the captured lines that name BossFactory, so messages from other code do not matter.
    int FactoryLines() const {
        int n = 0;
        for (const std::string& l : log_.Lines()) n += l.find("BossFactory") != std::string::npos;
        return n;
    }
    eng::LogCapture log_;
    Spawner* spawner_;
    LevelManager* level_;
};

TEST_F(BossFactoryTest, AnUnknownIdOrAMissingTemplateGivesNothingWithALogLine) {
    // Drops what the fixture's set-up logged, so that only the five calls below are counted.
    log_.Clear();
    EXPECT_TRUE(BossFactory::InsBoss(12345).empty());
    EXPECT_TRUE(BossFactory::InsEntityBoss(12345, {0, 0, 0}, 1).IsNull());
    EXPECT_TRUE(BossFactory::InsEntityBossForRush(12345, {0, 0, 0}, 1).IsNull());
    EXPECT_EQ(BossFactory::Instantiate(12345, {0, 0, 0}), nullptr);
    EXPECT_TRUE(BossFactory::InsBoss("NoSuchForm").empty());
    // Five failing calls, so at least five lines; a call may log more than one.
    EXPECT_GE(FactoryLines(), 5);
    EXPECT_EQ(Count(eng::QueryDesc().All<BossComponent>()), 0);
}

TEST_F(BossFactoryTest, TheEntityCarriesTheTableFiguresOfItsWave) {
    const Template::static_boss_attribute* row = BossFactory::Row(1);
    ASSERT_NE(row, nullptr);
    // InsEntityBoss takes the wave from here. The expected values come from FiguresOf, so this
    // test covers how the figures reach the entity, not the arithmetic.
    level_->curIndex = 2;
    const eng::Entity e = BossFactory::InsEntityBoss(1, {1, 2, 0}, 1.5f);
    ASSERT_FALSE(e.IsNull());
    const BossComponent boss = M().Get<BossComponent>(e);
    const BossFactory::Figures f = BossFactory::FiguresOf(*row, 2, 1.5f, 1);
    EXPECT_EQ(boss.Hp, f.hp);
    EXPECT_EQ(boss.maxHp, f.hp);
    EXPECT_EQ(boss.Damage, f.dmg);
    EXPECT_EQ(boss.bossID, 1);
    // curIndex is still 2, so HP equal to the figures for -1 shows that the rush maker ignores the
    // wave.
    const BossComponent rush = M().Get<BossComponent>(BossFactory::InsEntityBossForRush(1, {0, 0, 0}, 1.5f));
    EXPECT_EQ(rush.Hp, BossFactory::FiguresOf(*row, -1, 1.5f, 1).hp);
}

// A round set up as refreshRushRound does, without its wait.
void SetRound(LevelManager& level, int boss1, int boss2, int bossIndex) {
    level.logKeeperBossRush.Boss1ID = boss1;
    level.logKeeperBossRush.Boss2ID = boss2;
    level.BossIndex = bossIndex;
    level.BossGet.clear();
    // One flag for each percent of HP, set once that percent has been paid for.
    level.BossGet[0] = std::vector<bool>(100, false);
    level.insBossNum = 1;
    if (boss2 != 0) {
        level.BossGet[1] = std::vector<bool>(100, false);
        level.insBossNum = 2;
    }
    level.curTotalExps = level.exps[std::size_t(bossIndex)];
    level.perWaveExps = level.curTotalExps / level.splitNum;
}

TEST_F(BossFactoryTest, EachPercentOfHpLostPaysItsSlotOnce) {
    SetRound(*level_, 3, 5, 1);
    EXPECT_EQ(level_->perWaveExps, 50);
    // 746 of 1000 is 74 whole percent, so slots 74 to 99 fall due: 26 x 50 = 1300. 742 is still 74
    // and pays nothing, and 735 opens slot 73 for another 50.
    EXPECT_EQ(level_->GiveStones(746, 1000, 0), 1300);
    EXPECT_EQ(level_->GiveStones(742, 1000, 0), 0);
    EXPECT_EQ(level_->GiveStones(735, 1000, 0), 50);
    // The other boss has its own slots; a killing hit pays nothing.
    EXPECT_EQ(level_->GiveStones(990, 1000, 1), 50);
    EXPECT_EQ(level_->GiveStones(0, 1000, 1), 0);
    EXPECT_EQ(level_->GiveStones(500, 0, 0), 0);  // no maximum yet
    EXPECT_EQ(level_->GiveStones(500, 1000, 7), 0);  // no such slot list
    // Turns a boss id into the index of its slot list, the last argument of GiveStones: Boss1ID
    // gives 0 and Boss2ID gives 1.
    EXPECT_EQ(level_->GetBossIndex(3), 0);
    EXPECT_EQ(level_->GetBossIndex(5), 1);
}

TEST_F(BossFactoryTest, ARoundIsClearedByTheDeathOfItsLastBoss) {
    SetRound(*level_, 3, 0, 0);
    EXPECT_TRUE(level_->ClearAllBoss());  // one boss: its death clears the round
    // SetRound does not touch killBossNum, so this second round counts correctly only because
    // clearing the first one put it back to 0.
    SetRound(*level_, 3, 4, 1);
    EXPECT_FALSE(level_->ClearAllBoss());
    EXPECT_TRUE(level_->ClearAllBoss());  // two: the second death does
    EXPECT_EQ(level_->killBossNum, 0);
    EXPECT_EQ(level_->insBossNum, 0);
}

TEST_F(BossFactoryTest, RushPointsLieFourToSixFromTheArenaCentre) {
    // The points vary from call to call, so many are drawn to test the range. The small margin
    // allows for float rounding at the two radii.
    for (int i = 0; i < 200; ++i) {
        const eng::Vec3 p = level_->GetBossRushPoint();
        const float d = glm::length(eng::Vec2(p.x, p.y));
        EXPECT_GE(d, 4 - 1e-4f);
        EXPECT_LE(d, 6 + 1e-4f);
        EXPECT_FLOAT_EQ(p.z, 1);
    }
}

}  // namespace
