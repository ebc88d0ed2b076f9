// Boss 17 in the boss fight: a telegraphed rush into a corner (two rings in
// one update) whose hero steps onto the boss mid-aim, the bounces with their
// rings, the stun and skill 2 up and down; a rush ending at a corner stuns
// once; the 5 % band rings on the previous report's HP, and a death during
// the telegraph.
#include "BossFightFixture.h"

#include "battle/bosses/Boss17.h"
#include "battle/heroes/FxAutoDestroy.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace {

constexpr float kSide = 1.2f;  // how far inside the arena the boss bounces

class Boss17Fight : public bossfight::BossFightFixture {
protected:
    std::vector<bossfight::Shot> Rings() const {
        std::vector<bossfight::Shot> out;
        for (const auto& s : bullets)
            if (s.boss == 17) out.push_back(s);
        return out;
    }
    static int Stuns() {
        int n = 0;
        for (FxAutoDestroy* fx : eng::SceneObject::FindAll<FxAutoDestroy>())
            n += fx->Owner().Name() == "FX_B017_Stun(Clone)";
        return n;
    }
    // The upper right corner of where the boss bounces.
    static eng::Vec2 Corner() {
        const eng::Vec2 high = UIManager::Instance->Limit2;
        return {high.x - kSide, high.y - kSide};
    }
};

TEST_F(Boss17Fight, RushesIntoACornerForTwoRingsBouncesStunsAndRunsSkillTwoUpAndDown) {
    Boss17* boss = EnterBoss<Boss17>(17);
    ASSERT_NE(boss, nullptr);
    const eng::Vec3 stands = boss->Tra().Position();
    const eng::Vec2 low = UIManager::Instance->Limit1, high = UIManager::Instance->Limit2;
    // The hero a unit from the boss on the line to the corner.
    const eng::Vec2 d = glm::normalize(Corner() - eng::Vec2(stands));
    PlaceHero(stands.x + d.x, stands.y + d.y);
    RunSeconds(1.05);
    EXPECT_EQ(CurrentAnim(), "Idle");
    ASSERT_TRUE(boss->spriteRenderer);
    eng::SceneObject& line = boss->spriteRenderer->Owner();
    EXPECT_EQ(line.Parent(), nullptr);  // left behind by the boss's turns
    RunSeconds(0.95);  // half grown: longer and thinner
    EXPECT_NEAR(boss->spriteRenderer->DrawnSize().x, (0.64f + 0.25f) / 2, 0.02f);
    EXPECT_NEAR(boss->spriteRenderer->DrawnSize().y, 2, 0.05f);
    EXPECT_NEAR(std::remainder(line.GetTransform().EulerZ() + std::fabs(std::atan2(d.x, d.y)) * 57.29578f, 360.0f), 0,
                0.1f);
    EXPECT_EQ(boss->Tra().LocalScale(), eng::Vec3(-1, 1, 1));  // the hero to its right
    PlaceHero(stands.x, stands.y);  // onto the boss: no direction, the last one stays
    ASSERT_TRUE(RunUntil([&] { return boss->Tra().Position() != stands; }, 1.5));
    const double rush = T();
    EXPECT_NEAR(rush, 3, 0.05);
    EXPECT_EQ(line.Parent(), &boss->Owner());
    EXPECT_EQ(boss->spriteRenderer->DrawnSize(), eng::Vec2(0.64f, 0.001f));
    EXPECT_NEAR(boss->direction.x, d.x, 1e-4f);
    EXPECT_NEAR(boss->direction.y, d.y, 1e-4f);

    // The corner: a side and the top in one update, two rings 0.2 s later.
    ASSERT_TRUE(RunUntil([&] { return !Rings().empty(); }, 2));
    const std::vector<bossfight::Shot> first = ShotsBetween(T() - 1e-3, T() + 1e-3);
    ASSERT_EQ(first.size(), 16u);
    EXPECT_NEAR(T() - rush, glm::length(Corner() - eng::Vec2(stands)) / 5 + 0.2, 0.05);
    const float angles[8] = {45, 135, 225, 315, 0, 90, 180, 270};
    for (std::size_t i = 0; i < first.size(); ++i) {
        const float r = glm::radians(angles[i % 8]);
        EXPECT_NEAR(first[i].tag.direction.x, -std::sin(r), 1e-4f) << i;
        EXPECT_NEAR(first[i].tag.direction.y, std::cos(r), 1e-4f) << i;
    }

    // Rings at each bounce of the first 6 s, then the stun at the next one.
    ASSERT_TRUE(RunUntil([&] { return CurrentAnim() == "Stuned"; }, 8));
    const double stun = T();
    EXPECT_GT(stun - rush, 6);
    for (const auto& s : Rings()) EXPECT_LT(s.t, rush + 6 + 0.2 + 0.05);
    EXPECT_EQ(Rings().size() % 8, 0u);
    EXPECT_GT(Rings().size(), 16u);
    EXPECT_EQ(Stuns(), 1);
    const eng::Vec3 stunnedAt = boss->Tra().Position();
    const eng::SceneObject* fx = eng::SceneObject::Find("FX_B017_Stun(Clone)");
    ASSERT_NE(fx, nullptr);
    EXPECT_LT(glm::length(fx->GetTransform().Position() - (stunnedAt - eng::Vec3(0, 0.5f, 0))), 1e-4f);
    EXPECT_TRUE(stunnedAt.x >= low.x + kSide - 1e-4f && stunnedAt.x <= high.x - kSide + 1e-4f);
    EXPECT_TRUE(Pending("Skill2"));
    RunSeconds(0.5);
    EXPECT_TRUE(ShotsBetween(stun - 1e-3, T()).empty());  // the stun's bounce fires nothing
    EXPECT_EQ(boss->Tra().Position(), stunnedAt);

    // Skill 2, 2 s after the stun: a line straight up, then up and down at 10 u/s.
    RunSeconds(1.6);
    EXPECT_EQ(CurrentAnim(), "Idle");
    RunSeconds(1);
    EXPECT_EQ(boss->direction, eng::Vec3(0, 1, 0));
    EXPECT_NEAR(std::remainder(line.GetTransform().EulerZ(), 360.0f), 0, 1e-4f);
    const std::size_t ringsBefore = Rings().size();
    ASSERT_TRUE(RunUntil([&] { return CurrentAnim() == "Stuned"; }, 9));
    EXPECT_NEAR(boss->Tra().Position().x, stunnedAt.x, 1e-4f);  // the sides are not tested
    EXPECT_GT(Rings().size(), ringsBefore + 8 * 8);  // a bounce every 0.56 s
    EXPECT_TRUE(Pending("Skill1"));
    EXPECT_FALSE(Pending("Skill2"));

    Kill();
    ExpectDeathSequence(1);
}

TEST_F(Boss17Fight, ARushEndingAtACornerStunsOnceAndStartsOneNextSkill) {
    Boss17* boss = EnterBoss<Boss17>(17);
    ASSERT_NE(boss, nullptr);
    // Two sides in one update take an exact diagonal: this rush is started by
    // hand on one, its own cycle held, with no time for rings.
    boss->CancelAllCalls();
    const eng::Vec2 corner = Corner();
    boss->Tra().SetPosition({corner.x - 0.5f, corner.y - 0.5f, 0});
    boss->direction = {1, 1, 0};
    boss->rushSkill(0, 1, 5);
    RunSeconds(0.5);
    EXPECT_EQ(CurrentAnim(), "Stuned");
    EXPECT_EQ(Stuns(), 1);
    EXPECT_NEAR(boss->Tra().Position().x, corner.x, 1e-4f);  // the right side ended it
    EXPECT_TRUE(Pending("Skill2"));
    EXPECT_FALSE(Pending("Skill1"));
    RunSeconds(2);
    EXPECT_EQ(CurrentAnim(), "Idle");  // skill 2's telegraph, once
    EXPECT_FALSE(Pending("Skill2"));
    EXPECT_TRUE(Rings().empty());
    Kill();
    ExpectDeathSequence(1);
}

TEST_F(Boss17Fight, EachFivePercentBandRingsOnceOnTheFirstHitFoundInItAndADeathDuringTheTelegraphHidesTheLine) {
    Boss17* boss = EnterBoss<Boss17>(17);
    ASSERT_NE(boss, nullptr);
    const eng::Vec3 stands = boss->Tra().Position();
    const int m = BossHp();
    const int a = int(double(m) * 0.05);
    ASSERT_GT(a, 10);
    // Band i: strictly between m - (i + 1) a and m - i a; each hit sees the HP the one before left.
    struct Step {
        const char* what;
        int hpAfter;
        bool ring;
    };
    const int band9 = m - 9 * a - a / 2;  // about 52 %
    const Step steps[] = {
        {"a first hit: no maximum known yet", m - 1, false},
        {"to band 9: sees the top 5 %", band9, false},
        {"sees band 9", band9 - 1, true},
        {"band 9 has rung", band9 - 2, false},
        {"onto the limit of bands 9 and 10: sees band 9", m - 10 * a, false},
        {"onto the limit of bands 10 and 11: sees the first limit", m - 11 * a, false},
        {"sees the second limit", m - 11 * a - 1, false},
        {"sees band 11: band 10 was jumped over", m - 11 * a - 2, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const std::size_t before = Rings().size();
        HitTo(s.hpAfter);
        ASSERT_EQ(BossHp(), s.hpAfter);
        RunSeconds(0.25);
        EXPECT_EQ(Rings().size() - before, s.ring ? 8u : 0u);
    }
    EXPECT_EQ(boss->useIndex, (std::vector<int>{9, 11}));

    // Still in the telegraph: the death puts the line back, hidden, and nothing rushes.
    ASSERT_LT(T(), 2.9);
    ASSERT_TRUE(boss->spriteRenderer);
    EXPECT_GT(boss->spriteRenderer->DrawnSize().y, 1);
    const std::size_t rings = Rings().size();
    Kill();
    EXPECT_EQ(boss->spriteRenderer->DrawnSize(), eng::Vec2(0.64f, 0.001f));
    EXPECT_EQ(boss->spriteRenderer->Owner().Parent(), &boss->Owner());
    RunSeconds(1.2);  // past the telegraph's end
    EXPECT_EQ(boss->Tra().Position(), stands);
    ExpectDeathSequence(1);
    EXPECT_EQ(Rings().size(), rings);
}

}  // namespace
