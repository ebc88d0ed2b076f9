// Boss 13 in the boss fight: the cycle of punch rush, jump and tornado with
// its rests; no harm to it during the jump, the strikes at the marks, the
// landing on the boss plane with its bar placed over it; the tornado's pull
// that ends with the boss.
#include "LateBossFight.h"

#include "battle/bosses/Boss13.h"
#include "battle/flow/FollowBossBar.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectNode.h"

#include <glm/geometric.hpp>

#include <functional>
#include <vector>

namespace {

class Boss13Fight : public bossfight::LateBossFight {
protected:
    Boss13* Start(int firstSkill) {
        auto* boss = EnterBoss<Boss13>(13);
        if (boss) boss->attackTimes = firstSkill;
        return boss;
    }
    // Frames with a weapon on the boss until `done` holds (false after `limit` s);
    // the HP a probe took in a frame the boss was invincible through goes to `lostInvincible`.
    bool ProbeUntil(const std::function<bool()>& done, double limit) {
        for (const double end = T() + limit; T() < end;) {
            if (done()) return true;
            const bool before = Body().isInvincible;
            const int lost = Probe(BossXY());
            // A boss that comes out within the frame may be hit in it.
            if (before && Body().isInvincible) lostInvincible += lost;
        }
        return done();
    }
    int lostInvincible = 0;
};

TEST_F(Boss13Fight, PunchesJumpsAndSpinsInTurnWithTwoSecondsOfRestAfterEach) {
    Boss13* boss = Start(0);
    ASSERT_NE(boss, nullptr);
    const eng::Vec2 hero = HeroXY();
    RunSeconds(2);
    // 1 u/s toward the hero from 1 s on.
    EXPECT_NEAR(glm::length(BossXY() - hero), 1.5f - 1, 0.05f);
    RunSeconds(33.5 - T());
    const struct {
        double t;
        const char* name;
    } want[] = {{0, "Idle"},     {1, "Punch"},    {7, "Idle"},  {9, "Jump_in"}, {19, "Jump_out"},
                {20, "Idle"},    {22, "Tornado"}, {31, "Idle"}, {33, "Punch"}};
    std::vector<bossfight::Anim> track0;
    for (const auto& a : anims)
        if (a.track == 0) track0.push_back(a);
    ASSERT_EQ(track0.size(), std::size(want));
    for (std::size_t i = 0; i < track0.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(track0[i].name, want[i].name);
        EXPECT_NEAR(track0[i].t, want[i].t, 0.05);
    }
    Kill();
    ExpectDeathSequence(1);
}

TEST_F(Boss13Fight, TheJumpTakesNoDamageStrikesAtTheMarksAndLandsWithItsBarOverIt) {
    Boss13* boss = Start(1);  // the jump comes first
    ASSERT_NE(boss, nullptr);
    const eng::Vec2 h0 = HeroXY();
    const eng::Vec3 takeOff = boss->Tra().Position();
    const eng::Vec2 marks[] = {h0 + eng::Vec2(1, -2), h0 + eng::Vec2(-2, -1)};
    const eng::Vec2 landing = h0 + eng::Vec2(1.5f, -1);
    const eng::Vec2 away = h0 + eng::Vec2(-3, 2.5f);
    while (!Body().isInvincible && T() < 1.5) RunSeconds(1.0 / 60);
    ASSERT_TRUE(Body().isInvincible);
    const double jumpAt = T();
    ASSERT_TRUE(boss->followBar);
    const eng::Ref<eng::SceneObject> bar = boss->followBar;

    // Each strike from below lands 1 s after its mark, where the hero stood at the mark.
    double markedAt[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        PlaceHero(marks[k]);
        ASSERT_TRUE(ProbeUntil([&] { return Pending("realDmg"); }, 5)) << k;
        markedAt[k] = T();
        PlaceHero(away);
        EXPECT_FALSE(bar->ActiveSelf()) << "the bar is hidden underground";
        ASSERT_TRUE(ProbeUntil([&] { return !Pending("realDmg"); }, 1.5)) << k;
    }
    // The landing mark; the hero steps off it before the boss comes out.
    PlaceHero(landing);
    ASSERT_TRUE(ProbeUntil([&] { return Pending("jumpOut") && !Pending("delayOutFinal"); }, 4));
    PlaceHero(away);
    ASSERT_TRUE(ProbeUntil([&] { return !Body().isInvincible; }, 4));
    const double outAt = T();
    EXPECT_EQ(lostInvincible, 0) << "hurt during the jump";

    // Out on the boss plane where the hero was marked, its bar shown over it in the same frame.
    EXPECT_NEAR(glm::length(boss->Tra().Position() - eng::Vec3(landing, 0)), 0, 1e-4f);
    EXPECT_EQ(boss->spin->State().CurrentName(0), "Idle");
    ASSERT_TRUE(bar && bar->ActiveSelf());
    const FollowBossBar* follow = bar->GetComp<FollowBossBar>();
    ASSERT_TRUE(follow && follow->rectTransform);
    const eng::Vec2 over = UIManager::WorldToUGUIPosition(*follow->rectTransform->ParentRect(), *eng::Camera::Main(),
                                                          boss->Tra().Position()) +
                           eng::Vec2(0, 288);
    EXPECT_NEAR(glm::length(follow->rectTransform->AnchoredPosition() - over), 0, 0.5f);

    // Take-off, the two strikes from below (a fifth of a unit under the mark),
    // the landing strike 0.15 s after the jump-out and the last one as it ends.
    const int dmg = boss->dmg;
    const struct {
        double t;
        eng::Vec2 at;
        int damage;
    } want[] = {{jumpAt + 0.8, {takeOff.x, takeOff.y}, dmg * 4},
                {markedAt[0] + 1, marks[0] - eng::Vec2(0, 0.2f), dmg * 4},
                {markedAt[1] + 1, marks[1] - eng::Vec2(0, 0.2f), dmg * 4},
                {outAt - 1 + 0.15, landing, dmg * 4},
                {outAt, landing, dmg}};
    ASSERT_EQ(bullets.size(), std::size(want));
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(bullets[i].t, want[i].t, 0.05);
        EXPECT_NEAR(glm::length(eng::Vec2(bullets[i].at) - want[i].at), 0, 0.08f);
        EXPECT_EQ(bullets[i].tag.Damage, want[i].damage);
    }
    EXPECT_NEAR(outAt - jumpAt, 1 + 10, 0.05);  // "Jump_in", 9 s below, "Jump_out"

    // Hurt again once out, and killed through the hit test.
    EXPECT_EQ(Probe(BossXY()), 1);
    Kill();
    ExpectDeathSequence(1);
}

TEST_F(Boss13Fight, TheTornadoPullsTheHeroUntilTheBossDies) {
    Boss13* boss = Start(2);
    ASSERT_NE(boss, nullptr);
    PlaceHero(BossXY() + eng::Vec2(2, -3));
    RunSeconds(1.05);
    ASSERT_TRUE(boss->launchTor);
    const eng::Ref<eng::SceneObject> storm = boss->stormFx;
    ASSERT_TRUE(storm);
    const float from = glm::length(HeroXY() - BossXY());
    RunSeconds(1);
    EXPECT_NEAR(from - glm::length(HeroXY() - BossXY()), 1.6f, 0.03f);
    Kill();
    EXPECT_FALSE(storm);
    const eng::Vec2 stays = HeroXY();
    RunSeconds(1);
    EXPECT_NEAR(glm::length(HeroXY() - stays), 0, 1e-5f);
    ExpectDeathSequence(1);
}

}  // namespace
