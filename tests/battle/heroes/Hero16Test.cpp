/*
 * Checks Hero16's timed strikes and the slowing zones of its skill. A strike is a short-lived
 * entity with weapon id 116 placed at a fixed offset from the hero, so the tests record when each
 * one appears and where it is. The zones use weapon id 0, do no damage and come with effect
 * objects in fxList, and the hero gains its bonuses from being close to them.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero16.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace {

using battletest::HeroFixture;

class Hero16Test : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        hero = MakeHero<Hero16>("Heroes/Hero16", 16);
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    // New entities of `weaponId` with the second (after the attack) each appeared.
    std::vector<std::pair<double, eng::Entity>> Timed(int weaponId, double seconds) {
        // The world is scanned after each frame and an entity is noted the first time it is seen,
        // so the result is in order of appearance. Adding 0.5 rounds the frame count instead of
        // cutting it. Callers read the entities after the whole run, which works since nothing
        // here removes them when their 0.02 s lifetime is over.
        std::vector<std::pair<double, eng::Entity>> seen;
        for (int f = 1; f <= int(seconds * 60 + 0.5); ++f) {
            eng::Loop::RunFrames(1);
            for (eng::Entity e : WeaponEntities(weaponId))
                if (std::none_of(seen.begin(), seen.end(), [e](const auto& s) { return s.second == e; }))
                    seen.emplace_back(f / 60.0, e);
        }
        return seen;
    }
    Hero16* hero = nullptr;
};

TEST_F(Hero16Test, ItsThreeGearSkillsAreAlwaysOn) {
    EXPECT_TRUE(heroManager->isSkill76 && heroManager->isSkill77 && heroManager->isSkill78);
    EXPECT_EQ(hero->waveNum, 3);
    // A fresh HeroManager supplies the starting value, so the check is on the amount added and
    // keeps working if the default changes.
    EXPECT_FLOAT_EQ(heroManager->CritDmg - HeroManager{}.CritDmg, 0.5f);
}

TEST_F(Hero16Test, LevelFourStrikesAlternateFrontAndBackEachHurtingATenthLater) {
    hero->ChangeWeaponLv(4);
    hero->WeaponAttack();  // never aimed: along +x
    const auto hits = Timed(116, 1.0);
    ASSERT_EQ(hits.size(), 4u);
    const eng::Vec3 h = heroManager->POS();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Strikes start 0.2 s apart and each hurts 0.1 s after its start: 0.1, 0.3, 0.5 and 0.7 s.
        // Even ones land in front at +1, odd ones behind at -1.
        EXPECT_NEAR(hits[i].first, 0.2 * i + 0.1, 0.02);
        const eng::Vec3 p = PosOf(hits[i].second);
        EXPECT_NEAR(p.x - h.x, i % 2 == 0 ? 1 : -1, 1e-4);
        EXPECT_NEAR(p.y - h.y, 0, 1e-4);
        const WeaponComponent w = Entities().Get<WeaponComponent>(hits[i].second);
        EXPECT_FLOAT_EQ(w.range, 0.8f);
        EXPECT_EQ(w.weaponKind, 999);
        EXPECT_TRUE(w.isMainWeapon);
        EXPECT_FLOAT_EQ(Entities().Get<Lifetime>(hits[i].second).Value, 0.02f);
    }
}

TEST_F(Hero16Test, LevelSixStrikesFourWaysThreeAreasEach) {
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComp<eng::Canvas>();
    eng::Joystick* stick = eng::Joystick::Create(canvas);
    hero->finger = stick;
    // The stick is held up for one frame so the hero can read it and then let go. The attack still
    // starts upwards, so the hero must remember its last aim.
    stick->Hold({0, 1});
    eng::Loop::RunFrames(1);
    stick->ReleaseHold();
    eng::Loop::RunFrames(1);
    hero->ChangeWeaponLv(6);
    hero->WeaponAttack();
    const auto hits = Timed(116, 1.2);
    ASSERT_EQ(hits.size(), 12u);
    const eng::Vec3 h = heroManager->POS();
    // Starting from the aim, each way is a quarter turn counterclockwise from the one before.
    const eng::Vec2 ways[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(i * 3 + k);
            // Hits come in groups of three, one group a strike, so the index depends on the order
            // kept by Timed. Hit 7 is strike 2, area 1, expected at 0.7 s and 1.5 units below the
            // hero.
            const auto& [t, e] = hits[i * 3 + k];
            EXPECT_NEAR(t, 0.3 * i + 0.1, 0.02);
            const eng::Vec3 p = PosOf(e);
            EXPECT_NEAR(p.x - h.x, 1.5f * ways[i].x, 1e-4);
            EXPECT_NEAR(p.y - h.y, 1.5f * ways[i].y, 1e-4);
            EXPECT_FLOAT_EQ(Entities().Get<WeaponComponent>(e).range, 1.3f);
        }
}

TEST_F(Hero16Test, SkillZonesSlowWithoutHurtingAndSpeedTheHeroNearThem) {
    // Read before the launch, because the speed is raised once the hero is near a zone.
    const float base = hero->spd;
    hero->LaunchSkill();
    EXPECT_EQ(hero->fxList.size(), 3u);
    EXPECT_TRUE(WeaponEntities(0).empty());  // a frame later
    eng::Loop::RunFrames(1);
    const std::vector<eng::Entity> zones = WeaponEntities(0);
    ASSERT_EQ(zones.size(), 3u);
    const eng::Vec3 h = heroManager->POS();
    for (eng::Entity e : zones) {
        const WeaponComponent w = Entities().Get<WeaponComponent>(e);
        EXPECT_EQ(w.dmg, 0);
        EXPECT_FLOAT_EQ(w.range, 3);
        EXPECT_TRUE(w.isSlowdownWeapon);
        EXPECT_FALSE(w.isMainWeapon);
        EXPECT_FLOAT_EQ(Entities().Get<Lifetime>(e).Value, 10);
        EXPECT_TRUE(Entities().GetManaged<EntitySceneObjectComponent>(e));
        const eng::Vec3 p = PosOf(e);
        EXPECT_LE(std::abs(p.x - h.x), 2);
        EXPECT_LE(std::abs(p.y - h.y), 2);
    }
    // Every zone lies within 2.9 of the hero: in range.
    eng::Loop::RunFrames(1);
    EXPECT_TRUE(hero->isInRange);
    EXPECT_FLOAT_EQ(hero->spd, 1.5f * base);
    EXPECT_GT(hero->tempDmg, 0);
    bool healed = false;  // the heal timer comes back to 1 once a second near a zone
    // The timer counts down, so a rise between two frames means that it was reset. The 66 frames
    // last 1.1 s, enough to hold one reset wherever the timer started.
    for (int f = 0; f < 66; ++f) {
        const float before = hero->addHpCD;
        eng::Loop::RunFrames(1);
        healed = healed || hero->addHpCD > before;
    }
    EXPECT_TRUE(healed);
    // Nearness is judged by these effect objects, so destroying them must be enough to end the
    // bonus. The hero clears its own list in the frames that follow, and the loop leaves the list
    // itself alone.
    for (auto& r : hero->fxList) eng::SceneObject::Destroy(r.Get());
    eng::Loop::RunFrames(2);
    EXPECT_FALSE(hero->isInRange);
    EXPECT_TRUE(hero->fxList.empty());
    const float cd = hero->addHpCD;
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(hero->addHpCD, cd);  // runs only near a zone
}

}  // namespace
