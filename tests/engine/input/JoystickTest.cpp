#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/res/App.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/RectNode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kDt = 1.0f / 60;

// A 720x1280 screen with a canvas and a stick at its centre; every report is recorded.
class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::App::SetScreenSize(720, 1280);
        eng::Input::Reset();
        canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComp<eng::Canvas>();
        eng::SceneObject::Create("EventSystem")->AddComp<eng::InputHub>();
        stick = eng::Joystick::Create(canvas);
        stick->AddListener([this](eng::Joystick& source, eng::Vec2 amount) {
            EXPECT_EQ(&source, stick);
            reports.push_back(amount);
        });
        eng::Loop::Step(kDt);
    }
    void TearDown() override {
        eng::Input::Reset();
        eng::InputHub::CancelAll();
        eng::Scenes::ResetAll();
    }
    static void Frames(int n) { eng::Loop::RunFrames(n); }

    eng::SceneObject* canvas = nullptr;
    eng::Joystick* stick = nullptr;
    std::vector<eng::Vec2> reports;
};

TEST_F(JoystickTest, ReportsEveryHeldFrameAndZeroOnceOnRelease) {
    EXPECT_EQ(stick->LastDeflection(), eng::Vec2(0, 0));
    stick->Hold({0.3f, -0.4f});
    Frames(3);
    ASSERT_EQ(reports.size(), 3u);
    for (const eng::Vec2& r : reports) EXPECT_EQ(r, eng::Vec2(0.3f, -0.4f));
    EXPECT_TRUE(stick->Held());

    stick->ReleaseHold();
    Frames(3);
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports.back(), eng::Vec2(0, 0));
    EXPECT_FALSE(stick->Held());
    EXPECT_EQ(stick->Deflection(), eng::Vec2(0, 0));
    EXPECT_EQ(stick->LastDeflection(), eng::Vec2(0.3f, -0.4f));
}

TEST_F(JoystickTest, ScriptedDeflectionIsAtMostUnitLength) {
    stick->Hold({3, 4});
    Frames(1);
    EXPECT_NEAR(stick->Deflection().x, 0.6f, 1e-6f);
    EXPECT_NEAR(stick->Deflection().y, 0.8f, 1e-6f);
}

TEST_F(JoystickTest, HeldAtZeroReportsZeroButKeepsTheLastDirection) {
    stick->Hold({-1, 0});
    Frames(1);
    stick->Hold({0, 0});
    Frames(2);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2], eng::Vec2(0, 0));
    EXPECT_TRUE(stick->Held());
    EXPECT_EQ(stick->LastDeflection(), eng::Vec2(-1, 0));
}

TEST_F(JoystickTest, KeysGiveUnitDirections) {
    struct Case {
        std::vector<eng::Key> keys;
        eng::Vec2 expected;
    };
    const float d = 0.70710677f;
    const std::vector<Case> cases = {
        {{eng::Key::Right}, {1, 0}},
        {{eng::Key::A}, {-1, 0}},
        {{eng::Key::W}, {0, 1}},
        {{eng::Key::Down}, {0, -1}},
        {{eng::Key::Up, eng::Key::D}, {d, d}},
        {{eng::Key::Left, eng::Key::Right}, {0, 0}},
    };
    for (const Case& c : cases) {
        for (eng::Key k : c.keys) eng::Input::PressKey(k);
        Frames(1);
        EXPECT_NEAR(stick->Deflection().x, c.expected.x, 1e-6f);
        EXPECT_NEAR(stick->Deflection().y, c.expected.y, 1e-6f);
        EXPECT_TRUE(stick->Held());
        for (eng::Key k : c.keys) eng::Input::ReleaseKey(k);
        Frames(1);
        EXPECT_FALSE(stick->Held());
        EXPECT_EQ(reports.back(), eng::Vec2(0, 0));
    }
}

TEST_F(JoystickTest, TouchMovesTheBaseToTheFingerAndMeasuresFromThere) {
    const eng::Vec3 rest = stick->GetTransform().Position();
    const float radius = stick->Radius();
    ASSERT_GT(radius, 0);
    const eng::Vec2 press{200, 300};
    eng::Input::PressPointer(press);
    Frames(1);
    EXPECT_NEAR(stick->GetTransform().Position().x, press.x, 1e-3f);
    EXPECT_NEAR(stick->GetTransform().Position().y, press.y, 1e-3f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], eng::Vec2(0, 0));

    eng::Input::MovePointer(press + eng::Vec2(radius / 2, 0));
    Frames(1);
    EXPECT_NEAR(stick->Deflection().x, 0.5f, 1e-4f);
    EXPECT_NEAR(stick->Deflection().y, 0, 1e-6f);

    eng::Input::MovePointer(press + eng::Vec2(0, -radius * 5));  // past the rim
    Frames(1);
    EXPECT_NEAR(stick->Deflection().y, -1, 1e-5f);

    eng::Input::ReleasePointer(press);
    Frames(1);
    EXPECT_EQ(reports.back(), eng::Vec2(0, 0));
    EXPECT_FALSE(stick->Held());
    EXPECT_NEAR(stick->GetTransform().Position().x, rest.x, 1e-3f);
    EXPECT_NEAR(stick->GetTransform().Position().y, rest.y, 1e-3f);
    EXPECT_NEAR(stick->LastDeflection().y, -1, 1e-5f);
}

TEST_F(JoystickTest, TouchOnAnotherGraphicIsNotTaken) {
    eng::RectNode* button = eng::RectNode::Create("Pause", canvas);
    button->SetSizeDelta({100, 100});
    button->SetAnchoredPosition({0, 400});
    button->Owner().AddComp<eng::Image>();
    Frames(1);
    eng::Input::PressPointer(eng::RectNode::WorldToScreenPoint(nullptr, button->GetTransform().Position()));
    Frames(2);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(stick->Held());
}

TEST_F(JoystickTest, HidingEndsATouchAndSilencesTheStick) {
    eng::Input::PressPointer({100, 100});
    Frames(1);
    ASSERT_TRUE(stick->Held());
    stick->GetTransform().SetLocalScale({0, 0, 0});
    Frames(1);
    EXPECT_FALSE(stick->Held());
    EXPECT_EQ(reports.back(), eng::Vec2(0, 0));
    const size_t before = reports.size();
    eng::Input::PressKey(eng::Key::Right);
    stick->Hold({0, 1});
    Frames(3);
    EXPECT_EQ(reports.size(), before);

    // Shown again: the scripted hold comes back, the old touch does not.
    stick->GetTransform().SetLocalScale({3, 3, 1});
    Frames(1);
    EXPECT_EQ(reports.back(), eng::Vec2(0, 1));
}

TEST_F(JoystickTest, DisablingWhileHeldReportsRelease) {
    stick->Hold({1, 0});
    Frames(1);
    stick->Owner().SetActive(false);
    EXPECT_EQ(reports.back(), eng::Vec2(0, 0));
    EXPECT_FALSE(stick->Held());
}

TEST_F(JoystickTest, RemovedListenerHearsNothing) {
    int other = 0;
    const int id = stick->AddListener([&other](eng::Joystick&, eng::Vec2) { ++other; });
    stick->Hold({1, 0});
    Frames(1);
    stick->RemoveListener(id);
    Frames(2);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(reports.size(), 3u);
}

}  // namespace
