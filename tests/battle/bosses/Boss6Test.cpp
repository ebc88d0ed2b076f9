// Boss 6: its eight stones and the depth rule near them, the shield broken
// by thirty gated hits without HP loss, the power wave never striking by
// the safe stone (and giving up a strike where the arena leaves no room),
// the charge, and what its death clears.
#include "BossPatternFixture.h"

#include "battle/bosses/Boss6.h"
#include "engine/render/WorldText.h"

#include <glm/geometric.hpp>

namespace {

class Boss6Test : public BossPatternFixture {
protected:
    Boss6Test() {
        spawner_->stoneEntity = Template(eng::Translation{});
        GlabolData::OverrideZ = 0;
    }
    ~Boss6Test() override { GlabolData::OverrideZ = 0; }
    Boss6* Make(bool cycle = false) {
        PlaceHero({0, 4, 0});
        Boss6* boss = Spawn<Boss6>(6, {0, 2, 0});
        if (boss && !cycle) boss->CancelCalls("Attack");
        return boss;
    }
    BossComponent Component() { return M().Get<BossComponent>(bossEntity_); }
    std::vector<eng::Vec3> BulletPlaces() {
        std::vector<eng::Vec3> out;
        for (eng::Entity e : M().MakeQuery(eng::QueryDesc().All<BossBulletTag>()).Entities())
            out.push_back(M().Get<eng::Translation>(e).value);
        return out;
    }
};

TEST_F(Boss6Test, EightStonesAndTheHerosDepthNearThem) {
    Boss6* boss = Make();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->Owner().Tag(), "BOSS");
    ASSERT_EQ(boss->stoneList.size(), 8u);
    EXPECT_NEAR(boss->stoneList[6]->GetTransform().Position().x, -0.75f, 1e-4);
    EXPECT_NEAR(boss->stoneList[6]->GetTransform().Position().y, -3, 1e-4);
    int stones = 0;
    for (eng::Entity e : M().MakeQuery(eng::QueryDesc().All<eng::Translation>()).Entities())
        if (M().Get<eng::Translation>(e).value.z == 2) ++stones;
    EXPECT_EQ(stones, 8);
    EXPECT_FLOAT_EQ(GlabolData::OverrideZ, 0);
    PlaceHero({-1, 1.5f, 0});  // 1 below the stone at (-1, 2.5): in front of it
    Run(1.0f / 60);
    EXPECT_FLOAT_EQ(GlabolData::OverrideZ, -3);
    PlaceHero({-2.5f, 1.2f, 0});  // above the stone at (-2.5, 0.5)
    Run(1.0f / 60);
    EXPECT_FLOAT_EQ(GlabolData::OverrideZ, 3);
    boss->Dead();
    EXPECT_FLOAT_EQ(GlabolData::OverrideZ, 0);
    Run(0.05f);
    EXPECT_TRUE(boss->stoneList.empty());
}

TEST_F(Boss6Test, ThirtyGatedHitsBreakTheShieldWithoutSpendingAStone) {
    Boss6* boss = Make();
    ASSERT_TRUE(boss);
    boss->skillEarth();
    EXPECT_TRUE(Component().isShielding);
    ASSERT_TRUE(boss->text);
    EXPECT_TRUE(boss->text->Owner().ActiveSelf());
    EXPECT_GT(boss->text->GetTransform().LocalScale().x, 0);
    int frames = 0;
    while (Component().isShielding && frames < 600) {
        boss->HitShield();  // every frame: only one a 0.1 s counts
        Run(1.0f / 60);
        ++frames;
    }
    EXPECT_FALSE(Component().isShielding);
    EXPECT_EQ(boss->shieldCurHp, 0);
    EXPECT_GE(frames, 29 * 6);
    EXPECT_EQ(Component().Hp, 1000);
    EXPECT_EQ(Anim(boss), "Vertigo");
    EXPECT_FALSE(boss->text->Owner().ActiveSelf());
    Run(6.5f);
    EXPECT_EQ(boss->stoneList.size(), 8u);  // the shield broke: no stone spent
    EXPECT_EQ(boss->attackTimes, 1);
}

TEST_F(Boss6Test, AShieldThatHoldsSpendsAStone) {
    Boss6* boss = Make();
    ASSERT_TRUE(boss);
    boss->Tra().SetLocalScale({-1, 1, 1});
    boss->skillEarth();
    EXPECT_LT(boss->text->GetTransform().LocalScale().x, 0);  // mirrored twice: reads right
    Run(7.0f);
    EXPECT_FALSE(Component().isShielding);
    EXPECT_EQ(boss->stoneList.size(), 7u);
}

TEST_F(Boss6Test, ThePowerWaveNeverStrikesByTheSafeStone) {
    Boss6* boss = Make();
    ASSERT_TRUE(boss);
    boss->skillPowerWave();
    ASSERT_TRUE(boss->safeShieldGO);
    const eng::Vec3 m = boss->safeShieldGO->GetTransform().Position();
    Run(2.0f);
    const auto strikes = BulletPlaces();
    EXPECT_GT(strikes.size(), 5u);
    for (const eng::Vec3& p : strikes) EXPECT_GE(glm::length(eng::Vec2(p.x - m.x, p.y - m.y)), 1.0f);
}

TEST_F(Boss6Test, AnArenaWithNoRoomBesideTheSafeStoneSkipsTheStrike) {
    Boss6* boss = Make();
    ASSERT_TRUE(boss);
    boss->skillPowerWave();
    ASSERT_TRUE(boss->safeShieldGO);
    const eng::Vec3 m = boss->safeShieldGO->GetTransform().Position();
    ui_->Limit1 = {m.x - 0.3f, m.y - 0.3f};
    ui_->Limit2 = {m.x + 0.3f, m.y + 0.3f};
    Run(2.0f);
    EXPECT_TRUE(BulletPlaces().empty());
}

TEST_F(Boss6Test, TheChaseStrikesTheHeroAtFourTimesTheDamage) {
    Boss6* boss = Make();
    ASSERT_TRUE(boss);
    for (auto& s : boss->stoneList) eng::SceneObject::Destroy(s.Get());
    Run(1.0f / 60);
    boss->skill1Rush();
    Run(0.65f);
    EXPECT_EQ(Anim(boss), "Skill1_Moving");
    Run(1.5f);
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_EQ(Bullets()[0].Damage, 40);
    EXPECT_GE(boss->spd, 2.0f);
}

}  // namespace
