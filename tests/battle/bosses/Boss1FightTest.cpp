// Boss 1 in the boss fight: its fans and bursts by turns, a kill in the
// middle of a burst, a level of three boss-1 waves won, and an elite level's
// three rounds of boss 1 cleared.
#include "BossFightFixture.h"

#include "battle/bosses/Boss1.h"

#include <algorithm>

namespace {

using bossfight::BossFightFixture;

std::vector<int> Offsets(const std::vector<bossfight::Shot>& shots) {
    std::vector<int> out;
    for (const auto& s : shots) out.push_back(s.tag.offset);
    std::sort(out.begin(), out.end());
    return out;
}

bool AllFromBoss1(const std::vector<bossfight::Shot>& shots) {
    return std::all_of(shots.begin(), shots.end(), [](const auto& s) { return s.boss == 1 && s.tag.rebound; });
}

TEST_F(BossFightFixture, BossOneFansAndBurstsByTurnsEveryEightSeconds) {
    SetUpLevel(1);
    StartBattle();
    BossBase* boss = SpawnBoss(1);
    ASSERT_NE(dynamic_cast<Boss1*>(boss), nullptr);
    const eng::Vec3 stands = boss->Tra().Position();
    RunSeconds(28.5);  // the last shot's "Attack" ends at 28.1

    const auto fan1 = ShotsBetween(1.9, 2.1), fan2 = ShotsBetween(17.9, 18.1);
    const auto burst1 = ShotsBetween(9.9, 11.7), burst2 = ShotsBetween(25.9, 27.7);
    EXPECT_EQ(Offsets(fan1), (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(Offsets(fan2), (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(Offsets(burst1), std::vector<int>(6, 0));
    EXPECT_EQ(Offsets(burst2), std::vector<int>(6, 0));
    EXPECT_TRUE(AllFromBoss1(bullets));
    EXPECT_EQ(bullets.size(), 18u);  // nothing between the attacks
    // The burst's shots 0.3 s apart.
    ASSERT_EQ(burst1.size(), 6u);
    EXPECT_NEAR(burst1.back().t - burst1.front().t, 1.5, 0.05);

    // "Move" looping, "Attack" at each fan and each shot, back to "Move".
    ASSERT_FALSE(anims.empty());
    EXPECT_EQ(anims.front().name, "Move");
    int attacks = 0;
    for (const auto& a : anims) attacks += a.track == 0 && a.name == "Attack";
    EXPECT_EQ(attacks, 2 + 12);
    EXPECT_EQ(boss->spin->State().CurrentName(0), "Move");
    EXPECT_TRUE(Pending("Attack"));
    EXPECT_FALSE(Pending("InsOneBullet"));
    EXPECT_EQ(boss->Tra().Position(), stands);
}

TEST_F(BossFightFixture, BossOneKilledInTheMiddleOfABurstFiresNoMore) {
    SetUpLevel(1);
    StartBattle();
    BossBase* boss = SpawnBoss(1);
    ASSERT_NE(boss, nullptr);
    const eng::Vec3 stands = boss->Tra().Position();
    RunSeconds(10.4);
    const std::size_t before = bullets.size();
    EXPECT_EQ(before, 3u + 2u);
    Kill();
    EXPECT_TRUE(Pending("InsOneBullet"));  // never cancelled: each remaining call returns
    EXPECT_EQ(boss->Tra().Position(), stands);
    ExpectDeathSequence(1);
    EXPECT_EQ(bullets.size(), before);
}

TEST_F(BossFightFixture, ALevelOfThreeBossOneWavesIsWonByTheThirdKill) {
    SetUpLevel(1, false);
    StartBattle();
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        BossBase* boss = WaitForBoss();
        ASSERT_NE(boss, nullptr);
        RunSeconds(3);
        Kill();
        ExpectDeathSequence(k);
    }
    bool won = false;
    for (const std::string& line : eng::Log::CapturedTexts()) won = won || line.find("BossIndex:3") != std::string::npos;
    EXPECT_TRUE(won);
    ASSERT_TRUE(UIManager::Instance->gamewinGO);
    EXPECT_TRUE(UIManager::Instance->gamewinGO->ActiveSelf());
    EXPECT_EQ(GameManager::GameStateProxy, GameState::Over);
}

TEST_F(BossFightFixture, AnEliteLevelOfBossOneRoundsIsClearedByItsThirdRound) {
    SetUpStory({{1, 0}, {1, 1}, {1, 0}});
    StartBattle();
    const int perRound[] = {1, 2, 1};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        for (int b = 0; b < perRound[round]; ++b) {
            BossBase* boss = WaitForBoss();
            ASSERT_NE(boss, nullptr);
        }
        // Kill the round's bosses in turn; only the last one drops and counts.
        std::vector<BossBase*> alive;
        for (BossBase* boss : eng::SceneObject::FindAll<BossBase>())
            if (!boss->isDead) alive.push_back(boss);
        ASSERT_EQ(int(alive.size()), perRound[round]);
        for (std::size_t i = 0; i < alive.size(); ++i) {
            boss_ = alive[i];
            Kill();
            ExpectDeathSequence(round + (i + 1 == alive.size() ? 1 : 0), i + 1 == alive.size());
        }
    }
    EXPECT_EQ(LevelManager::Instance->BossIndex, 3);
    ASSERT_TRUE(UIManager::Instance->gamewinGO);
    EXPECT_TRUE(UIManager::Instance->gamewinGO->ActiveSelf());
}

}  // namespace
