#include "engine/input/Input.h"
#include "engine/res/App.h"
#include "engine/scene/Loop.h"

#include <gtest/gtest.h>

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::App::SetScreenSize(360, 640);
        eng::Input::Reset();
    }
    void TearDown() override {
        eng::Input::Reset();
        eng::App::SetScreenSize(720, 1280);
    }
};

TEST_F(InputTest, PointerDownAndUpLastOneFrame) {
    eng::Input::PressPointer({100, 200});
    EXPECT_FALSE(eng::Input::PointerDown());  // applied in the next frame's input phase
    eng::Loop::Step(1.0f / 60);
    EXPECT_TRUE(eng::Input::PointerDown());
    EXPECT_TRUE(eng::Input::PointerHeld());
    EXPECT_EQ(eng::Input::PointerPosition(), eng::Vec2(100, 200));
    EXPECT_EQ(eng::Input::PointerReference(), eng::Vec2(200, 400));
    eng::Loop::Step(1.0f / 60);
    EXPECT_FALSE(eng::Input::PointerDown());
    EXPECT_TRUE(eng::Input::PointerHeld());
    eng::Input::ReleasePointer({110, 200});
    eng::Loop::Step(1.0f / 60);
    EXPECT_TRUE(eng::Input::PointerUp());
    EXPECT_FALSE(eng::Input::PointerHeld());
    eng::Loop::Step(1.0f / 60);
    EXPECT_FALSE(eng::Input::PointerUp());
}

TEST_F(InputTest, TapWithinOneFrameGivesDownAndUp) {
    eng::Input::PressPointerAtReference({360, 640});
    eng::Input::ReleasePointerAtReference({360, 640});
    eng::Loop::Step(1.0f / 60);
    EXPECT_TRUE(eng::Input::PointerDown());
    EXPECT_TRUE(eng::Input::PointerUp());
    EXPECT_FALSE(eng::Input::PointerHeld());
    EXPECT_EQ(eng::Input::PointerPosition(), eng::Vec2(180, 320));
}

TEST_F(InputTest, BackKey) {
    eng::Input::PressKey(eng::Input::kBack);
    eng::Loop::Step(1.0f / 60);
    EXPECT_TRUE(eng::Input::KeyDown(eng::Key::Escape));
    EXPECT_TRUE(eng::Input::KeyHeld(eng::Key::Escape));
    EXPECT_FALSE(eng::Input::KeyDown(eng::Key::Space));
    eng::Input::ReleaseKey(eng::Key::Escape);
    eng::Loop::Step(1.0f / 60);
    EXPECT_TRUE(eng::Input::KeyUp(eng::Key::Escape));
    EXPECT_FALSE(eng::Input::KeyHeld(eng::Key::Escape));
}

}  // namespace
