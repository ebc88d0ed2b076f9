/*
 * Steps a small battle world and checks how WeaponStyleSystem moves weapons of different kinds,
 * and which bullets WeaponChecker removes. Each test fills in a WeaponComponent, adds it as an
 * entity, runs one or more steps and reads the components back. The two fixtures share the same
 * base world but add one system each, so motion and bullet removal are tested apart.
 */
#include "BattleWorldFixture.h"
#include "battle/flow/LevelManager.h"
#include "battle/world/BulletTag.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/FenceTag.h"
#include "battle/world/WeaponChecker.h"
#include "battle/world/WeaponStyleSystem.h"

namespace {

class WeaponMotionTest : public BattleWorldFixture {
protected:
    // The map kind starts at 1, the open field; a test that needs walls changes it through level_
    // before stepping. The component belongs to its scene object, and nothing here deletes it.
    WeaponMotionTest() {
        level_ = eng::SceneObject::Create("LevelManager")->AddComp<LevelManager>();
        level_->mapKind = 1;
        world_.AddSystem<WeaponStyleSystem>();
    }
    // Adds the weapon together with an empty scene object link. A test that wants a visible object
    // to follow the weapon fills that link afterwards.
    eng::Entity Moving(eng::Vec3 p, const WeaponComponent& w) {
        const eng::Entity e = AddWeapon(p, w);
        M().AddManaged<EntitySceneObjectComponent>(e);
        return e;
    }
    eng::Vec3 Pos(eng::Entity e) { return M().Get<eng::Translation>(e).value; }
    // Returns a copy, so each check has to call it again after a step, and changing the result
    // does not reach the entity.
    WeaponComponent W(eng::Entity e) { return M().Get<WeaponComponent>(e); }
    LevelManager* level_;
};

// Radius 1 gives an orbit of 1.3 at card level 0 and 1.95 at level 5, which is half as wide again.
// The start at (9, 9, 9) plays no part, since the position is set anew, with z at 0.
TEST_F(WeaponMotionTest, OrbitWidensWithTheAttackSpeedCard) {
    for (int lv : {0, 5}) {
        GlabolData::MoreAckSpdLv = lv;
        WeaponComponent w = Weapon(0.5f, 1);
        w.weaponKind = 0;
        w.radius = 1;
        const eng::Entity e = Moving({9, 9, 9}, w);
        Step();
        EXPECT_NEAR(glm::length(eng::Vec2(Pos(e))), lv == 0 ? 1.3f : 1.95f, 1e-5) << lv;
        EXPECT_EQ(Pos(e).z, 0);
        M().Destroy(e);
    }
}

// The weapon starts a thousandth short of x = 3, so one step is enough to reach the wall. Only map
// kind 2 turns it back.
TEST_F(WeaponMotionTest, BouncerTurnsAtTheCorridorWallsOffTheOpenField) {
    for (int kind : {1, 2}) {
        level_->mapKind = kind;
        WeaponComponent w = Weapon(0.5f, 1);
        w.weaponKind = 3;
        w.hasInit = true;
        w.direction = {1, 0, 0};
        w.spd = 1;
        const eng::Entity e = Moving({2.999f, 0, 0}, w);
        Step();
        EXPECT_EQ(W(e).direction.x, kind == 1 ? 1 : -1) << kind;
        M().Destroy(e);
    }
}

// The order of creation matters here: the enemy at distance 4 is made before the one at distance 2
// and is struck first, so the nearest does not win. Both weapons stand at (5, 5), more than four
// from either enemy, so the reach is not measured from the weapon.
TEST_F(WeaponMotionTest, LightningStrikesTheFirstEnemyWithinFourAndSkipsFences) {
    const eng::Entity fence = Enemy({1, 0, 1}, 10);
    M().Add(fence, FenceTag{});
    const eng::Entity target = Enemy({0, 4, 1}, 10);
    Enemy({0, 2, 1}, 10);
    WeaponComponent w = Weapon(0, 1);
    w.weaponKind = 4;
    w.tempValue = 0.7f;
    const eng::Entity a = Moving({5, 5, 5}, w);
    const eng::Entity b = Moving({5, 5, 5}, w);
    Step();
    EXPECT_EQ(Pos(a), eng::Vec3(0, 4, 0));
    EXPECT_EQ(W(a).range, 0.7f);
    EXPECT_EQ(Pos(b), eng::Vec3(0, 2, 0));  // strikes of one frame pick different enemies
    Step();
    // The reach taken from tempValue lasts for the strike's own step and is back to 0 in the next.
    EXPECT_EQ(W(a).range, 0);
    (void)target;
}

TEST_F(WeaponMotionTest, ThrownToAPointEndsWithinATenth) {
    WeaponComponent w = Weapon(0.3f, 1);
    w.weaponKind = 105;
    w.touchOffset = {1, 0};
    const eng::Entity e = Moving({0, 0, 0}, w);
    int frames = 0;
    // The limit of 100 ends the loop if the weapon never goes. After nine steps it is at 0.825,
    // still 0.175 short; after ten it is at 0.917, which is 0.083 short and near enough.
    while (M().Exists(e) && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_FALSE(M().Exists(e));
    EXPECT_EQ(frames, 10);  // 5.5 / 60 a frame: within 0.1 of x = 1 after ten steps
}

TEST_F(WeaponMotionTest, PulsingRingGrowsShrinksAndRests) {
    WeaponComponent w = Weapon(0, 1);
    w.weaponKind = 334;
    const eng::Entity e = Moving({0, 0, 0}, w);
    for (int i = 0; i < 130; ++i) Step();
    EXPECT_EQ(W(e).tempValue, 2);
    EXPECT_LE(W(e).range, 0);
    // The resting reach may lie a little below zero, so its value is kept and compared instead of
    // expecting exactly 0.
    const float rest = W(e).range;
    Step();
    EXPECT_EQ(W(e).range, rest);
}

TEST_F(WeaponMotionTest, ReboundingShotWithNoReboundsLeftIsDestroyedByItsNextHit) {
    WeaponComponent w = Weapon(0.3f, 1);
    w.weaponKind = 335;
    w.IsAtkRebound = true;
    w.IsHit = true;
    w.direction = {1, 0, 0};
    const eng::Entity e = Moving({0, 0, 0}, w);
    Step();
    EXPECT_EQ(W(e).NowReboundCount, 1);
    EXPECT_TRUE(W(e).desSelfWhenTouch);
    EXPECT_FALSE(W(e).IsAtkRebound);
    EXPECT_EQ(W(e).range, 0);
    // Ten steps of 1/60 s are 0.167 s, just past the pause, so the original reach of 0.3 is back.
    for (int i = 0; i < 10; ++i) Step();  // the 0.15 s without reach
    EXPECT_EQ(W(e).range, 0.3f);
}

TEST_F(WeaponMotionTest, StraightShotWithoutDirectionStandsAndLinkedObjectFollows) {
    WeaponComponent w = Weapon(0.3f, 1);
    w.weaponKind = 888;
    w.spd = 6;
    const eng::Entity still = Moving({1, 1, 0}, w);
    // The first weapon was added before this line and keeps its zero direction. The second moves 6
    // * 0.5 = 3 along y, and both end at z = -1.
    w.direction = {0, 1, 0};
    const eng::Entity e = Moving({0, 0, 0}, w);
    eng::SceneObject* look = eng::SceneObject::Create("look");
    M().GetManaged<EntitySceneObjectComponent>(e)->sceneObject = look;
    Step(0.5f);
    EXPECT_EQ(Pos(still), eng::Vec3(1, 1, -1));
    EXPECT_EQ(Pos(e), eng::Vec3(0, 3, -1));
    EXPECT_EQ(look->GetTransform().Position(), eng::Vec3(0, 3, -1));
}

// Bullets here carry nothing but a position and the tag, which is enough for WeaponChecker to find
// them.
class WeaponCheckerTest : public BattleWorldFixture {
protected:
    WeaponCheckerTest() { world_.AddSystem<WeaponChecker>(); }
    eng::Entity Bullet(eng::Vec3 p) { return M().CreateWith(eng::Translation{p}, BulletTag{}); }
};

// The limit includes 0.2 itself: the bullet at 0.2 goes and the one at 0.21 stays, though the
// weapon's own reach is 0.
TEST_F(WeaponCheckerTest, BulletsWithinTwoTenthsOfAnyWeaponCentreGo) {
    WeaponComponent w = Weapon(0, 1);  // no reach of its own
    w.touchOffset = {5, 5};             // plays no part
    AddWeapon({0, 0, 0}, w);
    const eng::Entity at = Bullet({0.2f, 0, 0});
    const eng::Entity beyond = Bullet({0.21f, 0, 0});
    Step();
    EXPECT_FALSE(M().Exists(at));
    EXPECT_TRUE(M().Exists(beyond));
}

TEST_F(WeaponCheckerTest, WithoutWeaponsNoBulletGoes) {
    const eng::Entity b = Bullet({0, 0, 0});
    Step();
    EXPECT_TRUE(M().Exists(b));
}

}  // namespace
