// The boss-bullet makers: each row's tag, rotation and lifetime, boss 7's
// trail, the lasers and the blade.
#include "../world/BattleWorldFixture.h"

#include "battle/bosses/BossTemplates.h"
#include "battle/world/BladeTag.h"
#include "battle/world/BossBulletTag.h"
#include "battle/world/FollowSceneObjectTag.h"
#include "battle/world/LaserTag.h"
#include "battle/world/Lifetime.h"
#include "battle/world/RotComponent.h"
#include "battle/world/Spawner.h"
#include "battle/world/TemplateTag.h"
#include "engine/scene/Loop.h"

#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>

namespace {

// A half radian about z. The numbered makers in the table below turn their bullets by something
// else, so a bullet that still has exactly this value shows that its maker set no rotation, as row
// "16" expects.
const eng::Rotation kTemplateTurn{glm::angleAxis(0.5f, eng::Vec3(0, 0, 1))};

// Each test gets a Spawner whose bullet slots hold templates made here. A test calls one maker
// inside Made(), which hands back the new bullet, and then reads the bullet's components from the
// world.
class BossBulletMakersTest : public BattleWorldFixture {
protected:
    BossBulletMakersTest() {
        BossTemplates::Register();
        spawner_ = eng::SceneObject::Create("Spawner")->AddComp<Spawner>();
        Spawner& s = *spawner_;
        s.entityManager = &M();
        // All these slots get the same components, so a difference between two rows of the table
        // comes from the makers and not from their templates.
        for (eng::Entity* e : {&s.bossBullet1Entity, &s.bossBullet2Entity, &s.bossBullet3Entity, &s.bossBullet4Entity,
                               &s.bossBullet5Entity, &s.bossBullet6Entity, &s.bossBullet7Entity, &s.bossBullet9Entity,
                               &s.bossBullet10Entity, &s.bossBullet11Entity, &s.bossBullet14Entity,
                               &s.bossBullet15Entity, &s.bossBullet16Entity, &s.bossBullet17Entity})
            *e = Template(eng::Translation{}, BossBulletTag{}, kTemplateTurn);
        // The second template of boss 7 differs: it has a Lifetime of 6 and is not given
        // kTemplateTurn. InsBoss7Bullet2 with a last argument of 1 must replace the 6 by 1, and
        // with 0 must leave it, which the two "7b" rows check.
        s.bossBullet7Entity2 = Template(eng::Translation{}, BossBulletTag{}, Lifetime{6});
    }
    // The one bullet `make` creates.
    eng::Entity Made(const std::function<void()>& make) {
        // Counts are compared before and after, so bullets that earlier rows left in the world do
        // no harm.
        const auto before = M().MakeQuery(eng::QueryDesc().All<BossBulletTag>()).Entities();
        make();
        const auto after = M().MakeQuery(eng::QueryDesc().All<BossBulletTag>()).Entities();
        EXPECT_EQ(after.size(), before.size() + 1);
        // Takes the last entity of the query for the new one, so it relies on the query listing a
        // fresh bullet at the end. An empty result gives the null entity, which the caller has to
        // check before reading components.
        return after.empty() ? eng::kNullEntity : after.back();
    }
    Spawner* spawner_;
};

// One row of the table. The rows are filled by position, and five bools stand side by side, so a
// field added or moved here shifts values in the rows without a compile error.
struct Expect {
    const char* name;
    std::function<void(Spawner&)> make;
    // False leaves the aiming to the bullet's first step in BossBulletSystem. True keeps the
    // direction the maker stored, as in rows 7, 9 and 17.
    bool hasInit;
    float spd, range;
    // Makers that take an index count it from 1 and store one less: index 5 gives 4, and index 0
    // gives -1. InsBoss7Bullet2 stores the number it is given, so -1 stays -1.
    int offset;
    bool rebound, tracking, petrifying, touchDes, stopRot;
    // Checked through the value: true means that the bullet's turn is no longer kTemplateTurn. The
    // component itself is read from every bullet, including those with false here.
    bool rotation;  // has a rotation component
    float lifetime;  // 0: none
};

TEST_F(BossBulletMakersTest, EveryMakerFillsItsRow) {
    const eng::Vec3 p{1, 2, 0};
    const eng::Vec3 d{0, 0, 45};
    // The lambdas hold p and d by reference, so they may run only while this test's locals live.
    // Each of them passes a damage of 7, which lets the loop compare Damage with one literal
    // instead of a column.
    const std::vector<Expect> rows = {
        {"1 index 1", [&](Spawner& s) { s.InsBoss1Bullet(p, d, 1, 7); }, false, 1, 0.2f, 0, true, false, false, false, false, true, 0},
        {"1 index 5", [&](Spawner& s) { s.InsBoss1Bullet(p, d, 5, 7); }, false, 1, 0.2f, 4, true, false, false, false, false, true, 0},
        {"2", [&](Spawner& s) { s.InsBoss2Bullet(p, d, 0, 7); }, false, 0, 0.2f, -1, false, false, false, false, false, true, 0},
        {"3", [&](Spawner& s) { s.InsBoss3Bullet(p, d, 2, 7); }, false, 0, 0.2f, 1, true, false, false, false, false, true, 0},
        {"4", [&](Spawner& s) { s.InsBoss4Bullet(p, 7); }, false, 0, 0.5f, 0, false, false, false, false, false, true, 0},
        {"5", [&](Spawner& s) { s.InsBoss5Bullet(p, 7); }, false, 0, 0.5f, 0, false, true, false, false, false, true, 5},
        {"6", [&](Spawner& s) { s.InsBoss6Bullet(p, 7); }, false, 0, 0.5f, 0, false, false, false, false, false, true, 0},
        {"7", [&](Spawner& s) { s.InsBoss7Bullet(p, d, 7, 2.5f); }, true, 1, 0.25f, 0, false, false, false, true, false, true, 2.5f},
        {"7b", [&](Spawner& s) { s.InsBoss7Bullet2(p, -1, 7, 1); }, false, 1, 0.25f, -1, false, false, true, true, false, true, 1},
        {"7b keeps its own", [&](Spawner& s) { s.InsBoss7Bullet2(p, 1, 7, 0); }, false, 1, 0.25f, 1, false, false, true, true, false, true, 6},
        {"8", [&](Spawner& s) { s.InsBoss8Bullet(p, 7); }, false, 0, 0.5f, 0, false, false, false, false, false, true, 0},
        {"9", [&](Spawner& s) { s.InsBoss9Bullet(p, d, 7, 90); }, true, 0, 0.2f, 0, false, false, false, false, true, true, 0},
        {"13", [&](Spawner& s) { s.InsBoss13Bullet(p, 7); }, false, 0, 0.3f, 0, false, false, false, true, false, true, 0.2f},
        {"14 bomb", [&](Spawner& s) { s.InsBoss14Bullet1(p, 7); }, false, 0, 0.3f, 0, false, false, false, false, false, true, 0.1f},
        {"14", [&](Spawner& s) { s.InsBoss14Bullet(p, d, 3, 7); }, false, 1, 0.3f, 2, false, false, false, false, false, true, 0},
        {"15", [&](Spawner& s) { s.InsBoss15Bullet(p, 7); }, false, 0, 0.5f, 0, false, true, false, false, false, true, 5},
        {"16", [&](Spawner& s) { s.InsBoss16Bullet(p, 7); }, false, 0, 0.5f, 0, false, false, false, false, false, false, 0},
        {"17", [&](Spawner& s) { s.InsBoss17Bullet(p, d, 7, 30); }, true, 0, 0.2f, 0, false, false, false, false, true, true, 0},
    };
    for (const Expect& x : rows) {
        SCOPED_TRACE(x.name);
        const eng::Entity e = Made([&] { x.make(*spawner_); });
        // Ends the test at the first row without a bullet, because the reads below need a real
        // entity. The EXPECT lines after it let the remaining rows run.
        ASSERT_FALSE(e.IsNull());
        const BossBulletTag t = M().Get<BossBulletTag>(e);
        EXPECT_EQ(t.hasInit, x.hasInit);
        EXPECT_EQ(t.Damage, 7);
        EXPECT_FLOAT_EQ(t.spd, x.spd);
        EXPECT_FLOAT_EQ(t.Range, x.range);
        EXPECT_EQ(t.offset, x.offset);
        EXPECT_EQ(t.rebound, x.rebound);
        EXPECT_EQ(t.isTrackingBullet, x.tracking);
        EXPECT_EQ(t.isPetrifactionBullet, x.petrifying);
        EXPECT_EQ(t.touchDes, x.touchDes);
        EXPECT_EQ(t.stopRot, x.stopRot);
        // A maker that adds no rotation leaves the template's turn.
        const eng::Quat q = M().Get<eng::Rotation>(e).value;
        // Compared exactly and in both directions: a row with rotation false must still have the
        // template's quaternion, and a row with true must not.
        EXPECT_EQ(q == kTemplateTurn.value, !x.rotation);
        // RotComponent belongs to the homing bullets alone, here rows 5 and 15, so the tracking
        // column serves for both checks.
        EXPECT_EQ(M().Has<RotComponent>(e), x.tracking);
        // Find gives null when the component is absent, and that is read as 0, the table's sign
        // for no lifetime.
        const Lifetime* life = M().Find<Lifetime>(e);
        EXPECT_FLOAT_EQ(life ? life->Value : 0.0f, x.lifetime);
        EXPECT_EQ(M().Get<eng::Translation>(e).value, p);
    }
}

// The angle is in degrees and replaces the template's turn instead of adding to it. 90 takes the x
// axis to (0, 1); with the template's half radian on top, x would come out near -0.48. The stored
// direction stays as passed, not turned by the angle.
TEST_F(BossBulletMakersTest, AnglesTurnTheBulletAboutZ) {
    const eng::Entity e = Made([&] { spawner_->InsBoss9Bullet({0, 0, 0}, {1, 0, 0}, 3, 90); });
    const eng::Vec3 up = M().Get<eng::Rotation>(e).value * eng::Vec3(1, 0, 0);
    EXPECT_NEAR(up.x, 0, 1e-5f);
    EXPECT_NEAR(up.y, 1, 1e-5f);
    EXPECT_EQ(M().Get<BossBulletTag>(e).direction, eng::Vec3(1, 0, 0));
}

TEST_F(BossBulletMakersTest, BossSevensTrailFollowsAndGoesAfterFiveSeconds) {
    const eng::Entity e = Made([&] { spawner_->InsBoss7Bullet2({0, 0, 0}, 0, 7, 0); });
    const auto link = M().GetManaged<TemplateTag>(e);
    ASSERT_TRUE(link && link->template_);
    // Keeps a reference of its own to the trail, one that tests false once the object is
    // destroyed, so the checks below need not go through the bullet again.
    eng::Ref<eng::SceneObject> trail = link->template_;
    // 240 frames are 4 seconds at 60 frames a second, and the 120 below bring the total to 6. Each
    // check thus keeps a second's distance from the five-second limit, and a frame more or less
    // cannot change the result.
    for (int i = 0; i < 60 * 4; ++i) eng::Loop::RunFrames(1);
    EXPECT_TRUE(trail);
    for (int i = 0; i < 60 * 2; ++i) eng::Loop::RunFrames(1);
    EXPECT_FALSE(trail);
}

TEST_F(BossBulletMakersTest, LasersAndBladesCarryTheirTags) {
    eng::SceneObject* fx = eng::SceneObject::Create("laserFx");
    // Without speed, direction and end the laser stands still: speed 0, kept for 5 seconds, and
    // much longer in y (5) than in x (0.4).
    const eng::Entity standing = spawner_->InsBoss11Laser({1, 2, 0}, 9, fx);
    const LaserTag a = M().Get<LaserTag>(standing);
    EXPECT_EQ(a.Dmg, 9);
    EXPECT_FLOAT_EQ(a.Spd, 0);
    EXPECT_FLOAT_EQ(a.KeepTime, 5);
    EXPECT_FLOAT_EQ(a.DelayTime, 0.8f);
    EXPECT_EQ(a.InsPos, eng::Vec3(1, 2, 0));
    EXPECT_FLOAT_EQ(a.OffsetX, 0.4f);
    EXPECT_FLOAT_EQ(a.OffsetY, 5);
    EXPECT_EQ(M().GetManaged<TemplateTag>(standing)->template_.Get(), fx);

    // A speed, a direction and an end make it a moving laser. Its y offset shrinks from 5 to 0.4
    // and its keep time from 5 to 3, so the maker picks these by the kind of laser and not from an
    // argument.
    const eng::Entity moving = spawner_->InsBoss11Laser({1, 2, 0}, 9, fx, 2, {1, 0, 0}, {5, 2, 0});
    const LaserTag b = M().Get<LaserTag>(moving);
    EXPECT_FLOAT_EQ(b.Spd, 2);
    EXPECT_FLOAT_EQ(b.KeepTime, 3);
    EXPECT_FLOAT_EQ(b.OffsetY, 0.4f);
    EXPECT_EQ(b.Direction, eng::Vec3(1, 0, 0));
    EXPECT_EQ(b.EndPos, eng::Vec3(5, 2, 0));

    eng::SceneObject* blade = eng::SceneObject::Create("blade");
    const eng::Entity e = spawner_->InsBoss10Blade(11, blade);
    EXPECT_FLOAT_EQ(M().Get<BladeTag>(e).Range, 0.5f);
    EXPECT_EQ(M().Get<BladeTag>(e).Dmg, 11);
    // The blade entity starts at the origin and is tied to its scene object by this tag, so the
    // maker needs no position argument.
    EXPECT_EQ(M().GetManaged<FollowSceneObjectTag>(e)->TargetSceneObject.Get(), blade);
    EXPECT_EQ(M().Get<eng::Translation>(e).value, eng::Vec3(0, 0, 0));
}

}  // namespace
