/*
 * Drives small services through the engine's static state: screen size and safe area for the
 * device checks, the scene registry for surviving objects, and scaled game time for delayed
 * actions. The fixture empties the scenes and registry and sets the time scale to 1 before and
 * after each test, since these globals outlive a test. Work that is queued, loaded or destroyed is
 * checked after stepping the loop by hand, so the tests count frames instead of waiting on a
 * clock.
 */
#include "core/services/DeviceInfo.h"
#include "core/services/DontDestoty.h"
#include "core/services/Loom.h"
#include "core/services/ThreadManager.h"
#include "core/services/TransformUtility.h"
#include "engine/res/App.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class SceneCase : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::Time::SetScale(1);
    }
    void TearDown() override {
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::Time::SetScale(1);
        eng::App::SetScreenSize(720, 1280);
        eng::App::SetSafeArea({});
    }
};

TEST_F(SceneCase, ScreenShapes) {
    struct Case {
        int w, h;
        eng::ScreenRect safe;
        bool notch, ipad;
    };
    // The iPad answer follows the integer quotient of height by width: 2340 / 1080 is 2, while
    // 2048 / 1536 is 1 like the first row. The middle row also has a safe area 80 pixels shorter
    // than its screen.
    const Case cases[] = {
        {1080, 1920, {}, false, true},  // 1920 / 1080 is 1 in integers
        {1080, 2340, {0, 0, 1080, 2260}, true, false},
        {1536, 2048, {}, false, true},
    };
    for (const auto& c : cases) {
        eng::App::SetScreenSize(c.w, c.h);
        eng::App::SetSafeArea(c.safe);
        EXPECT_EQ(DeviceInfo::IsNotch(), c.notch) << c.w << "x" << c.h;
        EXPECT_EQ(DeviceInfo::isIpad(), c.ipad) << c.w << "x" << c.h;
    }
    EXPECT_TRUE(DeviceInfo::CheckAndroidLiuHai(1080, 2340));
    EXPECT_FALSE(DeviceInfo::CheckAndroidLiuHai(1080, 1920));
    EXPECT_TRUE(DeviceInfo::CheckIsIphoneX("iPhone12,1"));
    EXPECT_FALSE(DeviceInfo::CheckIsIphoneX("iPhone10,1"));
}

TEST_F(SceneCase, OnlyTheFirstDontDestotySurvives) {
    eng::Scenes::Register("A", 0, [](eng::Scene&) {
        eng::SceneObject::Create("keep1")->AddComp<DontDestoty>();
        eng::SceneObject::Create("keep2")->AddComp<DontDestoty>();
    });
    eng::Scenes::Register("B", 1, [](eng::Scene&) {});
    // The flag is static, so an earlier use may have changed it; it must be true before A is built
    // for keep1, created first, to claim the one survival.
    DontDestoty::oneTime = true;
    eng::Scenes::LoadNow("A");
    eng::Scenes::Load("B");
    eng::Loop::RunFrames(2);
    EXPECT_NE(eng::SceneObject::Find("keep1"), nullptr);
    EXPECT_EQ(eng::SceneObject::Find("keep2"), nullptr);
}

TEST_F(SceneCase, LoomDelaysOnGameTime) {
    Loom::ResetForTests();
    int ran = 0;
    Loom::QueueOnMainThread([&] { ++ran; }, 0.5f);
    // The actions add 1 and 10, so the total shows which ran: 10 means only the undelayed one, 11
    // means both once.
    Loom::QueueOnMainThread([&] { ran += 10; });
    eng::Loop::RunFrames(1);
    EXPECT_EQ(ran, 10);
    eng::Time::SetScale(0);
    eng::Loop::RunFrames(60);
    EXPECT_EQ(ran, 10);  // game time stands still
    eng::Time::SetScale(1);
    eng::Loop::RunFrames(31);
    EXPECT_EQ(ran, 11);
    Loom::ResetForTests();
}

TEST_F(SceneCase, ThreadManagerRunsPostedActionsOnTheMainThread) {
    ThreadManager::_instance.Reset();
    ThreadManager::Init();
    std::atomic<int> posted{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 100; ++i) ThreadManager::PostAction([&] { ++posted; });
        });
    // Joining first gets the 4 x 100 posts in before the frame, so a single frame must drain them.
    for (auto& w : workers) w.join();
    eng::Loop::RunFrames(1);
    EXPECT_EQ(posted.load(), 400);
}

TEST_F(SceneCase, DestroyChildren) {
    eng::SceneObject* parent = eng::SceneObject::Create("p");
    eng::SceneObject::Create("c1", parent);
    eng::SceneObject::Create("c2", parent);
    TransformUtility::DestroyChildren(parent->GetTransform());
    eng::Loop::RunFrames(1);
    EXPECT_EQ(parent->ChildCount(), 0);
}

}  // namespace
