// Boss 15 in the boss fight: the chase with its pairs of homing shots and
// the rest after a catch, the teleports owed per 15 % band (on the previous
// report's HP), a teleport's landing and burst, a kill in the middle of one,
// and the 10 % guard once.
#include "BossFightFixture.h"

#include "battle/bosses/Boss15.h"

#include <vector>

namespace {

class Boss15Fight : public bossfight::BossFightFixture {
protected:
    std::vector<double> ShotTimes() const {
        std::vector<double> out;
        for (const auto& s : bullets)
            if (s.boss == 15) out.push_back(s.t);
        return out;
    }
    int Teleports() const {
        int n = 0;
        for (const auto& a : anims) n += a.track == 0 && a.name == "Skill1_Disappear";
        return n;
    }
};

TEST_F(Boss15Fight, ChasesWithTwoShotsPerTwoAndAHalfSecondsOfChasingAndRestsASecondAfterACatch) {
    Boss15* boss = EnterBoss<Boss15>(15);
    ASSERT_NE(boss, nullptr);
    const eng::Vec3 stands = boss->Tra().Position();
    PlaceHero(stands.x, stands.y - 3.5f);
    RunSeconds(0.9);
    EXPECT_EQ(boss->Tra().Position(), stands);
    RunSeconds(1.1);  // a second of chasing: 0.4 u/s for a frame, then 0.5
    EXPECT_EQ(boss->spin->State().CurrentName(0), "Move");
    EXPECT_NEAR(boss->Tra().Position().y, stands.y - 0.5f, 0.03f);
    EXPECT_NEAR(boss->Tra().Position().x, stands.x, 1e-4f);

    ASSERT_TRUE(RunUntil([&] { return !boss->moveTc; }, 8));  // the catch
    EXPECT_NEAR(T(), 1 + 3.5 / 0.5, 0.1);
    const eng::Vec3 caught = boss->Tra().Position();
    EXPECT_TRUE(Pending("normalAttack"));
    PlaceHero(caught.x + 2, caught.y);
    RunSeconds(0.95);  // the rest
    EXPECT_EQ(boss->Tra().Position(), caught);
    RunSeconds(0.8);  // chasing again: 2 s were counted before the catch
    EXPECT_GT(boss->Tra().Position().x, caught.x + 0.2f);

    // Two 0.1 s apart per 2.5 s of chasing; the rest counts nothing.
    const std::vector<double> shots = ShotTimes();
    ASSERT_EQ(shots.size(), 6u);
    const double expected[] = {3.5, 3.6, 6.0, 6.1, 1 + 3.5 / 0.5 + 1 + 0.5, 1 + 3.5 / 0.5 + 1 + 0.6};
    for (std::size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(shots[i], expected[i], 0.06) << i;

    Kill();
    ExpectDeathSequence(1);
    EXPECT_EQ(ShotTimes().size(), shots.size());
}

TEST_F(Boss15Fight, TeleportsOwedPerBandComeOneAHitAndNoneOnABandLimit) {
    Boss15* boss = EnterBoss<Boss15>(15);
    ASSERT_NE(boss, nullptr);
    const int m = BossHp();
    const int a = int(double(m) * 0.15);
    ASSERT_GT(a, 10);
    // Band k: strictly between m - (k + 1) a and m - k a; each hit sees the HP the one before left.
    struct Step {
        const char* what;
        int hpAfter;
        int teleports;
    };
    const int band3 = m - 3 * a - a / 2;
    const Step steps[] = {
        {"to just above 85 %: no maximum known yet", m - a + 1, 0},
        {"to band 3: sees the top 15 %", band3, 0},
        {"sees band 3: the first of three owed", band3 - 1, 1},
        {"the second", band3 - 2, 1},
        {"the third", band3 - 3, 1},
        {"none more in band 3", band3 - 4, 0},
        {"onto the limit of bands 3 and 4: sees band 3", m - 4 * a, 0},
        {"onto the limit of bands 4 and 5: sees the first limit", m - 5 * a, 0},
        {"sees the second limit", m - 5 * a - 1, 0},
        {"sees band 5", m - 5 * a - 2, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const int before = Teleports();
        HitTo(s.hpAfter);
        ASSERT_EQ(BossHp(), s.hpAfter);
        EXPECT_EQ(Teleports() - before, s.teleports);
    }
    RunSeconds(1.3);  // all four have shown up again and fired
    EXPECT_EQ(boss->Tra().LocalScale(), eng::Vec3(1, 1, 1));
    EXPECT_EQ(ShotTimes().size(), 4u * 6u);
    Kill();
    ExpectDeathSequence(1);
}

TEST_F(Boss15Fight, ATeleportLandsInsideTheArenaAndFiresSixAndAKillDuringOneKeepsTheBossHidden) {
    Boss15* boss = EnterBoss<Boss15>(15);
    ASSERT_NE(boss, nullptr);
    const int m = BossHp();
    const int a = int(double(m) * 0.15);
    HitTo(m - a - a / 2);  // to band 1
    HitTo(BossHp() - 1);   // sees it: a teleport
    EXPECT_EQ(boss->spin->State().CurrentName(0), "Skill1_Disappear");
    EXPECT_TRUE(eng::SceneObject::Find("FX_B015_Flash(Clone)"));
    RunSeconds(0.55);
    EXPECT_EQ(boss->Tra().LocalScale(), eng::Vec3(0, 0, 0));
    RunSeconds(0.1);
    EXPECT_EQ(boss->spin->State().CurrentName(0), "Skill1_Show");
    EXPECT_EQ(boss->Tra().LocalScale(), eng::Vec3(1, 1, 1));
    const eng::Vec3 p = boss->Tra().Position();
    const eng::Vec2 low = UIManager::Instance->Limit1, high = UIManager::Instance->Limit2;
    EXPECT_TRUE(p.x >= low.x + 0.3f && p.x <= high.x - 0.3f && p.y >= low.y + 0.3f && p.y <= high.y - 0.3f)
        << p.x << "," << p.y;
    RunSeconds(0.7);
    const std::size_t burst = ShotTimes().size();
    EXPECT_EQ(burst, 6u);
    EXPECT_EQ(boss->spin->State().CurrentName(0), "Move");

    HitTo(m - 2 * a - a / 2);  // to band 2
    HitTo(BossHp() - 1);       // sees it: the second teleport
    RunSeconds(0.55);
    ASSERT_EQ(boss->Tra().LocalScale(), eng::Vec3(0, 0, 0));
    const eng::Vec3 hidden = boss->Tra().Position();
    Kill();
    RunSeconds(0.6);
    EXPECT_EQ(boss->Tra().LocalScale(), eng::Vec3(0, 0, 0));
    EXPECT_EQ(boss->Tra().Position(), hidden);
    ExpectDeathSequence(1);
    EXPECT_EQ(ShotTimes().size(), burst);
}

TEST_F(Boss15Fight, AtTenPercentItCannotBeHurtForThreeSecondsOnce) {
    Boss15* boss = EnterBoss<Boss15>(15);
    ASSERT_NE(boss, nullptr);
    const int m = BossHp();
    HitTo(m / 10);  // the first report knows no maximum yet
    ASSERT_TRUE(boss->Fx);
    EXPECT_FALSE(boss->Fx->ActiveSelf());
    HitTo(m / 10 - 1);  // sees 10 %
    EXPECT_TRUE(BossInvincible());
    EXPECT_TRUE(boss->Fx->ActiveSelf());
    const int guarded = BossHp();
    for (int i = 0; i < 3; ++i) HitFor(5);
    EXPECT_EQ(BossHp(), guarded);  // the hit test skips it
    RunSeconds(3);
    EXPECT_FALSE(BossInvincible());
    EXPECT_FALSE(boss->Fx->ActiveSelf());
    HitTo(guarded - 1);
    HitTo(guarded - 2);
    EXPECT_FALSE(BossInvincible());  // once
    EXPECT_EQ(BossHp(), guarded - 2);
    Kill();
    ExpectDeathSequence(1);
}

}  // namespace
