// The boss bullets' flight and hits, boss 10's blades and the enemy bullets.
#include "../world/BattleWorldFixture.h"

#include "battle/flow/UIManager.h"
#include "battle/world/BladeSystem.h"
#include "battle/world/BladeTag.h"
#include "battle/world/BossBulletSystem.h"
#include "battle/world/BossBulletTag.h"
#include "battle/world/BulletComponent.h"
#include "battle/world/BulletEnemyTag.h"
#include "battle/world/EnemyBulletSystem.h"
#include "battle/world/Spawner.h"
#include "engine/render/Camera.h"
#include "engine/res/App.h"

#include <glm/gtc/quaternion.hpp>

namespace {

// The arena runs from -5 to 5 in x and from -4 to 4 in y. Tests put bullets into the world by
// hand, advance it with Step(dt) and read the components again; the hero's large HP keeps hits
// from killing him.
class BossBulletTest : public BattleWorldFixture {
protected:
    BossBulletTest() {
        ui_ = eng::SceneObject::Create("UIManager")->AddComp<UIManager>();
        // Limit1 is the lower left corner and Limit2 the upper right one, unlike the corners of a
        // boss's box.
        ui_->Limit1 = {-5, -4};
        ui_->Limit2 = {5, 4};
        world_.AddSystem<BossBulletSystem>();
        heroBase_->curHp = heroBase_->maxHp = 100000;
    }
    // Builds the entity directly instead of through a Spawner maker, so a test can set any mix of
    // flags.
    eng::Entity Bullet(eng::Vec3 p, BossBulletTag tag) {
        return M().CreateWith(eng::Translation{p}, eng::Rotation{}, tag);
    }
    // Returns a copy, as Pos does, so a value read before a Step does not follow the bullet.
    BossBulletTag Tag(eng::Entity e) { return M().Get<BossBulletTag>(e); }
    eng::Vec3 Pos(eng::Entity e) { return M().Get<eng::Translation>(e).value; }
    UIManager* ui_;
};

TEST_F(BossBulletTest, TheFirstStepAimsAtTheHeroTurnedByTheOffset) {
    PlaceHero({0, 5, 0});
    BossBulletTag t;
    t.Range = 0.2f;
    t.spd = 1;
    t.offset = 2;  // 90 degrees to the left
    // A direction no aim could produce. It shows that the first step overwrites whatever is stored
    // while hasInit is false.
    t.direction = {7, 7, 7};
    const eng::Entity e = Bullet({0, 0, 0}, t);
    Step(0.5f);
    const BossBulletTag after = Tag(e);
    EXPECT_TRUE(after.hasInit);
    // The z of -1 takes part in the normalising though the flight is flat: y becomes 5 / sqrt(26),
    // about 0.98. Turned left by 90 degrees that is an x of -0.98, and (1 + 3) x 0.5 s = 2 units
    // of travel end near x = -1.96.
    const eng::Vec3 aim = glm::normalize(eng::Vec3(0, 5, -1));
    EXPECT_NEAR(after.direction.x, -aim.y, 1e-5f);
    EXPECT_NEAR(after.direction.y, aim.x, 1e-5f);
    // (spd + 3) x dt along the direction, z flat.
    EXPECT_NEAR(Pos(e).x, -aim.y * 2, 1e-4f);
    EXPECT_FLOAT_EQ(Pos(e).z, 0);
}

TEST_F(BossBulletTest, AReboundingBulletTurnsBackAtTheWall) {
    PlaceHero({0, -3, 0});
    BossBulletTag t;
    t.hasInit = true;
    t.rebound = true;
    t.Range = 0.2f;
    t.direction = {1, 0, 0.5f};
    const eng::Entity e = Bullet({4.99f, 0, 0}, t);
    Step(0.1f);
    // The wall is tested after the move and the bullet is not put back on it: 4.99 + 3 x 0.1 =
    // 5.29. Only the direction turns, losing its z on the way, and the next step brings the bullet
    // back to about 4.99.
    EXPECT_GT(Pos(e).x, 5);
    EXPECT_FLOAT_EQ(Tag(e).direction.x, -1);
    EXPECT_FLOAT_EQ(Tag(e).direction.z, 0);
    Step(0.1f);
    EXPECT_LT(Pos(e).x, 5.1f);
}

TEST_F(BossBulletTest, HomingClosesAFractionAndSpinStopsWhenAsked) {
    PlaceHero({0, 4, 0});
    BossBulletTag homing;
    homing.isTrackingBullet = true;
    homing.Range = 0.1f;
    // The z of 3 differs from the hero's so that the test can see homing leave it alone. In y the
    // bullet covers dt of the distance left: 4 x 0.25 = 1.
    const eng::Entity h = Bullet({0, 0, 3}, homing);
    BossBulletTag still;
    still.hasInit = true;
    still.stopRot = true;
    still.Range = 0.1f;
    still.direction = {0, -1, 0};
    const eng::Entity s = Bullet({2, 0, 0}, still);
    // A copy that differs in stopRot alone, so the flag must account for any difference in turn
    // between the two.
    BossBulletTag spinning = still;
    spinning.stopRot = false;
    const eng::Entity r = Bullet({-2, 0, 0}, spinning);
    Step(0.25f);
    EXPECT_FLOAT_EQ(Pos(h).y, 1);
    EXPECT_FLOAT_EQ(Pos(h).z, 3);
    EXPECT_EQ(M().Get<eng::Rotation>(s).value, eng::Quat(1, 0, 0, 0));
    // The spin is 15 radians a second, here 3.75. That is more than half a turn but less than a
    // whole one, where glm::angle still gives the full figure; a step longer than about 0.4 s
    // would wrap round and need another expected value.
    EXPECT_NEAR(glm::angle(M().Get<eng::Rotation>(r).value), 15 * 0.25f, 1e-4f);
}

TEST_F(BossBulletTest, TouchDestroysOnlyWhenTheBulletSaysSo) {
    PlaceHero({0, 0, 0});
    BossBulletTag stays;
    stays.hasInit = true;
    stays.Range = 0.5f;
    stays.Damage = 30;
    stays.direction = {0, 0, 0};
    // Bullets fly at spd + 3, so -3 cancels the built-in speed.
    stays.spd = -3;  // stands still
    Bullet({0.1f, 0, 0}, stays);
    BossBulletTag goes = stays;
    goes.touchDes = true;
    Bullet({-0.1f, 0, 0}, goes);
    Step();
    // Both bullets touch the hero and both carry 30, so the HP below does not depend on which is
    // handled first. Only the one with touchDes is removed.
    EXPECT_EQ(Count(eng::QueryDesc().All<BossBulletTag>()), 1);
    EXPECT_EQ(heroBase_->curHp, 100000 - 30);  // the second hit meets the hero's damage lock
}

// A camera on the arena's right wall: its view (1.125 x 2 each way) and the
// arena (5 x 4 each way) are left behind a bullet's size further on.
class BossBulletExitTest : public BossBulletTest {
protected:
    BossBulletExitTest() {
        // 720 / 1280 is 0.5625, which makes the view's half width 1.125 for an ortho size of 2.
        // With the camera at x = 6 the view spans 4.875 to 7.125 in x and -2 to 2 in y.
        eng::App::SetScreenSize(720, 1280);
        eng::SceneObject* o = eng::SceneObject::Create("MainCamera");
        o->GetTransform().SetPosition({6, 0, -10});
        o->AddComp<eng::Camera>()->SetOrthoSize(2);
    }
};

TEST_F(BossBulletExitTest, ABulletGoesOncePastTheArenaAndTheView) {
    PlaceHero({0, 0, 0});
    BossBulletTag still;
    still.hasInit = true;
    still.spd = -3;  // stands where it is put
    BossBulletTag homing;
    homing.isTrackingBullet = true;
    // A bullet goes only when it is past both the arena and the view by more than its size, here
    // 1. On the right those bounds are 6 and 8.125, so 9.5 goes while 8 stays; on the left -6.5 is
    // beyond -6 and far out of view. A homing bullet is exempt wherever it is.
    const struct {
        const char* what;
        eng::Vec3 at;
        BossBulletTag tag;
        bool stays;
    } cases[] = {
        {"in the arena, out of view", {-4.5f, 3, 0}, still, true},
        {"past the wall, in view", {7, 0, 0}, still, true},
        {"past the wall and the view", {9.5f, 0, 0}, still, false},
        {"past the far wall, out of view", {-6.5f, 0, 0}, still, false},
        {"past the wall, at the view's edge", {8, 0, 0}, still, true},
        {"past the top and the view", {6, 7.5f, 0}, still, false},
        {"homing, past both", {-9, 9, 0}, homing, true},
    };
    // All bullets exist before the single Step, and made[i] belongs to cases[i], so the two must
    // keep the same order.
    std::vector<eng::Entity> made;
    for (const auto& c : cases) made.push_back(Bullet(c.at, c.tag));
    Step();
    for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(M().Exists(made[i]), cases[i].stays) << cases[i].what;

    // Without an arena nothing ends by where it is.
    ui_->Limit1 = ui_->Limit2 = {0, 0};
    const eng::Entity far = Bullet({50, 0, 0}, still);
    Step();
    EXPECT_TRUE(M().Exists(far));
}

TEST_F(BossBulletExitTest, AReboundingBulletTurnsThreeTimesThenFliesOutAndGoes) {
    PlaceHero({0, -3, 0});
    BossBulletTag t;
    t.hasInit = true;
    t.rebound = true;
    t.direction = {1, 0, 0};
    const eng::Entity e = Bullet({4.99f, 0, 0}, t);
    // Out at the right wall, back at the left, out at the right again: 10 s
    // at 3 units a second, then on through the left wall.
    for (int i = 0; i < 600; ++i) Step();
    ASSERT_TRUE(M().Exists(e));
    // The third turn uses up the bounces, so the bullet now heading left will not turn again at
    // that wall.
    EXPECT_EQ(Tag(e).bounces, BossBulletSystem::kMaxBounces);
    EXPECT_LT(Tag(e).direction.x, 0);
    eng::Vec3 last = Pos(e);
    // The position is saved before each Step because it cannot be read once the bullet is gone. A
    // step covers 0.05, so the last saved x lies within that distance of the limit at -6, hence
    // the tolerance of 0.06.
    for (int i = 0; i < 120 && M().Exists(e); ++i) {
        last = Pos(e);
        Step();
    }
    EXPECT_FALSE(M().Exists(e));
    EXPECT_NEAR(last.x, -6, 0.06f);  // a bullet's size past the left wall
}

TEST_F(BattleWorldFixture, BladesShareOneCoolDown) {
    // The cool-down belongs to the system and not to a blade: it starts at 0.2, and 0.1 s leaves
    // it running although both blades are in reach.
    BladeSystem* blades = world_.AddSystem<BladeSystem>();
    heroBase_->curHp = 1000;
    PlaceHero({0, 0, 0});
    M().CreateWith(eng::Translation{{0.3f, 0, 0}}, BladeTag{0.5f, 20});
    M().CreateWith(eng::Translation{{-0.3f, 0, 0}}, BladeTag{0.5f, 20});
    Step(0.1f);
    EXPECT_EQ(heroBase_->curHp, 1000);  // 0.2 at the start
    // Clears the hero's own damage lock before each later step, so that an unchanged HP points to
    // the blades' cool-down.
    heroBase_->isDamaging = false;
    Step(0.15f);
    EXPECT_EQ(heroBase_->curHp, 980);  // one blade only
    // The hit refills the cool-down to its full 0.2, so the 0.1 s step below cannot hit again.
    EXPECT_FLOAT_EQ(blades->RecoverTime(), 0.2f);
    heroBase_->isDamaging = false;
    Step(0.1f);
    EXPECT_EQ(heroBase_->curHp, 980);
}

TEST_F(BattleWorldFixture, EnemyBulletsHurtAThirdAndWeaponsBlockThem) {
    world_.AddSystem<EnemyBulletSystem>();
    heroBase_->curHp = 1000;
    PlaceHero({0, 0, 0});
    const auto bullet = [&](eng::Vec3 p, int dmg) {
        BulletComponent b;
        b.dmg = dmg;
        return M().CreateWith(eng::Translation{p}, b, BulletEnemyTag{});
    };
    // 31 / 3 gives 10, hence the 990 below. Neither 50 may reach the hero: each would take 16
    // more.
    bullet({0.3f, 0, 0}, 31);   // at 0.3 exactly: a third, rounded down
    bullet({0, 2, 0}, 50);      // blocked: within 0.2 of a weapon
    bullet({0, -2, 0}, 50);     // 0.25 from a weapon: stays
    AddWeapon({0.1f, 2, 0}, Weapon(0.1f, 1));
    AddWeapon({0, -2.25f, 0}, Weapon(0.1f, 1));
    Step();
    EXPECT_EQ(heroBase_->curHp, 990);
    // The bullet that hit and the blocked one are gone; the one left is at y = -2.
    EXPECT_EQ(Count(eng::QueryDesc().All<BulletEnemyTag>()), 1);
    // A bullet of 2 deals nothing and still goes.
    heroBase_->isDamaging = false;
    // 2 / 3 truncates to 0. The lock was cleared just above, so it is the rounding that leaves the
    // HP as it was.
    bullet({0, 0.1f, 0}, 2);
    Step();
    EXPECT_EQ(heroBase_->curHp, 990);
    EXPECT_EQ(Count(eng::QueryDesc().All<BulletEnemyTag>()), 1);
}

TEST_F(BattleWorldFixture, AnEnemyBulletAScreenHeightFromTheHeroGoes) {
    world_.AddSystem<EnemyBulletSystem>();
    PlaceHero({0, 0, 0});
    // Read from Spawner instead of written as a number, so the test follows the constant. The
    // bullets stand 0.1 inside and 0.1 outside it, on different axes, which covers the distance
    // upwards and to the left.
    const float far = Spawner::FarFromHero();
    const eng::Entity near = M().CreateWith(eng::Translation{{0, far - 0.1f, 0}}, BulletComponent{}, BulletEnemyTag{});
    const eng::Entity gone = M().CreateWith(eng::Translation{{-far - 0.1f, 0, 0}}, BulletComponent{}, BulletEnemyTag{});
    Step();
    EXPECT_TRUE(M().Exists(near));
    EXPECT_FALSE(M().Exists(gone));
}

}  // namespace
