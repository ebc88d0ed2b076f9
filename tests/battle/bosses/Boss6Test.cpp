// Boss 6 in the boss fight: its eight stones, the cycle of charge, shield
// and power wave (the shield holding spends a stone, the strikes keep off
// the safe stone), the shield broken by thirty gated hits without HP loss,
// a charge into a stone, the hero's depth by the stones, and its death in
// the middle of a wave clearing the stones, the marker and the depth.
#include "BossFightFixture.h"

#include "battle/bosses/Boss6.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

class Boss6Test : public bossfight::BossFightFixture {
protected:
    void SetUp() override {
        BossFightFixture::SetUp();
        GlabolData::OverrideZ = 0;
    }
    void TearDown() override {
        GlabolData::OverrideZ = 0;
        BossFightFixture::TearDown();
    }
    bool RunUntilAnim(const char* name, double seconds) {
        return RunUntil([&] { return CurrentAnim() == name; }, seconds);
    }
    // Track 0's animations from `from` on, a repeat of the same name counted once.
    std::vector<std::string> AnimsFrom(double from) const {
        std::vector<std::string> out;
        for (const auto& a : anims)
            if (a.track == 0 && a.t >= from && (out.empty() || out.back() != a.name)) out.push_back(a.name);
        return out;
    }
    double FirstAnimAt(const char* name, double from = 0) const {
        for (const auto& a : anims)
            if (a.track == 0 && a.t >= from && a.name == name) return a.t;
        return -1;
    }
    static bool HasEntityAt(eng::Vec3 p) {
        bool found = false;
        eng::World::Default().Manager().ForEach<eng::Translation>([&](eng::Translation& t) {
            found = found || glm::length(t.value - p) < 1e-4f;
        });
        return found;
    }
};

TEST_F(Boss6Test, ChargeShieldAndPowerWaveInTurnAmongEightStones) {
    Boss6* boss = EnterBoss<Boss6>(6);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->Owner().Tag(), "BOSS");
    const eng::Vec3 at = boss->Tra().Position();
    ASSERT_EQ(boss->stoneList.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        const eng::Vec3 p = boss->stoneList[i]->GetTransform().Position();
        EXPECT_NEAR(glm::length(eng::Vec2(p - at) - eng::Vec2(boss->stonePos[i])), 0, 1e-4) << i;
        EXPECT_TRUE(HasEntityAt({p.x, p.y, 2})) << "no stone entity under stone " << i;
    }
    EXPECT_NEAR(boss->stoneList[6]->GetTransform().Position().x - at.x, -0.75f, 1e-4);
    const int hp = BossData().Hp;

    // The charge, a second after the first "Attack": it reaches the hero and strikes at four times the damage.
    ASSERT_TRUE(RunUntilAnim("Skill1_Hit", 3));
    EXPECT_NEAR(FirstAnimAt("Skill1_Ready"), 2, 0.05);
    const eng::Vec3 hero = HeroManager::Instance->POS();
    RunSeconds(1.0 / 60);
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0].boss, 6);
    EXPECT_EQ(bullets[0].tag.Damage, boss->dmg * 4);
    EXPECT_NEAR(glm::length(eng::Vec2(bullets[0].at - hero)), 0, 1e-4);
    EXPECT_GE(boss->spd, 2.0f);

    // The shield: thirty points on a label that reads the right way whichever way the boss faces.
    ASSERT_TRUE(RunUntilAnim("Skill2", 2));
    EXPECT_TRUE(BossData().isShielding);
    ASSERT_TRUE(boss->text);
    EXPECT_TRUE(boss->text->Owner().ActiveInHierarchy());
    EXPECT_EQ(boss->text->Text(), "30");
    EXPECT_LT(boss->Tra().LocalScale().x, 0) << "straight above the hero it faces left";
    EXPECT_GT(boss->text->GetTransform().LossyScale().x, 0);
    // Unbroken, it holds through "Skill2" and then spends a stone.
    ASSERT_TRUE(RunUntilAnim("Skill3", 9));
    EXPECT_FALSE(BossData().isShielding);
    EXPECT_FALSE(boss->text->Owner().ActiveSelf());
    EXPECT_EQ(boss->stoneList.size(), 7u);

    // The power wave: the first safe stone's marker over a stone, and no strike within 1 of it.
    const double wave = T();
    ASSERT_TRUE(boss->safeShieldGO);
    const eng::Vec3 marker = boss->safeShieldGO->GetTransform().Position();
    EXPECT_FLOAT_EQ(marker.z, 1);
    const bool overAStone = std::any_of(boss->stoneList.begin(), boss->stoneList.end(), [&](const auto& s) {
        const eng::Vec3 p = s->GetTransform().Position();
        return glm::length(eng::Vec2(p.x, p.y + 0.5f) - eng::Vec2(marker)) < 1e-4f;
    });
    EXPECT_TRUE(overAStone);
    ASSERT_TRUE(RunUntilAnim("Skill1_Ready", 3));
    RunSeconds(1.2);
    const auto strikes = ShotsBetween(wave, wave + 2.2);
    EXPECT_GE(strikes.size(), 10u);  // one every 0.06 s from 0.25 s, each 1 s after its warning
    for (const auto& s : strikes) {
        EXPECT_EQ(s.tag.Damage, boss->dmg * 4);
        EXPECT_GE(s.t - wave, 1.25 - 0.02);
        EXPECT_GE(glm::length(eng::Vec2(s.at) - eng::Vec2(marker)), 1.0f);
    }
    EXPECT_FALSE(Pending("insSkill3Weapon"));
    const std::vector<std::string> cycle{"Idle", "Skill1_Ready", "Skill1_Moving", "Skill1_Hit", "Idle",
                                         "Skill2", "Idle",         "Skill3",        "Idle",       "Skill1_Ready"};
    auto seen = AnimsFrom(0);
    seen.resize(std::min(seen.size(), cycle.size()));
    EXPECT_EQ(seen, cycle);
    EXPECT_EQ(BossData().Hp, hp);
}

TEST_F(Boss6Test, ThirtyGatedHitsBreakTheShieldWithoutHpLossAndSpendNoStone) {
    Boss6* boss = EnterBoss<Boss6>(6);
    ASSERT_TRUE(boss);
    ASSERT_TRUE(RunUntil([&] { return BossData().isShielding; }, 6));
    const int hp = BossData().Hp;
    const double raised = T();
    // A hit every frame: only one in each 0.1 s counts.
    int frames = 0;
    while (BossData().isShielding && frames < 600) {
        HitFor(500);
        ++frames;
    }
    EXPECT_FALSE(BossData().isShielding);
    EXPECT_EQ(boss->shieldCurHp, 0);
    EXPECT_GE(frames, 29 * 6);
    EXPECT_LT(T() - raised, 6) << "broken within \"Skill2\"";
    EXPECT_EQ(BossData().Hp, hp);
    EXPECT_EQ(CurrentAnim(), "Vertigo");
    ASSERT_TRUE(boss->dizzleParticle);
    EXPECT_TRUE(boss->dizzleParticle->ActiveSelf());
    EXPECT_FALSE(boss->text->Owner().ActiveSelf());
    // Stunned 5 s; "Skill2" never ends the shield's way, so the power wave comes next with every stone.
    const double broken = T();
    ASSERT_TRUE(RunUntilAnim("Skill3", 7));
    EXPECT_NEAR(T() - broken, 6, 0.05);
    EXPECT_EQ(boss->stoneList.size(), 8u);
    EXPECT_EQ(boss->attackTimes, 3);
}

TEST_F(Boss6Test, AChargeIntoAStoneBreaksItAndStunsTheBossForThreeSeconds) {
    Boss6* boss = EnterBoss<Boss6>(6);
    ASSERT_TRUE(boss);
    const eng::Vec3 at = boss->Tra().Position();
    // Beyond the stone at (1, 0.5) from the boss: the charge runs over it.
    PlaceHero(at.x + 2, at.y + 1.2f);
    eng::Ref<eng::SceneObject> stone = boss->stoneList[2];
    ASSERT_TRUE(RunUntilAnim("Vertigo", 4));
    EXPECT_FALSE(stone);
    EXPECT_EQ(boss->stoneList.size(), 7u);
    EXPECT_TRUE(bullets.empty()) << "stunned short of the hero";
    EXPECT_TRUE(boss->dizzleParticle->ActiveSelf());
    EXPECT_NE(boss->Tra().Position().z, 0) << "by a stone the boss stands behind or before it";
    const double stunned = T();
    ASSERT_TRUE(RunUntilAnim("Skill2", 5));
    EXPECT_NEAR(T() - stunned, 4, 0.05);  // "Attack" 3 s later, the shield 1 s after
    EXPECT_FALSE(boss->dizzleParticle->ActiveSelf());
}

TEST_F(Boss6Test, KilledMidWaveItTakesItsStonesTheMarkerAndTheHerosDepth) {
    Boss6* boss = EnterBoss<Boss6>(6);
    ASSERT_TRUE(boss);
    const eng::Vec3 at = boss->Tra().Position();
    // Near a stone the hero is put behind it when above it, else before it.
    const struct {
        eng::Vec2 offset;  // from the stone at (-1, 0.5) from the boss
        float z;
    } depths[] = {{{0, -1}, -3}, {{0, 1}, 3}, {{0, 0.4f}, -3}, {{0.3f, 0.6f}, 3}};
    for (const auto& d : depths) {
        PlaceHero(at.x - 1 + d.offset.x, at.y + 0.5f + d.offset.y);
        RunSeconds(1.0 / 60);
        EXPECT_FLOAT_EQ(GlabolData::OverrideZ, d.z) << d.offset.x << "," << d.offset.y;
    }
    ASSERT_TRUE(RunUntilAnim("Skill3", 20));
    RunSeconds(0.5);  // strikes warned of
    ASSERT_TRUE(boss->safeShieldGO);
    eng::Ref<eng::SceneObject> marker = boss->safeShieldGO;
    eng::Ref<eng::SceneObject> wave = &boss->skill3Particle->Owner();
    std::vector<eng::Ref<eng::SceneObject>> stones = boss->stoneList;
    GlabolData::OverrideZ = 3;
    Kill();
    EXPECT_FLOAT_EQ(GlabolData::OverrideZ, 0);
    EXPECT_FALSE(Pending("insSkill3Weapon"));
    EXPECT_FALSE(Pending("clearSafeStone"));
    RunSeconds(1.0 / 60);
    EXPECT_FALSE(marker);
    EXPECT_FALSE(wave);
    for (const auto& s : stones) EXPECT_FALSE(s);
    // The warned strikes still land within the second; none after.
    const double killed = T();
    PlaceHeroAwayFromBoss();
    ExpectDeathSequence(1);
    EXPECT_TRUE(ShotsBetween(killed + 1.05, T() + 1).empty());
    EXPECT_FLOAT_EQ(GlabolData::OverrideZ, 0);
}

TEST_F(Boss6Test, AnArenaWithNoRoomBesideTheSafeStoneSkipsEachStrike) {
    Boss6* boss = EnterBoss<Boss6>(6);
    ASSERT_TRUE(boss);
    ASSERT_TRUE(RunUntilAnim("Skill3", 20));
    ASSERT_TRUE(boss->safeShieldGO);
    // No arena of the game is this small: the corners are narrowed round the marker by hand.
    const eng::Vec3 m = boss->safeShieldGO->GetTransform().Position();
    UIManager::Instance->Limit1 = {m.x - 0.3f, m.y - 0.3f};
    UIManager::Instance->Limit2 = {m.x + 0.3f, m.y + 0.3f};
    const double wave = T();
    RunSeconds(0.5);
    EXPECT_TRUE(Pending("insSkill3Weapon"));
    ASSERT_TRUE(RunUntilAnim("Skill1_Ready", 3));
    RunSeconds(0.2);
    EXPECT_TRUE(ShotsBetween(wave, wave + 2.1).empty());
}

}  // namespace
