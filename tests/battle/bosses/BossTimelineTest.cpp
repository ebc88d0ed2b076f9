// Each boss's fight as a timeline: when each skill starts, warns and ends,
// how far a rush or a chase goes in a given time, and at which HP each
// threshold gives way, against a table of what the boss is meant to do.
#include "LateBossFight.h"

#include "battle/bosses/Boss10.h"
#include "battle/bosses/Boss11.h"
#include "battle/bosses/Boss13.h"
#include "battle/bosses/Boss14.h"
#include "battle/bosses/Boss15.h"
#include "battle/bosses/Boss16.h"
#include "battle/bosses/Boss17.h"
#include "battle/bosses/Boss2.h"
#include "battle/bosses/Boss3.h"
#include "battle/bosses/Boss4.h"
#include "battle/bosses/Boss5.h"
#include "battle/bosses/Boss6.h"
#include "battle/bosses/Boss7.h"
#include "battle/bosses/Boss8.h"
#include "battle/bosses/Boss9.h"
#include "battle/bosses/LightBallBullet.h"
#include "battle/heroes/Hero18.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using bossfight::Beat;
using bossfight::Shot;

class BossTimeline : public bossfight::LateBossFight {
protected:
    // `n` beats of `what` at t, t + step, ...
    static void Add(std::vector<Beat>& table, double t, const char* what, int n = 1, double step = 0) {
        for (int i = 0; i < n; ++i) table.push_back({t + i * step, what});
    }
    static eng::Vec2 Low() { return UIManager::Instance->Limit1; }
    static eng::Vec2 High() { return UIManager::Instance->Limit2; }
    // When a rush from `from` at the hero `hero` (z -1) at 5 units a second
    // stops, in seconds after it starts: once it has covered the distance to
    // the hero, at the first frame within `margin` of an arena edge.
    static double RushLength(eng::Vec3 from, eng::Vec3 hero, float margin) {
        const float covers = glm::length(eng::Vec3(hero.x, hero.y, -1) - from);
        const eng::Vec2 d = glm::normalize(eng::Vec2(hero) - eng::Vec2(from));
        eng::Vec2 p(from);
        for (int frame = 1; frame < 600; ++frame) {
            p += d * (5.0f / 60);
            const bool edge =
                p.x > High().x - margin || p.x < Low().x + margin || p.y < Low().y + margin || p.y > High().y - margin;
            if (glm::length(p - eng::Vec2(from)) >= covers && edge) return frame / 60.0;
        }
        return -1;
    }
    // Boss 2's and 3's first rush, from 4 s at the hero at 5 units a second to
    // `margin` of an edge; then the hero goes far, so that the chase after it
    // runs its whole 1.5 s. When the rush ended.
    double FirstRush(float margin) {
        const eng::Vec3 hero = HeroManager::Instance->POS();
        RunTo(4);
        const double ends = 4 + RushLength(At(4), hero, margin);
        RunTo(4.5);
        EXPECT_NEAR(Dist2(At(4.5), At(4)), 2.5, 0.05);
        RunTo(ends);
        PlaceHero(Low().x + 0.5f, High().y - 0.5f);
        return ends;
    }
    // Runs to `t` of the fight.
    void RunTo(double t) { RunSeconds(t - T()); }
    // The length of the animation now on track 0.
    double AnimLength() const {
        const auto item = boss_->spin->State().Current(0);
        return item ? item->Duration() : 0;
    }
    // Puts the hero in the arena's corner farthest from the boss.
    void HeroToTheFarCorner() {
        const eng::Vec3 b = boss_->Tra().Position();
        PlaceHero(b.x < (Low().x + High().x) / 2 ? High().x - 0.5f : Low().x + 0.5f,
                  b.y < (Low().y + High().y) / 2 ? High().y - 0.5f : Low().y + 0.5f);
    }
    // The time of the first beat `what` at or after `from` (-1: none yet).
    double First(const std::string& what, double from = 0) const {
        for (const Beat& b : beats)
            if (b.t >= from && b.what == what) return b.t;
        return -1;
    }
};

TEST_F(BossTimeline, Boss1) {
    ASSERT_NE(EnterBoss<BossBase>(1), nullptr);
    RunTo(28.6);
    std::vector<Beat> table;
    for (const double fan : {2.0, 18.0}) {
        Add(table, fan, "anim Attack");
        Add(table, fan, "bullet", 3);
    }
    for (const double burst : {10.0, 26.0}) {
        Add(table, burst, "anim Attack", 6, 0.3);
        Add(table, burst, "bullet", 6, 0.3);
    }
    ExpectTimeline(table, 28.6);
}

// The warning at 2 s fires fans at 2 and 3 s, the rush at 4 s runs at 5 units
// a second to 0.8 of an edge past the hero, 2 s of rest, a chase of 1.5 s at
// 1.1 units a second, then at once the next warning.
TEST_F(BossTimeline, Boss2) {
    ASSERT_NE(EnterBoss<Boss2>(2), nullptr);
    const double rushEnds = FirstRush(0.8f);
    RunTo(rushEnds + 3.6);
    EXPECT_NEAR(Dist2(At(rushEnds + 3.4), At(rushEnds + 2.4)), 1.1, 0.03);

    std::vector<Beat> table;
    Add(table, 2, "anim Attack_Ready");
    Add(table, 2, "bullet", 3);
    Add(table, 3, "bullet", 3);
    Add(table, 4, "anim Attack_Rush");
    Add(table, rushEnds, "anim Idle");
    Add(table, rushEnds + 2, "anim Move");
    Add(table, rushEnds + 3.5, "anim Attack_Ready");
    Add(table, rushEnds + 3.5, "bullet", 3);
    ExpectTimeline(table, rushEnds + 3.6);
}

// As boss 2 with one bullet per fire, no warning animation, a rush ending 1
// from the edge and the chase at once after it.
TEST_F(BossTimeline, Boss3) {
    ASSERT_NE(EnterBoss<Boss3>(3), nullptr);
    const double rushEnds = FirstRush(1);
    RunTo(rushEnds + 3.6);
    EXPECT_NEAR(Dist2(At(rushEnds + 1.4), At(rushEnds + 0.4)), 1.1, 0.03);

    std::vector<Beat> table;
    Add(table, 2, "bullet");
    Add(table, 3, "bullet");
    Add(table, 4, "anim Attack_Rush");
    Add(table, rushEnds, "anim Move");
    Add(table, rushEnds + 1.5, "anim Idle");
    Add(table, rushEnds + 1.5, "bullet");
    Add(table, rushEnds + 2.5, "bullet");
    Add(table, rushEnds + 3.5, "anim Attack_Rush");
    ExpectTimeline(table, rushEnds + 3.6);
}

// Each body: hidden, rising from 0.1 s (untouchable 0.8 s), its first step
// at 1.4 s: a chase at 2 units a second to where the hero stood and 1 s of
// "Idle" after it, or a jump (down at the end of "Jump_in", the mark a pause
// later, out a pause after that on the hero's spot, the hit 0.3 s after, the
// next step a pause after "Jump_out"). The pause is 1 s for the first body,
// 0.75 s for the two its death splits it into (one where it died, one 1
// beside it on the side of where it first stood), 0.35 s for the one each
// of those splits into; the second of these to die ends the fight 1 s after
// its "Die", with the chest, and the first leaves nothing.
TEST_F(BossTimeline, Boss4) {
    Boss4* first = EnterBoss<Boss4>(4);
    ASSERT_NE(first, nullptr);
    // The tracked body's own damage spots: where it landed, in its "Jump_out"
    // (another body may land on the same spot, the hero's, at another time).
    ownShot = [this](const Shot& s) {
        const Boss4* b = dynamic_cast<Boss4*>(boss_.Get());
        const auto out = b && b->spin ? b->spin->State().Current(0) : nullptr;
        return out && out->Name() == "Jump_out" && out->Time() < 0.5 && Dist2(s.at, b->targetPos) < 0.3f;
    };
    const auto body = [&](double pause) {
        std::vector<Beat> table;
        Add(table, 0, "hidden");
        Add(table, 0.1, "invincible");
        Add(table, 0.9, "shown");
        Add(table, 0.9, "vulnerable");
        double step = 1.4;
        bool jumped = false, chased = false;
        while (step < 60 && !(jumped && chased)) {
            HeroToTheFarCorner();
            const eng::Vec3 hero = HeroManager::Instance->POS();
            RunTo(step + 1.0 / 60);
            if (First("anim Move", step - 0.05) >= 0) {
                chased = true;
                const double there = step + glm::length(hero - At(step)) / 2;
                Add(table, step, "anim Move");
                Add(table, there, "anim Idle");
                RunTo(step + 0.5);
                EXPECT_NEAR(Dist2(At(step + 0.5), At(step)), 1, 0.04);
                RunTo(there + 0.1);
                step = there + 1;
                continue;
            }
            ASSERT_GE(First("anim Jump_in", step - 0.05), 0) << "no step at " << step;
            jumped = true;
            Add(table, step, "invincible");
            Add(table, step, "anim Jump_in");
            const double down = step + AnimLength();
            Add(table, down, "hidden");
            Add(table, down + 2 * pause, "shown");
            Add(table, down + 2 * pause, "anim Jump_out");
            Add(table, down + 2 * pause + 0.3, "bullet");
            RunTo(down + 2 * pause + 1.0 / 60);
            const double up = down + 2 * pause + AnimLength();
            Add(table, up, "vulnerable");
            Add(table, up, "anim Idle");
            RunTo(up + 0.1);
            step = up + pause;
        }
        ASSERT_TRUE(jumped && chased) << "no jump and chase in 60 s";
        ExpectTimeline(table, T());
    };
    // The time from now to one after the end of the "Die" the fight's boss plays.
    const auto afterDie = [&] {
        const auto die = boss_->spin->State().Current(1);
        EXPECT_TRUE(die && die->Name() == "Die");
        return die ? die->Duration() - die->Time() + 1 : 0;
    };
    {
        SCOPED_TRACE("the first body");
        body(1);
    }

    const float firstX = GlabolData::Boss4FirstPosX;
    Kill();
    const eng::Vec3 died = first->Tra().Position();
    RunSeconds(afterDie() - 0.1);
    EXPECT_FALSE(AnyNewBoss());
    ASSERT_TRUE(RunUntil([&] { return AnyNewBoss(); }, 0.2));
    BossBase* a = WaitForBoss();
    BossBase* b = WaitForBoss();
    ASSERT_TRUE(a && b);
    const float side = died.x > firstX ? -1.0f : 1.0f;
    EXPECT_LT(Dist2(a->Tra().Position(), died), 0.01f);
    EXPECT_LT(Dist2(b->Tra().Position(), died + eng::Vec3(side, 0, 0)), 0.01f);
    Track(a);
    {
        SCOPED_TRACE("a body of the second stage");
        body(0.75);
    }
    KillAlone(a);
    Track(WaitForBoss());
    ASSERT_EQ(dynamic_cast<Boss4*>(boss_.Get())->state, 3);
    BossBase* c = boss_.Get();
    {
        SCOPED_TRACE("a body of the third stage");
        body(0.35);
    }

    // The end: the other line's last body comes, the first of the two dies, then the second.
    KillAlone(b);
    BossBase* last = WaitForBoss();
    ASSERT_TRUE(last);
    int chests = 0;
    watches.push_back([&] {
        const int n = int(eng::SceneObject::FindAll<TreasureLogic>().size());
        if (n > chests) beats.push_back({T(), "chest"});
        chests = n;
    });
    KillAlone(c);
    RunSeconds(afterDie() + 0.2);
    boss_ = last;
    PlaceHeroAwayFromBoss();
    KillAlone(last);
    std::vector<Beat> table;
    Add(table, T() + afterDie(), "chest");
    ExpectDeathSequence(1, true, false);
    ExpectTimeline(table, T());
}

// The walk from 1 s at 1 unit a second to where the hero stood, 1 s of
// rest, the summon, 2 s after its animation the barrage of six shots 1.2 s
// apart, "Idle" 7 s and the next walk 13 s after the barrage began.
TEST_F(BossTimeline, Boss5) {
    Boss5* boss = EnterBoss<Boss5>(5);
    ASSERT_NE(boss, nullptr);
    const eng::Vec3 from = boss->Tra().Position();
    PlaceHero(from.x + 2, from.y);
    const double walk = glm::length(HeroManager::Instance->POS() - from);
    RunTo(2 + walk + 1.0 / 60);
    const double barrage = 2 + walk + AnimLength() + 2;
    RunTo(barrage + 14.1);
    std::vector<Beat> table;
    Add(table, 0, "anim Move");
    Add(table, 1, "anim Move");
    Add(table, 1 + walk, "anim Idle");
    Add(table, 2 + walk, "anim Attack");
    Add(table, barrage - 2, "anim Idle");
    Add(table, barrage, "anim Attack", 6, 1.2);
    Add(table, barrage, "bullet", 6, 1.2);
    Add(table, barrage + 7, "anim Idle");
    // The next walk is to where the hero still stands, under the boss: done at once.
    Add(table, barrage + 13, "anim Idle");
    Add(table, barrage + 14, "anim Attack");
    ExpectTimeline(table, barrage + 14.1);
}

// From 1 s: 6 s of punching after the hero at 1 unit a second, 2 s of rest,
// the jump (untouchable; the take-off strike 0.8 s in, strikes 3 s and 6 s
// after "Jump_in", out 9 s after it with a strike 0.15 s later and one as
// "Jump_out" ends), 2 s of rest, the tornado pulling the hero at 1.6 units a
// second for 9 s, 2 s of rest, punching again.
TEST_F(BossTimeline, Boss13) {
    ASSERT_NE(EnterBoss<Boss13>(13), nullptr);
    PlaceHero(Low().x + 0.5f, Low().y + 0.5f);
    RunTo(9 + 1.0 / 60);
    EXPECT_NEAR(Dist2(At(5), At(2)), 3, 0.03);
    const double in = 9 + AnimLength();
    // Off each marked spot: a strike that finds nobody there shows as a bullet.
    for (const double marked : {in + 2, in + 5, in + 8}) {
        RunTo(marked + 0.1);
        const eng::Vec2 h = HeroXY();
        PlaceHero(h.x < (Low().x + High().x) / 2 ? h.x + 1.5f : h.x - 1.5f, h.y);
    }
    RunTo(in + 9 + 1.0 / 60);
    const double out = in + 9 + AnimLength(), storm = out + 2;
    RunTo(out + 1);
    HeroToTheFarCorner();
    RunTo(storm + 1);
    const eng::Vec2 pulled = HeroXY();
    RunTo(storm + 2);
    EXPECT_NEAR(glm::length(HeroXY() - pulled), 1.6, 0.03);
    RunTo(storm + 11.1);

    std::vector<Beat> table;
    Add(table, 0, "anim Idle");
    Add(table, 1, "anim Punch");
    Add(table, 7, "anim Idle");
    Add(table, 9, "invincible");
    Add(table, 9, "anim Jump_in");
    Add(table, 9.8, "bullet");
    Add(table, in + 3, "bullet");
    Add(table, in + 6, "bullet");
    Add(table, in + 9, "anim Jump_out");
    Add(table, in + 9.15, "bullet");
    Add(table, out, "bullet");
    Add(table, out, "vulnerable");
    Add(table, out, "anim Idle");
    Add(table, storm, "anim Tornado");
    Add(table, storm + 9, "anim Idle");
    Add(table, storm + 11, "anim Punch");
    ExpectTimeline(table, storm + 11.1);
}

// "Idle" at 1 s and, a skill 1 s after each "Idle", in turn: the charge
// ("Skill1_Ready", then "Skill1_Moving" at 2 units a second after the hero
// until, within 1 of it, the strike at the hero's spot of four times the
// boss's damage and "Skill1_Hit", or 3 s of "Vertigo" at a stone); the
// earth shield ("Skill2"), broken by thirty counted hits (5 s of "Vertigo")
// or held to the end of its animation, when the boss spends a stone (a
// trail flies to it at 8 units a second); the power wave ("Skill3", strikes
// from 0.25 s every 0.06 s, each landing 1 s after its warning, off the
// safe stone, which moves every 5 s to a stone not yet safe in the wave,
// three in all).
TEST_F(BossTimeline, Boss6) {
    Boss6* boss = EnterBoss<Boss6>(6);
    ASSERT_NE(boss, nullptr);
    // The charge runs straight up, between the stones beside the boss.
    const eng::Vec3 start = boss->Tra().Position();
    PlaceHero(start.x, High().y - 0.5f);
    const auto standing = [boss] {
        std::vector<eng::Vec3> out;
        for (const auto& stone : boss->stoneList)
            if (stone) out.push_back(stone->GetTransform().Position());
        return out;
    };
    std::vector<eng::Vec3> marked;  // where each safe marker stood
    const eng::SceneObject* marker = nullptr;
    std::size_t stones = standing().size();
    ASSERT_EQ(stones, 8u);
    watches.push_back([&] {
        const eng::SceneObject* now = boss->safeShieldGO.Get();
        if (now != marker) {
            if (marker) beats.push_back({T(), "safe end"});
            if (now) {
                beats.push_back({T(), "safe"});
                marked.push_back(now->GetTransform().Position());
            }
            marker = now;
        }
        const std::size_t n = standing().size();
        if (n < stones) beats.push_back({T(), "stone gone"});
        stones = n;
    });

    std::vector<Beat> table;
    Add(table, 1, "anim Idle");
    // The charge from its "Skill1_Ready" at `ready`; the next "Idle".
    const auto charge = [&](double ready) {
        RunTo(ready + 1.0 / 60);
        const double moving = ready + AnimLength();
        Add(table, ready, "anim Skill1_Ready");
        Add(table, moving, "anim Skill1_Moving");
        RunTo(moving + 1.0 / 60);
        const std::vector<eng::Vec3> before = standing();
        EXPECT_TRUE(RunUntil([&] { return CurrentAnim() != "Skill1_Moving"; }, 30));
        const double stop = T();
        const eng::Vec3 hero = HeroManager::Instance->POS();
        if (CurrentAnim() == "Vertigo") {
            // The stone it ran into is broken.
            Add(table, stop, "anim Vertigo");
            Add(table, stop, "stone gone");
            const std::vector<eng::Vec3> after = standing();
            EXPECT_EQ(after.size() + 1, before.size());
            for (const eng::Vec3& s : before)
                if (std::find(after.begin(), after.end(), s) == after.end()) {
                    EXPECT_LT(Dist2(At(stop), s), 0.5f);
                }
            return stop + 3;
        }
        EXPECT_EQ(CurrentAnim(), "Skill1_Hit");
        EXPECT_LT(Dist2(At(stop), hero), 1);
        EXPECT_TRUE(stop - moving < 0.05 || Dist2(At(stop - 1.0 / 60), hero) >= 1);
        Add(table, stop, "anim Skill1_Hit");
        Add(table, stop, "bullet");
        RunTo(stop + 0.1);
        const std::vector<Shot> strike = ShotsBetween(stop - 0.01, stop + 0.05);
        EXPECT_EQ(strike.size(), 1u);
        for (const Shot& s : strike) {
            EXPECT_LT(Dist2(s.at, hero), 0.1f);
            EXPECT_EQ(s.tag.Damage, boss->dmg * 4);
        }
        return stop + AnimLength();
    };
    // The power wave from `starts`; its end.
    const auto wave = [&](double starts) {
        Add(table, starts, "anim Skill3");
        RunTo(starts + 1.0 / 60);
        const double ends = starts + AnimLength();
        EXPECT_TRUE(boss->safeShieldGO);
        const eng::Vec3 safe = boss->safeShieldGO ? boss->safeShieldGO->GetTransform().Position() : eng::Vec3(0);
        for (double warned = starts + 0.25; warned < ends; warned += 0.06) Add(table, warned + 1, "bullet");
        Add(table, ends, "anim Idle");
        RunTo(ends + 1.5);
        // A strike is first seen one frame after it is made, heading for the hero at 3.
        const std::vector<Shot> strikes = ShotsBetween(starts + 1, ends + 1.05);
        EXPECT_FALSE(strikes.empty());
        for (const Shot& strike : strikes) EXPECT_GT(Dist2(strike.at, safe), 1 - 3 * kDt);
        return ends;
    };

    // The first round: the strike at the hero, the shield held, a stone spent.
    const double earth = charge(2);
    Add(table, earth, "anim Idle");
    Add(table, earth + 1, "anim Skill2");
    Add(table, earth + 1, "shield");
    RunTo(earth + 1 + 1.0 / 60);
    ASSERT_EQ(CurrentAnim(), "Skill2");
    const double held = earth + 1 + AnimLength();
    RunTo(held - 0.1);
    const std::vector<eng::Vec3> before = standing();
    const eng::Vec3 from = boss->Tra().Position();
    RunTo(held + 1.0 / 60);
    Add(table, held, "shield down");
    Add(table, held, "anim Idle");
    ASSERT_TRUE(RunUntil([&] { return standing().size() < before.size(); }, 5));
    const std::vector<eng::Vec3> after = standing();
    eng::Vec3 spent = before.front();
    for (const eng::Vec3& p : before)
        if (std::none_of(after.begin(), after.end(), [&](const eng::Vec3& q) { return q == p; })) spent = p;
    const double arrives = held + glm::length(spent - from) / 8;
    Add(table, arrives, "stone gone");
    Add(table, arrives, "anim Idle");
    const double firstWave = arrives + 1;
    const double firstEnds = wave(firstWave);

    // The second: the charge into the stone nearest the boss, the hero 2
    // beyond it; the earth shield broken by thirty counted hits.
    {
        const eng::Vec3 b = boss->Tra().Position();
        std::vector<eng::Vec3> ahead = standing();
        std::sort(ahead.begin(), ahead.end(),
                  [&](const eng::Vec3& x, const eng::Vec3& y) { return Dist2(x, b) < Dist2(y, b); });
        for (const eng::Vec3& s : ahead) {
            const eng::Vec2 h = eng::Vec2(s) + glm::normalize(eng::Vec2(s) - eng::Vec2(b)) * 2.0f;
            if (h.x > Low().x + 0.5f && h.x < High().x - 0.5f && h.y > Low().y + 0.5f && h.y < High().y - 0.5f) {
                PlaceHero(h.x, h.y);
                break;
            }
        }
    }
    const double earth2 = charge(firstEnds + 1);
    EXPECT_NEAR(First("anim Vertigo", firstEnds), earth2 - 3, 1e-6);
    Add(table, earth2, "anim Idle");
    Add(table, earth2 + 1, "anim Skill2");
    Add(table, earth2 + 1, "shield");
    RunTo(earth2 + 1 + 1.0 / 60);
    const double shieldAnim = AnimLength();
    // Thirty hits 0.2 s apart, each also in the 0.1 s after the one before,
    // which counts for nothing: the thirtieth counted breaks the shield.
    const int hp = BossHp();
    for (int hit = 0; hit < 30; ++hit) {
        HitFor(1);
        if (hit < 29) {
            RunSeconds(0.05);
            HitFor(1);
            RunSeconds(0.1);
        }
    }
    const double broken = T() - 1.0 / 60;
    EXPECT_EQ(BossHp(), hp);
    EXPECT_LT(broken, earth2 + 1 + shieldAnim);
    Add(table, broken, "shield down");
    Add(table, broken, "anim Vertigo");
    Add(table, broken + 5, "anim Idle");
    const double secondWave = broken + 6;
    const double secondEnds = wave(secondWave);
    Add(table, secondEnds + 1, "anim Skill1_Ready");
    ExpectTimeline(table, T());

    // The safe stone of each wave, moving every 5 s and gone after the third.
    std::vector<Beat> safeTable;
    Add(safeTable, firstWave, "safe", 3, 5);
    Add(safeTable, firstWave + 5, "safe end", 3, 5);
    Add(safeTable, secondWave, "safe");
    ExpectTimeline(safeTable, T());
    ASSERT_GE(marked.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(
            std::any_of(before.begin(), before.end(),
                        [&](const eng::Vec3& s) { return Dist2(s + eng::Vec3(0, 0.5f, 0), marked[i]) < 1e-4f; }))
            << "safe stone " << i << " is at no stone";
        for (std::size_t j = 0; j < i; ++j) EXPECT_GT(Dist2(marked[i], marked[j]), 0.1f) << i << " again";
    }
}

// Creeping from 1 s at 0.5 units a second with a cross of four bullets per
// 0.75 s of it; the hit that sees half the HP (at one HP more, nothing)
// stops it, untouchable; 1 s later it walks to the arena's centre at 3
// units a second and plays "Skill3" there while the hero is pulled below it
// at 4; once it is there the boss is touchable and fires its cross every
// 0.2 s and its fan of three every 5 s, the hero held in the hexagon of
// side 3 round the centre until the boss dies.
TEST_F(BossTimeline, Boss7) {
    ASSERT_NE(EnterBoss<Boss7>(7), nullptr);
    HeroToTheFarCorner();
    RunTo(6);
    EXPECT_NEAR(Dist2(At(5), At(2)), 0.5 * 3, 0.03);
    std::vector<Beat> table;
    Add(table, 1, "anim Move");
    // The frame time adds up to 0.75 in 45 or 46 frames.
    float fireTime = 0;
    std::vector<double> crosses;
    for (int frame = 1; crosses.size() < 6; ++frame) {
        fireTime += kDt;
        if (fireTime < 0.75f) continue;
        fireTime = 0;
        crosses.push_back(1 + frame / 60.0);
        Add(table, crosses.back(), "bullet", 4);
    }

    const int max = BossHp();
    HitTo(max / 2 + 1);  // the first hit: nothing to compare yet
    HitTo(max / 2);      // sees one more than half
    const double rage = T() - 1.0 / 60;
    const eng::Vec3 from = At(rage);
    HitFor(1);  // sees half
    const double stops = T() - 1.0 / 60;
    EXPECT_LT(rage, crosses.back() + 0.7);
    Add(table, stops, "anim Idle");
    Add(table, stops, "invincible");
    Add(table, stops + 1, "anim Move");
    const eng::Vec2 centre = (Low() + High()) * 0.5f;
    const double there = stops + 1 + glm::length(centre - eng::Vec2(from)) / 3;
    Add(table, there, "anim Skill3");
    RunTo(there + 1.0 / 60);
    const double show = AnimLength();
    // Nothing counts during the show: the rage's counts start from these.
    const Boss7* boss = dynamic_cast<Boss7*>(boss_.Get());
    float cross = boss->fireTime, fan = boss->fireTime2;
    // The hero is pulled from where it stood to 1.5 below the centre (at depth -2) at 4 units a second.
    const eng::Vec2 hold(centre.x, centre.y - 1.5f);
    const eng::Vec3 pulledFrom = HeroManager::Instance->heroGO->GetTransform().Position();
    const double held = there + glm::length(eng::Vec3(hold, -2) - pulledFrom) / 4;
    RunTo(held - 0.1);
    EXPECT_GT(glm::length(hold - HeroXY()), 0.3f);
    RunTo(held + 0.05);
    EXPECT_LT(glm::length(hold - HeroXY()), 0.05f);
    ASSERT_EQ(CurrentAnim(), "Skill1");
    const double skill1 = AnimLength();
    Add(table, held, "vulnerable");
    // The rage fire: the cross's count goes on from where the creeping left it,
    // every 0.2 s now; the fan's has counted since the start and comes at once,
    // then every 5 s, each with "Skill1" and "Move" after its first loop.
    RunTo(held + 10.5);
    const double end = T();
    for (int frame = 1; held + frame / 60.0 < end - 0.5 / 60; ++frame) {
        const double t = held + frame / 60.0;
        cross += kDt;
        fan += kDt;
        if (cross >= 0.2f) {
            cross = 0;
            Add(table, t, "bullet", 4);
        }
        if (fan >= 5) {
            fan = 0;
            Add(table, t, "bullet", 3);
            Add(table, t, "anim Skill1");
            if (t + skill1 < end) Add(table, t + skill1, "anim Move");
        }
    }
    if (there + show < held) Add(table, there + show, "anim Idle");
    ExpectTimeline(table, end);

    // The hold: the stick held straight down takes the hero at its own speed
    // from the hold point to the hexagon's lower corner, 3 below the centre,
    // and no further; once the boss is dead the same stick takes it on.
    const auto heroY = [] { return HeroManager::Instance->heroTranslation.y; };
    float lastY = heroY();
    bool moving = false;
    watches.push_back([&] {
        const float y = heroY();
        if (y == lastY && moving) beats.push_back({T(), "hero stopped"});
        moving = y != lastY;
        lastY = y;
    });
    // A petrifying fan stops the hero for a while: the push waits for it to pass.
    ASSERT_TRUE(RunUntil([] { return HeroManager::Instance->MoveSwitch; }, 3));
    const double push = T();
    const float start = heroY();
    EXPECT_NEAR(start, hold.y, 1e-4);
    Steer({0, -1}, 0.25);
    const double speed = (start - heroY()) / (T() - push);
    EXPECT_GT(speed, 1);
    const double edge = start - (centre.y - 3);
    Steer({0, -1}, edge / speed + 0.5);
    std::vector<Beat> hex;
    Add(hex, push + edge / speed, "hero stopped");
    ExpectTimeline(hex, T());
    EXPECT_GT(heroY(), centre.y - 3);
    EXPECT_LT(heroY(), centre.y - 3 + speed / 60 + 1e-4);
    Kill();
    Steer({0, -1}, 0.2);
    EXPECT_LT(heroY(), centre.y - 3);
}

// "Skill1" at 1 s, "Move" when it ends, the chase 1 s later at 0.6 units a
// second; the ring's balls armed 0.5 s after "Skill1" ends; one the hero
// steps on clings to it and strikes 2 s later where the hero then is, and is
// armed again 3.5 s after. The frame after a hit leaves 80 % "Skill1" again
// (at one HP more, nothing), then "Move", the four drifting balls armed 0.5 s
// later, one striking as soon as the hero touches it.
TEST_F(BossTimeline, Boss8) {
    Boss8* boss = EnterBoss<Boss8>(8);
    ASSERT_NE(boss, nullptr);
    HeroToTheFarCorner();
    RunTo(1 + 1.0 / 60);
    const double skill = AnimLength();
    const auto armed = [](const eng::Ref<eng::SceneObject>& ball) {
        return ball && ball->GetComp<LightBallBullet>()->launch;
    };
    RunTo(1 + skill + 0.45);
    EXPECT_FALSE(armed(boss->fireGroup1[0]));
    RunTo(1 + skill + 0.55);
    EXPECT_TRUE(armed(boss->fireGroup1[0]));
    RunTo(2 + skill + 3);
    EXPECT_NEAR(Dist2(At(2 + skill + 3), At(2 + skill + 1)), 0.6 * 2, 0.03);
    std::vector<Beat> table;
    Add(table, 1, "anim Skill1");
    Add(table, 1 + skill, "anim Move");

    const eng::Vec3 ball = boss->fireGroup1[0]->GetTransform().Position();
    PlaceHero(ball.x, ball.y);
    const double touched = T();
    RunSeconds(1);
    HeroToTheFarCorner();
    const eng::Vec2 moved = HeroXY();
    // It arrives on the first frame of its flight, the one after the touch.
    const double strike = touched + 1.0 / 60 + 2;
    Add(table, strike, "bullet");
    RunTo(strike + 0.1);
    const std::vector<Shot> strikes = ShotsBetween(strike - 0.1, strike + 0.1);
    ASSERT_EQ(strikes.size(), 1u);
    EXPECT_LT(glm::length(eng::Vec2(strikes[0].at) - moved), 0.05f);
    RunTo(strike + 3.45);
    EXPECT_FALSE(armed(boss->fireGroup1[0]));
    RunTo(strike + 3.55);
    EXPECT_TRUE(armed(boss->fireGroup1[0]));
    HeroToTheFarCorner();

    const int max = BossHp();
    HitTo(max * 8 / 10 + 1);
    RunSeconds(0.5);
    HitTo(max * 8 / 10);
    const double second = T() - 1.0 / 60;
    Add(table, second, "anim Skill1");
    Add(table, second + skill, "anim Move");
    RunTo(second + skill + 0.45);
    EXPECT_FALSE(armed(boss->fireGroup2[0]));
    RunTo(second + skill + 0.55);
    EXPECT_TRUE(armed(boss->fireGroup2[0]));
    const eng::Vec3 drifting = boss->fireGroup2[0]->GetTransform().Position();
    PlaceHero(drifting.x, drifting.y);
    Add(table, T() + 1.0 / 60, "bullet");
    RunSeconds(0.1);
    EXPECT_FALSE(armed(boss->fireGroup2[0]));
    ExpectTimeline(table, T());

    // Another drifts out as it circles the chasing boss, the hero ever in the
    // far corner: in the frame it is first past 5 from the boss it is gone,
    // with no strike; it shows again 3 s later 1 from the boss on its side
    // and is armed 0.5 s after that.
    const eng::Ref<eng::SceneObject> ball2 = boss->fireGroup2[1];
    double far = -1, shownAt = -1;
    bool wasShown = true, wasArmed = true;
    watches.push_back([&] {
        if (!ball2 || !boss_) return;
        const eng::Transform& t = ball2->GetTransform();
        const bool shown = t.LocalScale().x > 0, on = armed(ball2);
        if (far < 0 && Dist2(t.Position(), boss_->Tra().Position()) > 5) far = T();
        if (shown != wasShown) beats.push_back({T(), shown ? "ball shown" : "ball hidden"});
        if (on && !wasArmed) beats.push_back({T(), "ball armed"});
        if (shown && !wasShown) {
            shownAt = T();
            EXPECT_LT(Dist2(t.Position(), boss_->Tra().Position() + eng::Vec3(0, -1, 0)), 0.05f);
        }
        wasShown = shown;
        wasArmed = on;
    });
    while (far < 0 && T() < 120) {
        HeroToTheFarCorner();
        RunSeconds(0.5);
    }
    ASSERT_GT(far, 0) << "no ball went 5 from the boss";
    std::vector<Beat> drift;
    Add(drift, far, "ball hidden");
    Add(drift, far + 3, "ball shown");
    Add(drift, far + 3.5, "ball armed");
    RunTo(far + 3.6);
    ExpectTimeline(drift, T());
    EXPECT_GT(shownAt, 0);
}

// A drawn skill from 1 s, each step after the last: the volley (five fans
// of five 0.2 s apart from 0.5 s, "Idle" 0.2 s after the last, the next
// step at 4 s); the walk (3 s at 0.85 units a second, 1 s running, the next
// step 2.5 s later); the jump (untouchable from "Jump Out" to 1 s before
// the landing, 2.5 s after "Jump Out" ends; eight shards burst 0.5 s after
// it; the next step 2.5 s after "Junp Down"). Each of the three is seen.
TEST_F(BossTimeline, Boss9) {
    ASSERT_NE(EnterBoss<Boss9>(9), nullptr);
    std::vector<Beat> table;
    std::set<std::string> seen;
    double step = 1, walked = -1;
    while (seen.size() < 3 && step < 120) {
        HeroToTheFarCorner();
        RunTo(step + 1.0 / 60);
        if (First("anim Attack", step - 0.05) >= 0) {
            seen.insert("volley");
            Add(table, step, "anim Attack");
            for (int fan = 0; fan < 5; ++fan) Add(table, step + 0.5 + 0.2 * fan, "bullet", 5);
            Add(table, step + 1.5, "anim Idle");
            step += 4;
        } else if (First("anim Move", step - 0.05) >= 0) {
            seen.insert("walk");
            if (walked < 0) walked = step;
            Add(table, step, "anim Move");
            Add(table, step + 3, "anim Move Fast");
            Add(table, step + 4, "anim Idle");
            step += 6.5;
        } else {
            ASSERT_GE(First("anim Jump Out", step - 0.05), 0) << "no step at " << step;
            seen.insert("jump");
            const double away = step + AnimLength();
            Add(table, step, "invincible");
            Add(table, step, "anim Jump Out");
            Add(table, away + 1.5, "vulnerable");
            Add(table, away + 2.5, "anim Junp Down");
            Add(table, away + 3, "bullet", 8);
            RunTo(away + 2.5 + 1.0 / 60);
            const double down = away + 2.5 + AnimLength();
            Add(table, down, "anim Idle");
            step = down + 2.5;
        }
        RunTo(step - 0.1);
    }
    EXPECT_EQ(seen.size(), 3u);
    ASSERT_GT(walked, 0);
    EXPECT_NEAR(Dist2(At(walked + 2.5), At(walked + 0.5)), 0.85 * 2, 0.03);
    EXPECT_NEAR(Dist2(At(walked + 3.9), At(walked + 3.1)), 1.1 * 0.8, 0.03);
    ExpectTimeline(table, step - 0.1);
}

// Skill 2 at 1 s, skill 1 at 14 s, skill 2 at 25 s: five blades 0.5 s apart,
// 4.5 s on skill 2's path and 4 s on skill 1's. A hit that leaves 60 % (30 %)
// releases the following (rushing) blade on the hit after it, 0.1 s later.
TEST_F(BossTimeline, Boss10) {
    ASSERT_NE(EnterBoss<Boss10>(10), nullptr);
    std::vector<Beat> table;
    for (const auto& [start, path] : {std::pair{1.0, 4.5}, std::pair{14.0, 4.0}, std::pair{25.0, 4.5}}) {
        Add(table, start, "blade", 5, 0.5);
        Add(table, start + path, "blade end", 5, 0.5);
    }
    RunTo(8);
    const int max = BossHp();
    const auto hitTo = [&](int hp) {
        HitTo(hp);
        return T();
    };
    // The HP the tests see is that of the hit before.
    const struct {
        int hp;
        bool releases;
    } hits[] = {{max * 6 / 10 + 1, false}, {max * 6 / 10, false}, {max * 6 / 10 - 1, true},
                {max * 3 / 10 + 1, false}, {max * 3 / 10, false}, {max * 3 / 10 - 1, true}};
    for (const auto& h : hits) {
        const double at = hitTo(h.hp);
        if (h.releases) Add(table, at - 1.0 / 60 + 0.1, "blade");
        RunSeconds(0.3);
    }
    RunTo(37.9);
    ExpectTimeline(table, 37.9);
}

// Skill 1 at 1 s: three beams after a 0.8 s warning, burning 5 s; skill 2 at
// 12 s, the first tick after skill 1's 10.8 s: two sweeps of 10 s and 3 s of
// burning.
TEST_F(BossTimeline, Boss11) {
    ASSERT_NE(EnterBoss<Boss11>(11), nullptr);
    PlaceHero(Low().x + 0.5f, Low().y + 0.5f);
    RunTo(27.9);
    std::vector<Beat> table;
    Add(table, 1, "anim Skill");
    Add(table, 1.8, "laser", 3);
    Add(table, 6.8, "laser end", 3);
    Add(table, 12, "anim Skill");
    Add(table, 12, "laser", 2);
    Add(table, 25, "laser end", 2);
    ExpectTimeline(table, 27.9);
}

// Three rushes, each after a 2 s aim from 2 s on and 0.5 s of rest, at 5
// units a second past the hero to 0.8 of an edge; the eggs laid on the way
// burst 0.05 s apart when the third ends; 1 s later two fans 1 s apart,
// "Idle" at 2 s, the next aim 2 s after that.
TEST_F(BossTimeline, Boss14) {
    Boss14* boss = EnterBoss<Boss14>(14);
    ASSERT_NE(boss, nullptr);
    const eng::Vec3 hero = HeroManager::Instance->POS();
    std::vector<Beat> table;
    double aim = 2;
    for (int rush = 0; rush < 3; ++rush) {
        RunTo(aim + 2);
        const double ends = aim + 2 + RushLength(At(aim + 2), hero, 0.8f);
        Add(table, aim, "anim Rush_Ready");
        Add(table, aim + 2, "anim Rush");
        Add(table, ends, "anim Idle");
        if (rush == 0) {
            RunTo(aim + 2.5);
            EXPECT_NEAR(Dist2(At(aim + 2.5), At(aim + 2)), 2.5, 0.05);
        }
        ASSERT_TRUE(RunUntil([&] { return CurrentAnim() == "Idle"; }, 10));
        aim = ends + 0.5;
    }
    const double third = T();                    // the chain runs from the frame the rush stopped
    const int eggs = int(boss->allEggs.size());  // all laid, none burst yet
    EXPECT_GT(eggs, 10);
    Add(table, third, "bullet", eggs, 0.05);
    const double fans = third + 1;
    Add(table, fans, "anim Shoot");
    Add(table, fans + 1, "anim Shoot");
    Add(table, fans, "bullet", 3);
    Add(table, fans + 1, "bullet", 3);
    Add(table, fans + 2, "anim Idle");
    Add(table, fans + 4, "anim Rush_Ready");
    RunTo(fans + 4.1);
    ExpectTimeline(table, fans + 4.1);
}

// The chase from 1 s at 0.5 units a second with two bullets 0.1 s apart per
// 2.5 s of chasing. A hit that sees the HP in a 15 % band teleports the boss
// (gone 0.5 s later, back 0.1 s after that with six bullets, chasing again
// 1.2 s after the hit); one band skipped is one more teleport on the next
// hit. The hit that sees 10 % makes it untouchable for 3 s.
TEST_F(BossTimeline, Boss15) {
    ASSERT_NE(EnterBoss<Boss15>(15), nullptr);
    PlaceHero(Low().x + 0.5f, Low().y + 0.5f);  // out of reach for the whole test
    RunTo(9);
    EXPECT_NEAR(Dist2(At(8), At(2)), 3, 0.02);
    std::vector<Beat> table;
    Add(table, 1, "anim Move");
    for (const double pair : {3.5, 6.0, 8.5}) Add(table, pair, "bullet", 2, 0.1);

    // The hit's own frame: HitTo runs one more.
    const auto hitTo = [&](int hp) {
        HitTo(hp);
        return T() - 1.0 / 60;
    };
    const int max = BossHp();
    hitTo(max / 2);                            // the first hit: nothing to compare yet
    const double first = hitTo(max / 2 - 1);   // sees 50 %: band 3, one of three owed
    const double second = hitTo(max / 10);     // still sees band 3: two of three
    const double guard = hitTo(max / 10 - 1);  // sees 10 %: below every band
    for (const double flash : {first, second}) {
        Add(table, flash, "anim Skill1_Disappear");
        Add(table, flash + 0.6, "anim Skill1_Show");
        Add(table, flash + 0.7, "bullet", 6, 0.1);
        Add(table, flash + 1.2, "anim Move");
    }
    // The two teleports overlap: gone at the first's 0.5 s, back at its 0.6 s.
    Add(table, first + 0.5, "hidden");
    Add(table, first + 0.6, "shown");
    Add(table, guard, "invincible");
    Add(table, guard + 3, "vulnerable");
    // The chasing counted before the teleport goes on from where it was.
    Add(table, first + 1.2 + 2.5 - (first - 8.5), "bullet", 2, 0.1);
    RunTo(guard + 3.5);
    ExpectTimeline(table, guard + 3.5);
}

// Hidden, shown 0.6 s in (untouchable from 0.1 s), drifting from 1.1 s at
// 0.55 units a second; after 4 s of drifting a dash at 1.54 units a second
// for 2.5 s, then sixteen shots 0.1 s apart, each blast 0.4 s after its
// shot, and the drift again; the next dash 4 s after that.
TEST_F(BossTimeline, Boss16) {
    ASSERT_NE(EnterBoss<Boss16>(16), nullptr);
    HeroToTheFarCorner();
    const double dash = 1.1 + 4 + 0.1, volley = dash + 2.5, drift = volley + 1.6;
    RunTo(volley + 1.55);  // the last shot is away: the drift has ground to cover
    HeroToTheFarCorner();
    RunTo(drift + 4.2);
    EXPECT_NEAR(Dist2(At(4.5), At(1.5)), 0.55 * 3, 0.03);
    EXPECT_NEAR(Dist2(At(dash + 2.2), At(dash + 0.2)), 1.54 * 2, 0.03);

    std::vector<Beat> table;
    Add(table, 0, "hidden");
    Add(table, 0.1, "invincible");
    Add(table, 0.6, "shown");
    Add(table, 0.6, "vulnerable");
    for (const double move : {1.1, dash, drift, drift + 4.1}) Add(table, move, "anim Move");
    Add(table, volley, "anim Shoot");
    Add(table, volley + 0.4, "bullet", 16, 0.1);
    ExpectTimeline(table, drift + 4.2);
}

// Skill 1's telegraph from 1 s, its rush at 5 units a second from 3 s off
// all four sides (1.2 in), a ring of eight 0.2 s after each bounce of its
// first 6 s, stunned at the next; skill 2 2 s later: the telegraph, then up
// and down at 10 units a second.
TEST_F(BossTimeline, Boss17) {
    ASSERT_NE(EnterBoss<Boss17>(17), nullptr);
    const eng::Vec3 hero = HeroManager::Instance->POS();
    std::vector<Beat> table;
    // The bounces of a rush from `from` along `v`, as the boss makes them frame by frame.
    const auto rush = [&](double start, eng::Vec2 from, eng::Vec2 v, float speed, bool sides) {
        const float in = 1.2f;
        const eng::Vec2 lo = Low() + in, hi = High() - in;
        eng::Vec2 p = from;
        double t = 0;
        for (int frame = 1; frame < 6000; ++frame) {
            p += v * (speed / 60);
            t += 1.0 / 60;
            int bounces = 0;
            if (sides && p.x > hi.x) p.x = hi.x, v.x = -v.x, ++bounces;
            if (sides && p.x < lo.x) p.x = lo.x, v.x = -v.x, ++bounces;
            if (p.y < lo.y) p.y = lo.y, v.y = -v.y, ++bounces;
            if (p.y > hi.y) p.y = hi.y, v.y = -v.y, ++bounces;
            for (int b = 0; b < bounces; ++b) {
                if (t >= 6) {
                    Add(table, start + t, "anim Stuned");
                    return start + t;
                }
                Add(table, start + t + 0.2, "bullet", 8);
            }
        }
        return -1.0;
    };
    Add(table, 1, "anim Idle");
    RunTo(3);
    const double stun = rush(3, At(3), glm::normalize(eng::Vec2(hero) - eng::Vec2(At(3))), 5, true);
    ASSERT_GT(stun, 0);
    Add(table, stun + 2, "anim Idle");
    RunTo(stun + 4);
    const double stun2 = rush(stun + 4, At(stun + 4), {0, 1}, 10, false);
    ASSERT_GT(stun2, 0);
    Add(table, stun2 + 2, "anim Idle");
    RunTo(stun2 + 2.1);
    ExpectTimeline(table, stun2 + 2.1);
}

}  // namespace

namespace {

// A boss fight plays with a hero of its own; the battles after it, whatever
// ran before them, have the game's hero 18 again.
using AfterTheBossFights = battletest::BattleSceneTest;

TEST_F(AfterTheBossFights, HeroEighteenIsTheGamesOwn) {
    StartBattle();
    eng::SceneObject* hero = eng::Templates::Instantiate("Heroes/Hero18");
    ASSERT_NE(hero, nullptr);
    EXPECT_NE(hero->GetComp<Hero18>(), nullptr);
    EXPECT_EQ(hero->GetComp<bossfight::FightHero>(), nullptr);
}

}  // namespace
