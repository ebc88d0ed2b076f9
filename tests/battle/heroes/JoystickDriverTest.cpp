/*
 * Checks how a stick deflection turns into a hero step, a facing, an idle or move callback and an
 * aim angle. Tests of a single step hand the deflection straight to the driver through Report,
 * then read heroManager->heroTranslation, the hero's transform and the two callback counters. A
 * step is scaled by the current frame time, so SetUp runs one frame before any report. The last
 * test uses a real stick on a canvas instead and lets the frame loop deliver the reports.
 */
#include "tests/fixtures/BattleFixture.h"

#include "battle/heroes/JoystickDriver.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/res/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputHub.h"

namespace {

using battletest::BattleFixture;
using battletest::HeroStats;

constexpr float kDt = 1.0f / 60;

class JoystickDriverTest : public BattleFixture {
protected:
    // The spd of 3 given here is the factor 3 in the step formula of the first test. The callbacks
    // count and then forward to the hero, so a report also sets off the hero's own OnIdle or
    // OnMove. A fatal failure here keeps the test body from running, which is why the bodies use
    // hero unchecked.
    void SetUp() override {
        BattleFixture::SetUp();
        driver = camera->Owner().AddComp<JoystickDriver>();
        hero = MakeHero<HeroBase>(kBaseHero, 18, HeroStats{.spd = 3});
        ASSERT_NE(hero, nullptr);
        driver->Mover = &hero->Owner();
        // As the battle registers them, counted.
        driver->RegisteEvent(
            [this] {
                ++idles;
                hero->OnIdle();
            },
            [this] {
                ++moves;
                hero->OnMove();
            });
        eng::Loop::RunFrames(1);  // every report below sees one frame of 1/60 s
    }
    // Where the last step sent the hero entity.
    eng::Vec3 Target() const { return heroManager->heroTranslation; }
    void Report(eng::Vec2 amount) { driver->JoystickExecuted(nullptr, amount); }
    void PlaceHero(eng::Vec3 p) { hero->GetTransform().SetPosition(p); }

    JoystickDriver* driver = nullptr;
    HeroBase* hero = nullptr;
    int idles = 0;
    int moves = 0;
};

TEST_F(JoystickDriverTest, AStepIsDeflectionTimesSpeedTimesFrameTimeTimesHeroSpeedOverFour) {
    Report({1, 0});
    const float step = 250 * kDt * 3 * 0.25f;
    EXPECT_NEAR(Target().x, step, 1e-5);
    EXPECT_NEAR(Target().y, 0, 1e-6);
    EXPECT_FLOAT_EQ(Target().z, -1);  // no forced depth
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(idles, 0);

    // Set after the first report, which needs the depth not forced. That report left y at 0, so
    // the y below comes from this half deflection alone.
    GlabolData::OverrideZ = 0.5f;
    Report({0, -0.5f});
    EXPECT_NEAR(Target().y, -step * 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(Target().z, 0.5f);
}

TEST_F(JoystickDriverTest, StandingStillOrSwitchedOffIsIdleWithNoMoveAndNoFlip) {
    heroManager->AbilityFort = 1;
    hero->GetTransform().SetLocalScale({1, 1, 1});
    heroManager->MoveSwitch = false;
    Report({-1, 0});
    EXPECT_EQ(idles, 1);
    EXPECT_EQ(moves, 0);
    // A step writes z -1 when no depth is forced, so z 0 shows that the target was not written at
    // all.
    EXPECT_EQ(Target(), eng::Vec3(0, 0, 0));
    EXPECT_GT(hero->GetTransform().LocalScale().x, 0);
    EXPECT_TRUE(hero->IsCalling("recordFortTime"));  // standing still builds the fort

    heroManager->MoveSwitch = true;
    Report({0, 0});  // the release
    EXPECT_EQ(idles, 2);
    EXPECT_EQ(moves, 0);
}

TEST_F(JoystickDriverTest, TheHeroFacesItsWayAndRightWhenGoingStraightUp) {
    // Null callbacks are accepted, and the reports below must still turn the hero without them.
    driver->RegisteEvent(nullptr, nullptr);
    hero->GetTransform().SetLocalScale({2, 2, 1});
    Report({-0.5f, 0.5f});
    EXPECT_FLOAT_EQ(hero->GetTransform().LocalScale().x, -2);
    // An x of 0 counts as facing right, so the scale returns from -2 to 2. Only the sign follows
    // the stick; the size 2 stays.
    Report({0, 1});
    EXPECT_FLOAT_EQ(hero->GetTransform().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(hero->GetTransform().LocalScale().y, 2);

    heroManager->CanFlipHero = false;
    Report({-1, 0});
    EXPECT_FLOAT_EQ(hero->GetTransform().LocalScale().x, 2);
}

TEST_F(JoystickDriverTest, PausedTimeMovesNothingButTheCallbacksRun) {
    eng::Time::SetScale(0);
    // The pause reaches the frame time with the next frame; until then the 1/60 s from SetUp would
    // still move the hero.
    eng::Loop::RunFrames(1);
    PlaceHero({1, 1, 0});
    Report({1, 0});
    // The target is still written, with a step of zero: it is the place the hero was put at.
    EXPECT_NEAR(Target().x, 1, 1e-6);
    EXPECT_EQ(moves, 1);
}

TEST_F(JoystickDriverTest, AStepOutOfTheHexagonIsDroppedWhole) {
    GlabolData::InHexCheck = true;
    GlabolData::MirrorPos = {0, 0, 0};
    PlaceHero({2.4f, 0, 0});  // near the right edge (x < 2.598)
    Report({1, 0});           // would reach x 2.71
    EXPECT_NEAR(Target().x, 2.4f, 1e-6);
    EXPECT_NEAR(Target().y, 0, 1e-6);
    Report({-1, 0});  // back inside: it moves
    EXPECT_LT(Target().x, 2.4f);
    // A regular hexagon with corners 3 from its centre has its side edges at 3 * cos 30 = 2.598
    // and a corner at (0, 3), so 2.99 is just inside. The upper slanted edge is 0.5x + 0.866y =
    // 2.598, and (1.5, 2.5) gives 2.915.
    EXPECT_TRUE(JoystickDriver::InsideHex({0, 0, 0}, {0, 2.99f}));
    EXPECT_FALSE(JoystickDriver::InsideHex({0, 0, 0}, {1.5f, 2.5f}));  // past the upper slanted edge
}

TEST_F(JoystickDriverTest, TheRectangleHoldsFirstThenTheAxisLimits) {
    driver->SetLimit({-1, -1}, {1, 1});
    PlaceHero({0.99f, -0.99f, 0});
    Report({1, -1});
    EXPECT_FLOAT_EQ(Target().x, 1);
    EXPECT_FLOAT_EQ(Target().y, -1);

    driver->limitX = true;
    driver->xVal = 0.5f;
    // The rectangle alone would stop x at 1; the axis limit then lowers it to 0.5, while y keeps
    // the rectangle's -1.
    Report({1, -1});
    EXPECT_FLOAT_EQ(Target().x, 0.5f);
    EXPECT_FLOAT_EQ(Target().y, -1);

    // The axis limit and the rectangle are switched off separately, and either one left on would
    // pull the hero back from 50.
    driver->limitX = false;
    driver->CancleLimit();
    PlaceHero({50, -50, 0});
    Report({1, -1});
    EXPECT_GT(Target().x, 50);
    EXPECT_LT(Target().y, -50);
}

TEST_F(JoystickDriverTest, TheDirectionAngleMirrorsLeftOntoRight) {
    struct AngleCase {
        eng::Vec2 v;
        float angle;
    };
    // The small decimals are part of the expected result: the least of them, 0.00133, is over six
    // times the tolerance, so an exact arc tangent would fail here. Down-left gives 225 where
    // down-right gives -135, the same heading a full turn apart.
    const AngleCase cases[] = {
        {{1, 0}, -90.0f},           {{-1, 0}, -90.00531f},  {{0, 1}, -0.00265f},
        {{0, -1}, 180.00265f},      {{1, -1}, -135.00133f}, {{-1, -1}, 225.00398f},
        {{0.3f, 0.4f}, -36.86834f}, {{0, 0}, -90.0f},  // before any deflection
    };
    for (const AngleCase& c : cases)
        EXPECT_NEAR(JoystickDriver::DirectionAngleOf(c.v), c.angle, 2e-4) << c.v.x << "," << c.v.y;
    // A direction too short to normalise keeps the one before.
    EXPECT_FLOAT_EQ(JoystickDriver::DirectionAngleOf({1e-6f, 0}, 42.0f), 42.0f);
    EXPECT_FLOAT_EQ(driver->DirectionAngle(), -90.0f);  // no stick: the start angle
}

TEST_F(JoystickDriverTest, TheCorridorHoldsTheHeroAndTheCamera) {
    hero->specialMoveMode = 2;
    eng::Transform& cam = camera->GetTransform();
    PlaceHero({-3.4f, 1, -1});
    hero->OnMove();
    EXPECT_EQ(hero->GetTransform().Position(), eng::Vec3(-3, 1, 0));
    EXPECT_FLOAT_EQ(cam.Position().x, 0);

    PlaceHero({2.8f, 1, -1});
    hero->OnMove();
    EXPECT_FLOAT_EQ(hero->GetTransform().Position().x, 2.8f);
    EXPECT_FLOAT_EQ(cam.Position().x, 2.5f);
    EXPECT_FLOAT_EQ(cam.Position().z, -10);

    // The camera is brought to the near end of its own range, -2.5, and not onto the hero at 0.
    // That range is narrower than the hero's, who may stand at 2.8.
    cam.SetPosition({-7, 0, -10});
    PlaceHero({0, 0, -1});
    hero->OnMove();
    EXPECT_FLOAT_EQ(cam.Position().x, -2.5f);
}

TEST_F(JoystickDriverTest, AHeldStickStepsTheHeroEveryFrame) {
    eng::App::SetScreenSize(720, 1280);
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComp<eng::Canvas>();
    eng::SceneObject::Create("EventSystem")->AddComp<eng::InputHub>();
    eng::Joystick* stick = eng::Joystick::Create(canvas);
    JoystickDriver* second = eng::SceneObject::Create("Driver")->AddComp<JoystickDriver>();
    second->JoystickScript = stick;
    second->Mover = &hero->Owner();
    second->RegisteEvent([this] { ++idles; }, [this] { ++moves; });
    eng::Loop::RunFrames(1);

    stick->Hold({0, 1});
    eng::Loop::RunFrames(3);
    EXPECT_EQ(moves, 3);
    stick->ReleaseHold();
    eng::Loop::RunFrames(3);
    // Three frames pass after the release but idle is reported once, unlike moves, which come with
    // each held frame.
    EXPECT_EQ(idles, 1);
    EXPECT_EQ(moves, 3);
    EXPECT_NEAR(second->DirectionAngle(), -0.00265f, 2e-4);  // the last deflection stays

    // Heroes aim by the same stick.
    heroManager->joystick = second;
    // The driver has to be in heroManager before the hero is made: no frame runs between this and
    // the check of finger.
    HeroBase* aimer = MakeHero<HeroBase>(kBaseHero, 18);
    ASSERT_NE(aimer, nullptr);
    EXPECT_EQ(aimer->finger.Get(), stick);

    // The stick outlives the driver, so the driver must stop listening when it goes, or the next
    // hold would call into a destroyed object.
    eng::SceneObject::Destroy(&second->Owner());
    eng::Loop::RunFrames(1);
    stick->Hold({1, 0});
    eng::Loop::RunFrames(2);  // a destroyed driver hears nothing
    EXPECT_EQ(moves, 3);
    // The stick is still held at this point, so the input is dropped before the test ends.
    eng::InputHub::CancelAll();
}

}  // namespace
