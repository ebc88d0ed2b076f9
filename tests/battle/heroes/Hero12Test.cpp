/*
 * Drives Hero12 through the engine's frame loop and checks its swords, their ring of slots, both
 * forms of attack and the skill zone. SetUp builds a level 1 hero with twelve sword objects, and
 * the level decides how many of them are active. The helpers read slot positions and angles
 * straight from the scene, so most checks compare positions before and after a run of frames.
 * Visible swords have weapon entities with id 112, and the skill zone uses the same id. Gear flags
 * go on the shared heroManager before LaunchSkill is called.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero12.h"
#include "battle/heroes/Hero12Pos.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/EntitySceneObjectSystem.h"
#include "battle/world/FollowSceneObjectSystem.h"

#include <cmath>

namespace {

using battletest::HeroFixture;
using battletest::Made;

class Hero12Test : public HeroFixture {
protected:
    // The two prototype entities are stored on heroManager before MakeHero runs, so the hero can
    // find them from its first frame. The single frame afterwards lets the hero finish setting up,
    // and the assertion on twelve swords is what allows the tests to index 0 to 11 freely at level
    // 1, when just four are shown.
    void SetUp() override {
        HeroFixture::SetUp();
        eng::World::Default().AddSystem<FollowSceneObjectSystem>();
        eng::World::Default().AddSystem<EntitySceneObjectSystem>();
        heroManager->bullet12Entity = Entities().CreateWith(eng::Translation{}, eng::Prototype{});
        heroManager->bullet12SkillEntity = Entities().CreateWith(eng::Translation{}, eng::Prototype{});
        hero = MakeHero<Hero12>("Heroes/Hero12", 12);
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
        ASSERT_EQ(hero->allSwords.size(), 12u);
    }
    Hero12Sword& Sword(int i) { return *hero->allSwords[size_t(i)]; }
    // Counts by the sword's own active flag, so it tells how many are visible, while Weapons(112)
    // tells how many have an entity. The two can differ during an attack, when a hidden sword
    // keeps its entity.
    int Shown() {
        int n = 0;
        for (auto& s : hero->allSwords) n += s->Owner().ActiveSelf();
        return n;
    }
    Hero12Pos* Slot(int i) {
        return hero->Owner().ChildByName("Ring")->ChildByName("Pos" + std::to_string(i))->GetComp<Hero12Pos>();
    }
    // atan2 yields -180 to 180 degrees, so the angle jumps when a slot crosses the negative x
    // axis. Differences therefore go through Turned instead of plain subtraction.
    static float AngleOf(eng::Vec3 local) { return glm::degrees(std::atan2(local.y, local.x)); }
    // Counterclockwise turn in the range 0 to 360. Adding 720 keeps the value positive before
    // fmod, which would otherwise keep a negative sign: from 170 to -130 gives -300 + 720 = 420,
    // and so 60.
    static float Turned(float from, float to) { return std::fmod(to - from + 720.0f, 360.0f); }
    Hero12* hero = nullptr;
};

TEST_F(Hero12Test, TwoSwordsALevelFromFourToTwelve) {
    // The cases fit two swords plus two a level with a cap of twelve: level 4 gives 10, level 5
    // gives 12, and level 6 would give 14 but stays at 12.
    for (auto [lv, n] : {std::pair{1, 4}, {2, 6}, {4, 10}, {5, 12}, {6, 12}}) EXPECT_EQ(Hero12::SwordsAt(lv), n) << lv;
    EXPECT_FLOAT_EQ(heroManager->SkillSustainTime, 8);
    EXPECT_EQ(Shown(), 4);
    const std::vector<WeaponComponent> swords = Weapons(112);
    ASSERT_EQ(swords.size(), 4u);
    for (const WeaponComponent& w : swords) {
        EXPECT_EQ(w.weaponKind, 999);
        EXPECT_FLOAT_EQ(w.range, 0.3f);
        EXPECT_EQ(w.hitFx, 2);
        EXPECT_TRUE(w.isMainWeapon);
        EXPECT_EQ(w.dmg, hero->WeaponFinalDmg());
    }
    EXPECT_TRUE(Sword(0).Fx1->ActiveSelf());
    hero->ChangeWeaponLv(5);
    EXPECT_EQ(Shown(), 12);
    EXPECT_EQ(Weapons(112).size(), 12u);
    EXPECT_FALSE(hero->FxFire->ActiveSelf());
    hero->ChangeWeaponLv(6);
    EXPECT_EQ(Weapons(112).size(), 12u);  // level 6 changes the looks, not the count
    EXPECT_TRUE(hero->FxFire->ActiveSelf());
    EXPECT_TRUE(Sword(11).Fx6->ActiveSelf());
    EXPECT_FALSE(Sword(11).Fx1->ActiveSelf());
    // Read again after the level changes, because damage stored in the weapon components has to
    // match the hero's damage at the new level.
    for (const WeaponComponent& w : Weapons(112)) EXPECT_EQ(w.dmg, hero->WeaponFinalDmg());
}

// The turn is tied to frames and not to elapsed time. Sixty frames at the default step turn the
// ring 60 degrees, while thirty frames of 1/30 s also last one second but turn it 30. A version
// scaled by delta time would pass the first check and fail the second.
TEST_F(Hero12Test, TheRingTurnsADegreeAFrameAndNotWhilePaused) {
    RunSeconds(0.1);
    const float r = glm::length(Slot(3)->GetTransform().LocalPosition());
    EXPECT_NEAR(r, 1.2f, 1e-4);
    const float a0 = AngleOf(Slot(3)->GetTransform().LocalPosition());
    const float s0 = AngleOf(Slot(0)->GetTransform().LocalPosition());
    EXPECT_NEAR(Turned(s0, a0), 90, 1e-3);  // 30 degrees a slot
    eng::Loop::RunFrames(60);
    EXPECT_NEAR(Turned(a0, AngleOf(Slot(3)->GetTransform().LocalPosition())), 60, 1e-2);
    const float a1 = AngleOf(Slot(3)->GetTransform().LocalPosition());
    eng::Loop::RunFrames(30, 1.0f / 30);  // one second at 30 frames a second
    const float a2 = AngleOf(Slot(3)->GetTransform().LocalPosition());
    EXPECT_NEAR(Turned(a1, a2), 30, 1e-2);
    // A scale of 0 stops game time while frames still run, so a turn that merely counted frames
    // would go on here. The scale is a static setting and not part of the hero, so it is put back
    // by hand.
    eng::Time::SetScale(0);
    eng::Loop::RunFrames(30);
    EXPECT_NEAR(AngleOf(Slot(3)->GetTransform().LocalPosition()), a2, 1e-4);
    eng::Time::SetScale(1);
    // A shown sword sits on its slot.
    const eng::Vec3 sword = Sword(3).GetTransform().LocalPosition();
    const eng::Vec3 slot = Slot(3)->GetTransform().LocalPosition();
    EXPECT_NEAR(glm::length(sword - slot), 0, 1e-4);
}

// Level 5 is used because all twelve swords are then shown. The first leaves at 0.05 s and the
// last at 0.6 s, which makes eleven gaps of 0.05 s on average, or three frames each at 60 frames a
// second.
TEST_F(Hero12Test, SwordsLeaveAFrameApartTheTwelfthAtPoint6) {
    hero->ChangeWeaponLv(5);
    RunSeconds(0.1);
    hero->WeaponAttack();
    // Holds the frame in which each sword first became busy, with -1 for not yet. A sword that
    // never left keeps -1 and fails the strict ordering check below. Fifty frames leave room after
    // the expected frame 36.
    std::vector<int> left(12, -1);
    for (int f = 1; f <= 50; ++f) {
        eng::Loop::RunFrames(1);
        for (int i = 0; i < 12; ++i)
            if (left[size_t(i)] < 0 && Sword(i).IsAkting) left[size_t(i)] = f;
    }
    EXPECT_NEAR(left[0] / 60.0, 0.05, 0.02);
    EXPECT_NEAR(left[11] / 60.0, 0.6, 0.02);
    for (int i = 1; i < 12; ++i) EXPECT_GT(left[size_t(i)], left[size_t(i - 1)]) << i;
}

TEST_F(Hero12Test, ASwordGoesOutThreeSwingsAndComesHomeHidden) {
    RunSeconds(0.1);
    Hero12Sword& s = Sword(0);
    // Taken before the launch, since the sword's local position changes as soon as it flies. The
    // later positions are all worked out from this direction.
    const eng::Vec3 dir = glm::normalize(s.GetTransform().LocalPosition());
    s.LaunchAtk();
    EXPECT_TRUE(s.IsAkting);
    RunSeconds(0.2);
    EXPECT_NEAR(glm::length(s.GetTransform().LocalPosition() - dir * 3.0f), 0, 0.05f);
    const float before = s.GetTransform().LocalEulerZ();
    RunSeconds(0.5);  // the swing ends half a unit to the side, turned half round
    const eng::Vec3 end = dir * 3.0f + 0.5f * Hero12Sword::GetVerticalDir(dir);
    EXPECT_NEAR(glm::length(s.GetTransform().LocalPosition() - end), 0, 0.05f);
    // The turn can be +180 or -180 depending on the side, so just its size is compared.
    EXPECT_NEAR(std::abs(s.GetTransform().LocalEulerZ() - before), 180, 1);
    EXPECT_TRUE(s.Owner().ActiveSelf());
    RunSeconds(0.7);  // home: hidden once within 1.25 of the centre
    EXPECT_FALSE(s.Owner().ActiveSelf());
    // Being hidden and being finished are separate states: the sword disappears on its way in but
    // stays busy until the flight ends. Code that needs to know whether a sword is free must read
    // IsAkting, not visibility.
    EXPECT_TRUE(s.IsAkting);
    RunSeconds(0.15);
    EXPECT_FALSE(s.IsAkting);
    eng::Loop::RunFrames(1);  // the slot shows it again, with its appear effect
    EXPECT_TRUE(s.Owner().ActiveSelf());
    EXPECT_GE(Made("FX_Character12_show"), 1);
    EXPECT_EQ(Weapons(112).size(), 4u);  // its entity stayed all along
}

TEST_F(Hero12Test, TheSwingsSideAndTurn) {
    const struct {
        eng::Vec3 dir, side;
        float turn;
    } cases[] = {
        {{0, 1, 0}, {1, 0, 0}, -180},          // above, side to the right
        {{0, -1, 0}, {1, 0, 0}, 180},          // below, side to the right
        {{1, 0, 0}, {0, 1, 0}, -180},          // on the axis: y is not above
        {{-0.6f, 0.8f, 0}, {0.8f, 0.6f, 0}, -180},
        {{0.6f, 0.8f, 0}, {-0.8f, 0.6f, 0}, 180},
    };
    for (const auto& c : cases) {
        const eng::Vec3 side = Hero12Sword::GetVerticalDir(c.dir);
        EXPECT_NEAR(glm::length(side - c.side), 0, 1e-5) << c.dir.x << "," << c.dir.y;
        EXPECT_FLOAT_EQ(Hero12Sword::SwingTurn(c.dir * 3.0f, side), c.turn) << c.dir.x << "," << c.dir.y;
    }
    // From (0, 3) outward along +y the side is (1, 0), so the path ends half a unit to the right
    // at (0.5, 3). The middle point must lie clearly above 3, which rules out a straight line
    // between the ends.
    const std::vector<eng::Vec3> path = Hero12Sword::SwingPath({0, 3, 0}, {0, 1, 0});
    ASSERT_EQ(path.size(), 100u);
    EXPECT_NEAR(glm::length(path.back() - eng::Vec3{0.5f, 3, 0}), 0, 1e-5);
    EXPECT_GT(path[49].y, 3.2f);  // bowed outward
}

TEST_F(Hero12Test, LevelSixFliesToTheNearestEnemyThenHome) {
    hero->ChangeWeaponLv(6);
    // The farther enemy, about 7.1 away, is created before the nearer one at about 3.2, so taking
    // the first enemy found would pick the wrong target.
    Enemy(5, 5);
    Enemy(3, 1);
    RunSeconds(0.1);
    hero->WeaponAttack();
    RunSeconds(0.05);
    Hero12Sword& s = Sword(0);
    EXPECT_TRUE(s.IsAkting);
    EXPECT_NEAR(s.localTargetPos.x, 3, 1e-5);
    EXPECT_NEAR(s.localTargetPos.y, 1, 1e-5);
    float nearest = 99;
    bool detached = false;
    for (int f = 0; f < 60; ++f) {  // out 0.25 s, then 0.7 s to the target
        eng::Loop::RunFrames(1);
        // World position is read because the sword leaves its parent during this flight, which
        // changes what its local position means. The smallest distance over the run is kept, so
        // the test does not depend on the exact frame of arrival.
        const eng::Vec3 at = s.GetTransform().Position();
        nearest = std::min(nearest, glm::length(eng::Vec2{at.x - 3, at.y - 1}));
        detached |= s.Owner().Parent() == nullptr;
    }
    EXPECT_LT(nearest, 0.02f);
    EXPECT_TRUE(detached);
    RunSeconds(0.85);
    EXPECT_FALSE(s.IsAkting);
    EXPECT_EQ(s.Owner().Parent(), s.bindingModel.Get());
}

// With no target ever found, the position stays at kNoTarget and the sword keeps its parent, as in
// the swing attack. The second half shows that a lost target clears targetEntity but leaves its
// last position, so the two fields must not be treated as one state.
TEST_F(Hero12Test, LevelSixWithoutAnyEnemyEverSwingsInstead) {
    hero->ChangeWeaponLv(6);
    RunSeconds(0.1);
    hero->WeaponAttack();
    RunSeconds(0.3);
    Hero12Sword& s = Sword(0);
    EXPECT_EQ(hero->targetEntityPos, EnemySearch::kNoTarget);
    EXPECT_TRUE(s.IsAkting);
    EXPECT_EQ(s.Owner().Parent(), s.bindingModel.Get());
    // Once one was found, later swords fly to where it was.
    const eng::Entity e = Enemy(-2, 2);
    hero->SearchTarget();
    Entities().Destroy(e);
    hero->SearchTarget();
    EXPECT_TRUE(hero->targetEntity.IsNull());
    EXPECT_NEAR(hero->targetEntityPos.x, -2, 1e-5);
}

TEST_F(Hero12Test, TheZoneHitsHarderAndLastsEightSeconds) {
    heroManager->isSkill56 = true;
    hero->LaunchSkill();
    EXPECT_TRUE(hero->IsUseKill);
    // The hero's swords already carry id 112, so Collect has to leave them out for this to be
    // empty. The zone then appears between 0.05 and 0.15 s after the launch.
    EXPECT_TRUE(Collect(112, 0.05).empty());
    const std::vector<eng::Entity> zone = Collect(112, 0.1);
    ASSERT_EQ(zone.size(), 1u);
    const WeaponComponent w = Entities().Get<WeaponComponent>(zone[0]);
    // The product is cut to a whole number, not rounded: a damage of 13 would give 15.6 and so 15.
    EXPECT_EQ(w.dmg, int(1.2f * float(hero->WeaponFinalDmg())));
    EXPECT_FLOAT_EQ(w.range, 2);
    EXPECT_TRUE(w.isSkillWeapon);
    EXPECT_TRUE(w.IsStopMoveAttack);
    EXPECT_EQ(Made("FX_Character12_J1"), 1);
    // About 7.95 s after the launch the zone still exists, and at about 8.15 s both it and its
    // effect are gone, which brackets the eight seconds.
    RunSeconds(7.8);
    EXPECT_TRUE(Entities().Exists(zone[0]));
    RunSeconds(0.2);
    EXPECT_FALSE(Entities().Exists(zone[0]));
    EXPECT_EQ(Made("FX_Character12_J1"), 0);
}

TEST_F(Hero12Test, GearSkill57GuardsWithin2Point3OfTheZone) {
    heroManager->isSkill57 = true;
    hero->LaunchSkill();
    RunSeconds(0.2);
    // 2.2 and 2.4 lie on either side of the limit. Going in, out and in again proves that the
    // guard is both dropped and regained, and the last case leaves the hero guarded for the hit
    // below.
    for (auto [away, guarded] : {std::pair{2.2f, true}, {2.4f, false}, {0.0f, true}}) {
        hero->GetTransform().SetPosition(hero->SkillPos + eng::Vec3{0, away, 0});
        eng::Loop::RunFrames(1);
        EXPECT_EQ(hero->Invincible, guarded) << away;
    }
    const int hp = hero->CurHp();
    heroManager->BeHit(50);
    EXPECT_EQ(hero->CurHp(), hp);
    // The hero still stands at the zone's centre here, so the guard must end because the skill
    // ended and not because of distance.
    hero->SkillFinish();
    eng::Loop::RunFrames(1);
    EXPECT_FALSE(hero->Invincible);
    heroManager->isSkill57 = false;
    hero->LaunchSkill();
    RunSeconds(0.2);
    EXPECT_FALSE(hero->Invincible);
}

}  // namespace
