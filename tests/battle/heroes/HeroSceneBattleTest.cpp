// Heroes 1 to 8 in the battle scene itself: each fires and casts against
// still enemies made by the spawner, through the battle's own charge,
// templates, hit test, knock-back, lifetimes and HUD. The weapon fires by
// hand (the charge is held) where a test counts shots.
#include "tests/battle/heroes/HeroSceneFixture.h"

#include "battle/heroes/Hero1.h"
#include "battle/heroes/Hero2.h"
#include "battle/heroes/Hero3.h"
#include "battle/heroes/Hero4.h"
#include "battle/heroes/Hero5.h"
#include "battle/heroes/Hero6.h"
#include "battle/heroes/Hero7.h"
#include "battle/heroes/Hero8.h"
#include "battle/heroes/PlaneBase.h"
#include "battle/world/BulletComponent.h"
#include "battle/world/EnemyFxComponent.h"

#include <algorithm>
#include <cmath>

namespace {

using battletest::HeroSceneTest;

// Adds two tools to the scene fixture: a hero that does not fire by itself, and a record of the
// hits that one attack or cast makes.
class HeroSceneBattleTest : public HeroSceneTest {
protected:
    // The hero with its charge stopped, so only the shots a test makes fly
    // (a skill that ends would switch the weapon back on).
    template <class H>
    H* Quiet(int id) {
        H* hero = StartHero<H>(id);
        // A null hero is passed on untouched, so the ASSERT_NE in the calling test reports it.
        if (hero) Manager().manaSwitch = Manager().FireSwitch = false;
        return hero;
    }
    // The hits of `weaponId` a WeaponAttack made at once, then those of the next `seconds`.
    static std::vector<WeaponComponent> Fired(int weaponId, std::vector<eng::Entity> before, double seconds) {
        std::vector<WeaponComponent> out;
        // Takes each entity once, when it is first seen, and keeps a copy of its component, so a
        // hit that is destroyed later still counts with the values it had then. `before` is the
        // function's own copy and grows as the list of those already seen.
        const auto take = [&](eng::Entity e) {
            if (std::find(before.begin(), before.end(), e) != before.end()) return;
            before.push_back(e);
            out.push_back(Entities().Get<WeaponComponent>(e));
        };
        // Hits made inside the attack call exist before any frame has run, so they are taken
        // first.
        for (eng::Entity e : WeaponEntities(weaponId)) take(e);
        // Adding 0.5 rounds to whole frames: 0.4 s is 24 frames. Looking after every frame also
        // catches hits that live only briefly.
        for (int f = 0; f < int(seconds * 60 + 0.5); ++f) {
            eng::Loop::RunFrames(1);
            for (eng::Entity e : WeaponEntities(weaponId)) take(e);
        }
        return out;
    }
    template <class Pick>
    static int Count(const std::vector<WeaponComponent>& made, Pick pick) {
        return int(std::count_if(made.begin(), made.end(), pick));
    }
};

TEST_F(HeroSceneBattleTest, Hero1sExplosionReachesHalfAUnitAndTheSkillHalvesTheCharge) {
    Hero1* hero = Quiet<Hero1>(1);
    ASSERT_NE(hero, nullptr);
    // The explosion is at x = 5, so this enemy is 0.45 away and the next one 0.6, on either side
    // of the half unit.
    const eng::Entity near = Still(5.45f, 0);
    const eng::Entity far = Still(5.6f, 0);
    hero->RangePosList.push_back({{5, 0, 0}, 0});  // as a hit at (5, 0) leaves it
    RunSeconds(0.3);
    EXPECT_GT(Lost(near), 0);
    EXPECT_EQ(Lost(far), 0);

    // Read from the manager instead of written as a number, so the halving is checked whatever the
    // weapon row holds.
    const float charge = Manager().TotalMana;  // the weapon row's until the first level-up
    Cast();
    EXPECT_FLOAT_EQ(Manager().TotalMana, 0.5f * charge);
    RunSeconds(Manager().SkillSustainTime + 0.5);
    EXPECT_FALSE(hero->energying);
    EXPECT_FLOAT_EQ(Manager().TotalMana, 1.5f);
}

TEST_F(HeroSceneBattleTest, Hero1sLevelSixBulletExplodesFourTimesThenGoes) {
    Hero1* hero = Quiet<Hero1>(1);
    ASSERT_NE(hero, nullptr);
    // Enemies wherever a rebound may send it, one touch never reaching two.
    for (int i = 1; i <= 14; ++i)
        for (int j = -14; j <= 14; ++j) Still(0.65f * float(i), 0.65f * float(j));
    hero->ChangeWeaponLv(6);
    hero->WeaponAttack();
    ASSERT_EQ(WeaponEntities(101).size(), 1u);
    const eng::Entity bullet = WeaponEntities(101)[0];
    int explosions = 0;
    // The explosions carry the same weapon id as the bullet, so the bullet itself is left out of
    // the count.
    for (eng::Entity e : Collect(101, 3)) explosions += e != bullet;
    EXPECT_EQ(explosions, 4);
    EXPECT_FALSE(Entities().Exists(bullet));
}

TEST_F(HeroSceneBattleTest, Hero2FansLevelTwoFromMinusPoint4AndItsTankRams) {
    Hero2* hero = Quiet<Hero2>(2);
    ASSERT_NE(hero, nullptr);
    hero->ChangeWeaponLv(2);
    hero->WeaponAttack();
    std::vector<float> angles;
    for (eng::Entity e : WeaponEntities(102)) {
        // `rot` holds the direction as a vector; atan2 turns it back into an angle in radians.
        const eng::Vec3 r = Entities().Get<BulletComponent>(e).rot;
        angles.push_back(std::atan2(r.y, r.x));
    }
    std::sort(angles.begin(), angles.end());
    ASSERT_EQ(angles.size(), 4u);
    EXPECT_NEAR(angles.front(), -0.4f, 1e-5);
    EXPECT_NEAR(angles.back(), 0.2f, 1e-5);
    // The shots must be gone before the next enemies appear, or their damage would be mixed with
    // the ramming.
    RunSeconds(4.1);  // the shots' own time
    EXPECT_TRUE(WeaponEntities(102).empty());

    const eng::Entity rammed = Still(0.7f, 0);
    const eng::Entity clear = Still(-0.8f, 0);
    Cast();
    eng::Loop::RunFrames(1);
    // Equality means exactly one ram in that frame. The product loses its fraction: a weapon
    // damage of 101 gives 60.6, so 60.
    EXPECT_EQ(Lost(rammed), int(0.6f * float(hero->WeaponFinalDmg())));
    EXPECT_EQ(Lost(clear), 0);
}

TEST_F(HeroSceneBattleTest, Hero3sDroneReachesThreeNotFourAndTheSkillRingsTwelve) {
    Hero3* hero = StartHero<Hero3>(3);
    ASSERT_NE(hero, nullptr);
    // With no search area the second drone finds no target, so all damage comes from drone 1.
    hero->planes.at(11)->checkArea = 0;  // one drone shooting
    // Both distances are measured from the drone, not from the hero: 3 to its left and 4 to its
    // right.
    const eng::Vec3 at = hero->planes.at(1)->GetTransform().Position();
    const eng::Entity inReach = Still(at.x - 3, at.y);
    const eng::Entity outOfReach = Still(at.x + 4, at.y);
    RunSeconds(2.5);
    EXPECT_GT(Lost(inReach), 0);
    EXPECT_EQ(Lost(outOfReach), 0);

    Cast();
    RunSeconds(1.5);
    const eng::Vec3 me = hero->GetTransform().Position();
    int ringed = 0;
    for (const auto& [n, drone] : hero->planes) {
        const eng::Vec3 p = drone->GetTransform().Position();
        // A drone counts when it is active and within 0.05 of a circle of radius 1 round the hero.
        ringed += drone->Owner().ActiveSelf() && std::abs(std::hypot(p.x - me.x, p.y - me.y) - 1) < 0.05f;
    }
    EXPECT_EQ(ringed, 12);
}

TEST_F(HeroSceneBattleTest, Hero4StrikesWhatIsAheadPushingItAndWhirlsIn47Pulses) {
    Hero4* hero = Quiet<Hero4>(4);
    ASSERT_NE(hero, nullptr);
    const eng::Entity ahead = Still(1, 0.2f);
    const eng::Entity behind = Still(-1, 0);
    const eng::Entity beyond = Still(1.4f, 0);
    hero->WeaponAttack();
    RunSeconds(0.27);
    // The loss equals one hit's damage, so a second strike within the 0.27 s would fail here.
    EXPECT_EQ(Lost(ahead), hero->WeaponFinalDmg());
    EXPECT_TRUE(Entities().Get<EnemyFxComponent>(ahead).isRepeling);
    EXPECT_EQ(Lost(behind), 0);
    EXPECT_EQ(Lost(beyond), 0);

    // The skill's pulses are found under weapon id 0, not under the hero's own. Entities already
    // there are listed first so that they are not counted.
    const std::vector<eng::Entity> before = WeaponEntities(0);
    Cast();
    const int pulses = Count(Fired(0, before, 5.5), [](const WeaponComponent& w) { return w.isSkillWeapon; });
    EXPECT_EQ(pulses, 47);
}

TEST_F(HeroSceneBattleTest, Hero5IgnoresAnEnemyAtFourShootsNinePelletsAtThreeAndThrowsThirtyPatches) {
    Hero5* hero = Quiet<Hero5>(5);
    ASSERT_NE(hero, nullptr);
    const eng::Entity atFour = Still(4, 0);
    // The enemy has half a second in the scene before the attack, so being ignored is not a matter
    // of having just appeared.
    RunSeconds(0.5);
    hero->WeaponAttack();
    EXPECT_TRUE(Collect(105, 0.5).empty());
    EXPECT_EQ(Lost(atFour), 0);

    // This one is about 2.24 away, inside the reach of 3.
    Still(2, 1);
    hero->ChangeWeaponLv(3);
    RunSeconds(0.1);
    std::vector<eng::Entity> before = WeaponEntities(105);
    hero->WeaponAttack();
    EXPECT_EQ(Fired(105, before, 0.4).size(), 9u);

    before = WeaponEntities(105);
    Cast();
    // The exact range of 0.4 tells the patches from the skill's other hits. It is read when a
    // patch is first seen, so a later change of size would not matter.
    const int patches =
        Count(Fired(105, before, 10), [](const WeaponComponent& w) { return w.isSkillWeapon && w.range == 0.4f; });
    EXPECT_EQ(patches, 30);
}

TEST_F(HeroSceneBattleTest, Hero6sBoltsStrikeUnderTheDriftingCloudsShadow) {
    Hero6* hero = Quiet<Hero6>(6);
    ASSERT_NE(hero, nullptr);
    hero->WeaponAttack();
    eng::SceneObject* cloud = hero->cloudGO.Get();
    ASSERT_NE(cloud, nullptr);
    const eng::SceneObject* shadow = cloud->ChildByName("yinzi");
    ASSERT_NE(shadow, nullptr);
    std::vector<eng::Entity> row;  // along the shadow's way
    // Eight enemies from x = 0.5 to x = 4, at the height of the shadow.
    for (int i = 1; i <= 8; ++i) row.push_back(Still(0.5f * float(i), shadow->GetTransform().Position().y));
    int strikes = 0, under = 0;
    // The loop ends when the cloud is gone, or after 360 frames at the latest. Ten bolts from 0.5
    // s to 5 s land by 5.7 s, which fits. The inner Collect advances the battle by one frame, so
    // the shadow is compared in the frame the strike appears.
    for (int f = 0; f < 6 * 60 && hero->cloudGO; ++f)
        for (eng::Entity e : Collect(106, 1.0 / 60)) {
            ++strikes;
            const eng::Vec3 at = Entities().Get<eng::Translation>(e).value;
            const eng::Vec3 s = shadow->GetTransform().Position();
            // The shadow drifts along x, so x is given some slack and y almost none.
            under += std::abs(at.x - s.x) < 0.05f && std::abs(at.y - s.y) < 1e-3f;
        }
    EXPECT_EQ(strikes, 10);  // bolts every 0.5 s from 0.5 s, each striking 0.7 s later, while the cloud lasts
    EXPECT_EQ(under, strikes);
    int hurt = 0;
    for (eng::Entity e : row) hurt += Lost(e) > 0;
    EXPECT_GE(hurt, 4);
}

class Hero6StormTest : public HeroSceneBattleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Hero6StormTest, TheStormStrikes32TimesOr64WithGearSkill46) {
    const bool s46 = GetParam();
    Hero6* hero = Quiet<Hero6>(6);
    ASSERT_NE(hero, nullptr);
    // Set before the cast, so the whole storm runs with the chosen setting.
    Manager().isSkill46 = s46;
    std::vector<eng::Entity> ring;  // within reach of every strike
    // Steps of 0.39 rad take the sixteen enemies to 5.85 rad, nearly a full turn, at a radius of
    // 1.2.
    for (int i = 0; i < 16; ++i)
        ring.push_back(Still(1.2f * std::cos(float(i) * 0.39f), 1.2f * std::sin(float(i) * 0.39f)));
    Cast();
    EXPECT_EQ(int(Collect(0, 9).size()), s46 ? 64 : 32);
    int hurt = 0;
    for (eng::Entity e : ring) hurt += Lost(e) > 0;
    EXPECT_GT(hurt, 0);
}
// Runs the storm twice, once with the gear skill off and once with it on.
INSTANTIATE_TEST_SUITE_P(WithAndWithout46, Hero6StormTest, ::testing::Bool());

TEST_F(HeroSceneBattleTest, Hero7FiresTwoBoltsThenTwelveAndItsBeamStretchesToAConeEnemy) {
    Hero7* hero = Quiet<Hero7>(7);
    ASSERT_NE(hero, nullptr);
    const eng::Entity target = Still(0, 1.5f);
    RunSeconds(0.1);
    for (const int lv : {1, 6}) {
        SCOPED_TRACE(lv);
        hero->ChangeWeaponLv(lv);
        const std::vector<eng::Entity> before = WeaponEntities(107);
        hero->WeaponAttack();
        EXPECT_EQ(Fired(107, before, 1.3).size(), lv == 1 ? 2u : 12u);
        // Lets the level 1 volley finish, so no late bolt of it is counted for level 6.
        RunSeconds(1.6);
    }
    EXPECT_GT(Lost(target), 0);
    // The old target has to go before the cast, so that the beam can choose only between the two
    // enemies made next.
    Entities().Destroy(target);
    Still(2, 2);      // nearer, outside the cone round +x
    Still(10, 0.5f);  // inside it
    Cast();
    RunSeconds(0.2);
    // The far enemy is about 10.01 away, so the scale is 0.13 * 10.01, about 1.30, and the hit
    // effect sits at 6 * 1.30, about 7.81. Had the beam taken the enemy at (2, 2), 2.83 away, the
    // scale would be about 0.37.
    EXPECT_NEAR(hero->BeamScale(), 2 * 0.065f * std::hypot(10.0f, 0.5f), 1e-4);
    EXPECT_NEAR(hero->skillFxHit->GetTransform().LocalPosition().x, 6 * hero->BeamScale(), 1e-3);
}

TEST_F(HeroSceneBattleTest, Hero8ChainsAtItsPaceAndItsPulsesPeakAndHeal) {
    Hero8* hero = Quiet<Hero8>(8);
    ASSERT_NE(hero, nullptr);
    const eng::Entity links[] = {Still(3, 0), Still(6, 0), Still(9, 0)};
    hero->WeaponAttack();
    // Each link's hit comes at 0.04, 0.06 and 0.08 s (to the frame) and
    // hurts its enemy in the frame it is there.
    const double t0 = eng::Time::Now();
    // -1 marks a link not hurt yet, so only the first frame with a loss is kept.
    std::vector<double> hitAt, hurtAt(3, -1);
    for (int f = 0; f < 12; ++f) {
        for (eng::Entity e : Collect(108, 1.0 / 60)) {
            (void)e;
            hitAt.push_back(eng::Time::Now() - t0);
        }
        for (std::size_t i = 0; i < 3; ++i)
            if (hurtAt[i] < 0 && Lost(links[i]) > 0) hurtAt[i] = eng::Time::Now() - t0;
    }
    ASSERT_EQ(hitAt.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Hits show up on whole frames: 0.04 s lies between frame 2 (0.033 s) and frame 3 (0.05
        // s), hence the tolerance of one frame.
        EXPECT_NEAR(hitAt[i], 0.04 + 0.02 * double(i), 1.0 / 60 + 1e-6) << i;
        EXPECT_NEAR(hurtAt[i], hitAt[i], 1.0 / 60 + 1e-6) << i;
    }

    // Half health leaves room for the three heals, about 6 % of the maximum together.
    hero->curHp = hero->maxHp / 2;
    const int before = hero->curHp;
    Cast();
    float peak = 0;
    // 150 frames are 2.5 s: long enough for the pulses at 0, 1 and 2 s.
    for (int f = 0; f < 150; ++f) {
        eng::Loop::RunFrames(1);
        // The chain's hits also carry id 108, so the kind is checked too before a range counts
        // toward the peak.
        for (eng::Entity e : WeaponEntities(108))
            if (const WeaponComponent w = Entities().Get<WeaponComponent>(e); w.weaponKind == 334)
                peak = std::max(peak, w.range);
    }
    EXPECT_NEAR(peak, 2.5f, 0.05f);
    // Each heal loses its fraction before they are summed: with a maximum of 1040, 20.8 becomes 20
    // and the total is 60, not 62.
    EXPECT_EQ(hero->curHp - before, 3 * int(0.02f * float(hero->maxHp)));  // at 0, 1 and 2 s
}

}  // namespace
