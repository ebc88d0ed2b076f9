// Boss 14 in the boss fight: three aimed rushes laying eggs, the eggs blown
// in the order laid, the two fans and the next rush; a kill during the aim;
// an aim whose hero steps onto the boss, and a kill in the middle of a rush.
#include "BossFightFixture.h"

#include "battle/bosses/Boss14.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace {

class Boss14Fight : public bossfight::BossFightFixture {
protected:
    // Times at which `name` was set on track 0.
    std::vector<double> Starts(const char* name) const {
        std::vector<double> out;
        for (const auto& a : anims)
            if (a.track == 0 && a.name == name) out.push_back(a.t);
        return out;
    }
    static bool EggsLeft() { return eng::SceneObject::Find("FX_B014_X_1(Clone)") != nullptr; }
};

TEST_F(Boss14Fight, ThreeRushesThenTheEggsBlowInTheOrderLaidThenTwoFansAndTheNextRush) {
    Boss14* boss = EnterBoss<Boss14>(14);
    ASSERT_NE(boss, nullptr);
    const eng::Vec3 hero = HeroManager::Instance->POS();
    const eng::Vec3 stands = boss->Tra().Position();
    const eng::Vec2 low = UIManager::Instance->Limit1, high = UIManager::Instance->Limit2;

    // Each rush ends past the hero's point, within 0.8 of the side beyond it.
    std::vector<eng::Vec3> ends;
    std::vector<double> endTimes;
    std::vector<eng::Vec3> eggs;  // where each was laid
    for (int rush = 0; rush < 3; ++rush) {
        SCOPED_TRACE(rush);
        ASSERT_TRUE(RunUntil([&] { return boss->spin->State().CurrentName(0) == "Rush"; }, 5));
        ASSERT_TRUE(RunUntil(
            [&] {
                for (std::size_t i = eggs.size(); i < boss->allEggs.size(); ++i)
                    if (const auto& e = boss->allEggs[i]) eggs.push_back(e->GetTransform().Position());
                return boss->spin->State().CurrentName(0) != "Rush";
            },
            5));
        ends.push_back(boss->Tra().Position());
        endTimes.push_back(T());
    }
    const double thirdEnds = T();
    EXPECT_LT(ends[0].y, low.y + 0.8f);  // down through the hero
    EXPECT_GT(ends[0].y, low.y + 0.8f - 0.1f);
    EXPECT_GT(ends[1].y, high.y - 0.8f);  // back up through it
    EXPECT_LT(ends[1].y, high.y - 0.8f + 0.1f);
    EXPECT_LT(ends[2].y, low.y + 0.8f);
    for (const eng::Vec3& e : ends) EXPECT_NEAR(e.x, hero.x, 1e-3f);
    const std::vector<double> aims = Starts("Rush_Ready"), rushes = Starts("Rush");
    ASSERT_EQ(aims.size(), 3u);
    ASSERT_EQ(rushes.size(), 3u);
    EXPECT_NEAR(aims[0], 2, 0.05);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(rushes[i] - aims[i], 2, 0.05);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR(aims[i + 1] - endTimes[i], 0.5, 0.05);
    EXPECT_NEAR(std::abs(ends[0].y - stands.y) / (endTimes[0] - rushes[0]), 5, 0.3);
    ASSERT_GT(eggs.size(), 30u);
    EXPECT_TRUE(std::none_of(bullets.begin(), bullets.end(), [](const auto& s) { return s.boss == 14; }));

    RunSeconds(5.2);  // the chain, the fans at 1 s and 2 s, rest, and the aim 2 s later
    std::vector<bossfight::Shot> strikes, fans;
    for (const auto& s : ShotsBetween(thirdEnds - 0.1, T())) (s.boss == 14 ? fans : strikes).push_back(s);
    ASSERT_EQ(strikes.size(), eggs.size());
    for (std::size_t i = 0; i < strikes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(glm::length(eng::Vec2(strikes[i].at - eggs[i])), 0.06f);  // a frame's drift at most
        EXPECT_NEAR(strikes[i].t - strikes[0].t, 0.05 * double(i), 0.02);
    }
    EXPECT_NEAR(strikes[0].t - thirdEnds, 0, 0.02);
    ASSERT_EQ(fans.size(), 6u);
    for (int f = 0; f < 2; ++f) {
        std::vector<int> offsets;
        for (int i = 0; i < 3; ++i) {
            const auto& s = fans[std::size_t(3 * f + i)];
            EXPECT_NEAR(s.t - thirdEnds, 1 + f, 0.05);
            offsets.push_back(s.tag.offset);
        }
        std::sort(offsets.begin(), offsets.end());
        EXPECT_EQ(offsets, (std::vector<int>{-1, 0, 1}));
    }
    const std::vector<double> shoots = Starts("Shoot");
    ASSERT_FALSE(shoots.empty());
    EXPECT_NEAR(shoots.front() - thirdEnds, 1, 0.05);
    EXPECT_TRUE(boss->allEggs.empty());
    EXPECT_FALSE(EggsLeft());
    const std::vector<double> idles = Starts("Idle");
    ASSERT_FALSE(idles.empty());
    EXPECT_NEAR(idles.back() - thirdEnds, 3, 0.05);
    ASSERT_EQ(Starts("Rush_Ready").size(), 4u);
    EXPECT_NEAR(Starts("Rush_Ready").back() - thirdEnds, 5, 0.05);

    Kill();
    EXPECT_FALSE(eng::SceneObject::Find("RedLine"));
    ExpectDeathSequence(1);
    EXPECT_EQ(Starts("Rush").size(), 3u);  // the fourth aim never rushed
}

TEST_F(Boss14Fight, AKillDuringTheAimGivesNoRushAndNoEgg) {
    Boss14* boss = EnterBoss<Boss14>(14);
    ASSERT_NE(boss, nullptr);
    const eng::Vec3 stands = boss->Tra().Position();
    RunSeconds(3);
    ASSERT_EQ(boss->spin->State().CurrentName(0), "Rush_Ready");
    Kill();
    EXPECT_FALSE(eng::SceneObject::Find("RedLine"));
    RunSeconds(1.2);  // past the aim's end
    EXPECT_EQ(boss->Tra().Position(), stands);
    ExpectDeathSequence(1);
    EXPECT_TRUE(Starts("Rush").empty());
    EXPECT_FALSE(EggsLeft());
    EXPECT_TRUE(bullets.empty());
}

TEST_F(Boss14Fight, AHeroSteppingOntoTheBossKeepsTheAimAndAKillMidRushTakesTheEggsUnblown) {
    Boss14* boss = EnterBoss<Boss14>(14);
    ASSERT_NE(boss, nullptr);
    const eng::Vec3 stands = boss->Tra().Position();
    RunSeconds(3);  // aiming down at the hero
    PlaceHero(stands.x, stands.y);
    RunSeconds(1.2);  // the aim's last second: no direction to the hero
    ASSERT_EQ(boss->spin->State().CurrentName(0), "Rush");
    EXPECT_NEAR(boss->direction.x, 0, 1e-5f);
    EXPECT_NEAR(boss->direction.y, -1, 1e-5f);
    RunSeconds(0.3);
    EXPECT_NEAR(boss->Tra().Position().x, stands.x, 1e-4f);
    EXPECT_LT(boss->Tra().Position().y, stands.y - 1);
    ASSERT_GE(boss->allEggs.size(), 3u);
    Kill();
    EXPECT_FALSE(EggsLeft());
    const eng::Vec3 stopped = boss->Tra().Position();
    RunSeconds(0.5);
    EXPECT_EQ(boss->Tra().Position(), stopped);
    ExpectDeathSequence(1);
    EXPECT_FALSE(EggsLeft());
    EXPECT_TRUE(bullets.empty());  // no egg blew
}

}  // namespace
