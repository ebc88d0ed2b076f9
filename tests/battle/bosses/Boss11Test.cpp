// Boss 11 in the boss fight: its box, skill 1's beams on the hero's x of the
// skill's start, skill 2's two sweeps from the edges after skill 1, and kills
// in the warning and while beams burn that leave no beam behind.
#include "LateBossFight.h"

#include "battle/bosses/Boss11.h"
#include "battle/world/TemplateTag.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace {

class Boss11Fight : public bossfight::LateBossFight {
protected:
    struct Beam {
        LaserTag tag;
        eng::Vec3 at;
        eng::SceneObject* fx;
    };
    static std::vector<Beam> Beams() {
        std::vector<Beam> out;
        eng::EntityManager& m = eng::World::Default().Manager();
        m.ForEach<LaserTag, eng::Translation>([&](eng::Entity e, LaserTag& tag, eng::Translation& t) {
            const auto link = m.GetManaged<TemplateTag>(e);
            out.push_back({tag, t.value, link ? link->template_.Get() : nullptr});
        });
        return out;
    }
    // Runs until the flag of a skill turns on; the time it did, or -1.
    double UntilSkill(const bool& flag, double limit) { return RunUntil([&] { return flag; }, limit - T()) ? T() : -1; }
    eng::Vec2 Middle() const {
        return (UIManager::Instance->Limit1 + UIManager::Instance->Limit2) * 0.5f;
    }
};

TEST_F(Boss11Fight, StandsInItsBoxAndBurnsWhereTheHeroStoodWhenTheSkillBegan) {
    Boss11* boss = EnterBoss<Boss11>(11);
    ASSERT_NE(boss, nullptr);
    const eng::Vec2 l1 = UIManager::Instance->Limit1, l2 = UIManager::Instance->Limit2, mid = Middle();
    const eng::Vec3 at{mid.x, l2.y - 2, 0};
    EXPECT_NEAR(glm::length(boss->Tra().Position() - at), 0, 1e-4f);
    EXPECT_NEAR(glm::length(eng::World::Default().Manager().Get<eng::Translation>(boss->entity).value - at), 0, 1e-4f);
    const BossComponent bc = Body();
    EXPECT_TRUE(bc.IsBoxCollision);
    EXPECT_NEAR(glm::length(bc.Limit1 - eng::Vec2(at.x - 3, at.y + 1.3f)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(bc.Limit2 - eng::Vec2(at.x + 3, at.y + 1.3f)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(bc.Limit3 - eng::Vec2(at.x - 3, at.y - 1.3f)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(bc.Limit4 - eng::Vec2(at.x + 3, at.y - 1.3f)), 0, 1e-4f);
    EXPECT_EQ(bc.maxHp, bc.Hp);  // the rest written back as it was
    EXPECT_GT(bc.maxHp, 0);

    const float hx = mid.x + 1;
    PlaceHero({hx, l1.y + 2});
    EXPECT_NEAR(UntilSkill(boss->isUseSkill1, 2), 1, 0.05);
    EXPECT_EQ(boss->spin->State().CurrentName(0), "Skill");
    ASSERT_EQ(boss->allFxs.size(), 3u);
    std::vector<eng::Ref<eng::SceneObject>> fxs(boss->allFxs.begin(), boss->allFxs.end());
    EXPECT_TRUE(Beams().empty());  // the warning
    PlaceHero({hx + 0.75f, l1.y + 2});  // between two beams, more than 0.4 from each
    RunSeconds(0.8);
    std::vector<Beam> beams = Beams();
    ASSERT_EQ(beams.size(), 3u);
    std::sort(beams.begin(), beams.end(), [](const Beam& a, const Beam& b) { return a.at.x < b.at.x; });
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(beams[std::size_t(k)].at.x, hx - 1.5f + 1.5f * float(k), 1e-4f);
        EXPECT_NEAR(beams[std::size_t(k)].at.y, mid.y, 1e-4f);
        EXPECT_EQ(beams[std::size_t(k)].tag.Spd, 0);
        ASSERT_NE(beams[std::size_t(k)].fx, nullptr);
        EXPECT_NEAR(beams[std::size_t(k)].fx->GetTransform().Position().x, beams[std::size_t(k)].at.x, 1e-4f);
    }
    const int hits = HeroHits();
    RunSeconds(1);
    EXPECT_EQ(HeroHits(), hits);
    PlaceHero({hx + 1.5f, l2.y - 0.5f});  // on a column, far up it
    RunSeconds(0.2);
    EXPECT_GT(HeroHits(), hits);
    EXPECT_EQ(boss->spin->State().CurrentName(0), "Idle");
    // 5 s of burning, then the beams go with their effects.
    RunSeconds(1.8 + 5 + 0.1 - T());
    EXPECT_TRUE(Beams().empty());
    for (const auto& fx : fxs) EXPECT_FALSE(fx);
}

TEST_F(Boss11Fight, SkillTwoSweepsFromTwoEdgesForTenSecondsAfterSkillOneEnds) {
    Boss11* boss = EnterBoss<Boss11>(11);
    ASSERT_NE(boss, nullptr);
    const eng::Vec2 l1 = UIManager::Instance->Limit1, mid = Middle();
    const float hw = std::fabs(l1.x - mid.x), hh = std::fabs(l1.y - mid.y);
    EXPECT_NEAR(UntilSkill(boss->isUseSkill1, 2), 1, 0.05);
    // Skill 2's ticks during skill 1's 10.8 s are lost; the next one comes at 12 s.
    EXPECT_NEAR(UntilSkill(boss->isUseSkill2, 13), 12, 0.05);
    EXPECT_EQ(boss->spin->State().CurrentName(0), "Skill");
    std::vector<Beam> beams = Beams();
    ASSERT_EQ(beams.size(), 2u);
    // The vertical beam first, then the horizontal one turned a quarter.
    const Beam& v = beams[0].tag.Direction.x != 0 ? beams[0] : beams[1];
    const Beam& h = beams[0].tag.Direction.x != 0 ? beams[1] : beams[0];
    ASSERT_NE(v.tag.Direction.x, 0);
    ASSERT_NE(h.tag.Direction.y, 0);
    EXPECT_NEAR(v.tag.Spd, hw + 4, 1e-4f);
    EXPECT_NEAR(h.tag.Spd, hh + 2, 1e-4f);
    EXPECT_NEAR(v.tag.InsPos.x, mid.x - v.tag.Direction.x * hw, 1e-4f);
    EXPECT_NEAR(v.tag.EndPos.x, mid.x + v.tag.Direction.x * 4, 1e-4f);
    EXPECT_NEAR(h.tag.InsPos.y, mid.y - h.tag.Direction.y * hh, 1e-4f);
    EXPECT_NEAR(h.tag.EndPos.y, mid.y + h.tag.Direction.y * 2, 1e-4f);
    ASSERT_TRUE(v.fx && h.fx);
    EXPECT_NEAR(h.fx->GetTransform().EulerZ(), 90, 1e-3f);
    const eng::Ref<eng::SceneObject> vfx(v.fx), hfx(h.fx);
    const eng::Vec3 vDir = v.tag.Direction, hDir = h.tag.Direction;
    const float vFrom = v.tag.InsPos.x, hFrom = h.tag.InsPos.y;

    // Halfway after 5 s, at the ends after 10 s, effects along; 3 s of burn.
    const double start = T();
    for (const double after : {5.0, 10.2}) {
        RunSeconds(start + after - T());
        beams = Beams();
        ASSERT_EQ(beams.size(), 2u) << after;
        const float part = after < 10 ? 0.5f : 1.0f;
        for (const Beam& b : beams) {
            if (b.tag.Direction.x != 0) {
                EXPECT_NEAR(b.at.x, vFrom + vDir.x * (hw + 4) * part, 0.2f) << after;
                ASSERT_TRUE(vfx);
                EXPECT_NEAR(vfx->GetTransform().Position().x, b.at.x, 1e-4f);
            } else {
                EXPECT_NEAR(b.at.y, hFrom + hDir.y * (hh + 2) * part, 0.2f) << after;
                ASSERT_TRUE(hfx);
                EXPECT_NEAR(hfx->GetTransform().Position().y, b.at.y, 1e-4f);
            }
        }
    }
    RunSeconds(start + 13.1 - T());
    EXPECT_TRUE(Beams().empty());
    EXPECT_TRUE(boss->isUseSkill2);
    RunSeconds(start + 15.1 - T());
    EXPECT_FALSE(boss->isUseSkill2);
}

TEST_F(Boss11Fight, AKillInTheWarningMakesNoBeam) {
    Boss11* boss = EnterBoss<Boss11>(11);
    ASSERT_NE(boss, nullptr);
    RunSeconds(1.3);
    ASSERT_TRUE(boss->isUseSkill1);
    std::vector<eng::Ref<eng::SceneObject>> fxs(boss->allFxs.begin(), boss->allFxs.end());
    Kill();
    ExpectDeathSequence(1);
    EXPECT_EQ(lasers, 0);
    for (const auto& fx : fxs) EXPECT_FALSE(fx);
}

TEST_F(Boss11Fight, BurningBeamsEndWithTheirEffectsWhenTheBossDies) {
    Boss11* boss = EnterBoss<Boss11>(11);
    ASSERT_NE(boss, nullptr);
    RunSeconds(2);
    ASSERT_EQ(Beams().size(), 3u);
    const float column = Beams()[0].at.x;
    Kill();
    ExpectDeathSequence(1);
    EXPECT_TRUE(Beams().empty());
    const int hits = HeroHits();
    PlaceHero({column, Middle().y});
    RunSeconds(0.5);
    EXPECT_EQ(HeroHits(), hits);
}

// Never together; skill 1 at most three times in a row, skill 2 at most twice.
TEST_F(Boss11Fight, ASkillIsRefusedWhileTheOtherRunsOrAfterItsRunOfRepeats) {
    Boss11* boss = EnterBoss<Boss11>(11);
    ASSERT_NE(boss, nullptr);
    boss->CancelAllCalls();  // the skills are started by hand here
    const struct {
        int use1, use2;
        bool running1, running2;
        bool starts1, starts2;
    } cases[] = {
        {2, 0, false, false, true, true},  {3, 0, false, false, false, true}, {0, 1, false, false, true, true},
        {0, 2, false, false, true, false}, {0, 0, true, false, false, false}, {0, 0, false, true, false, false},
    };
    for (const auto& c : cases) {
        for (const int skill : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.use1 << " " << c.use2 << " " << c.running1 << c.running2 << " skill " << skill);
            boss->Use1Count = c.use1;
            boss->Use2Count = c.use2;
            boss->isUseSkill1 = c.running1;
            boss->isUseSkill2 = c.running2;
            if (skill == 1) boss->Skill1(); else boss->Skill2();
            const bool started = skill == 1 ? boss->isUseSkill1 && !c.running1 : boss->isUseSkill2 && !c.running2;
            EXPECT_EQ(started, skill == 1 ? c.starts1 : c.starts2);
            if (started) {
                // The run counts for its own skill and clears the other's.
                EXPECT_EQ(skill == 1 ? boss->Use1Count : boss->Use2Count, (skill == 1 ? c.use1 : c.use2) + 1);
                EXPECT_EQ(skill == 1 ? boss->Use2Count : boss->Use1Count, 0);
            }
        }
    }
}

}  // namespace
