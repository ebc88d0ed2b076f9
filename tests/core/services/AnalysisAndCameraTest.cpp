/*
 * Checks the small services around analytics, camera fit, coordinate conversion and the frame rate
 * display. Most tests build a camera or rectangle in an empty scene, set the screen size and
 * compare the result with values that can be worked out by hand. Scenes, screen size and recorded
 * events are global, so the fixture clears them, and the order of set-up inside a test matters: a
 * component that fits itself when added sees only what was set before.
 */
#include "core/services/AnalysisManager.h"
#include "core/services/CameraFov.h"
#include "core/services/FPSDisplay.h"
#include "core/services/TransformUtility.h"
#include "core/services/ZarnAlgo.h"
#include "engine/host/Attribution.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/res/App.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

#include <gtest/gtest.h>

namespace {

class ServiceScene : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Attribution::Reset();
        eng::Attribution::SetRecording(true);
    }
    void TearDown() override {
        eng::Scenes::ResetAll();
        eng::Attribution::Reset();
        eng::Attribution::SetRecording(false);
        // Tests here change the screen size, so it goes back to 720x1280 for whatever runs next.
        eng::App::SetScreenSize(720, 1280);
    }
};

TEST_F(ServiceScene, AnalysisReachesTheAttributionSdkOnceStarted) {
    eng::LogCapture log;
    AnalysisManager* am = AnalysisManager::Instance();
    ASSERT_NE(am, nullptr);
    EXPECT_EQ(AnalysisManager::Instance(), am);
    am->Analysis("gt_guide", {{"step", "1"}});
    // An event sent before the start is kept, not lost, and is delivered ahead of later ones:
    // gt_guide comes out first, then drawbox.
    EXPECT_TRUE(eng::Attribution::Recorded().empty());  // held until the SDK starts
    am->initAnalysic();
    am->Analysis("drawbox", {{"box", "3"}});
    auto events = eng::Attribution::Recorded();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "gt_guide");
    EXPECT_EQ(events[1].values.at("box"), "3");
    // The capture spans the whole test, start included, so the key must not show up in any log
    // line on the way.
    EXPECT_FALSE(log.Contains(AnalysisManager::DeveloperKey()));
}

TEST_F(ServiceScene, CameraFovRatioFollowsTheScreen) {
    struct Case {
        int w, h;
        float ratio;
    };
    // The ratio compares the screen's height to width with that of 1080x1920. For 1080x2340 it is
    // 2340 / 1920 = 1.21875, giving a camera size of about 9.38, while 720x1280 has the same shape
    // and stays at 1 despite fewer pixels.
    for (const Case& c : {Case{1080, 1920, 1.0f}, Case{1080, 2340, 1.21875f}, Case{720, 1280, 1.0f}}) {
        eng::Scenes::ResetAll();
        // The size has to be set before CameraFov is added, because the fit is checked without
        // running a frame.
        eng::App::SetScreenSize(c.w, c.h);
        eng::SceneObject* o = eng::SceneObject::Create("Main Camera");
        eng::Camera* cam = o->AddComp<eng::Camera>();
        o->AddComp<CameraFov>();
        EXPECT_NEAR(CameraFov::Ratio(), c.ratio, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(cam->OrthoSize(), c.ratio * 7.7f, 1e-4);
    }
}

// Adding the component fits the camera once and the explicit call fits it again, each asking for
// one refresh. The count is compared with its starting value, so earlier tests do not disturb it.
TEST_F(ServiceScene, CameraFitAsksForTheLightingAgain) {
    eng::SceneObject* o = eng::SceneObject::Create("Main Camera");
    o->AddComp<eng::Camera>();
    const int before = eng::Renderer::EnvironmentLightingRefreshes();
    CameraFov* fov = o->AddComp<CameraFov>();
    EXPECT_EQ(eng::Renderer::EnvironmentLightingRefreshes(), before + 1);
    fov->SetCameraFit();
    EXPECT_EQ(eng::Renderer::EnvironmentLightingRefreshes(), before + 2);
}

// The screen's top and right edges in the world, as trap placement reads them.
TEST_F(ServiceScene, ScreenEdgesThroughTheMainCamera) {
    eng::LogCapture log;
    EXPECT_EQ(ZarnAlgo::GetScreenYPos(), 0.0f);  // no camera yet
    EXPECT_TRUE(log.Contains("no main camera"));
    eng::App::SetScreenSize(720, 1280);
    eng::SceneObject* o = eng::SceneObject::Create("Main Camera");
    eng::Camera* cam = o->AddComp<eng::Camera>();
    cam->SetOrthoSize(8);
    o->GetTransform().SetPosition({1, 2, -10});
    // The size is half the visible height, so the top edge is 2 + 8 = 10. The right edge scales
    // that by the aspect: 1 + 8 * 0.5625 = 5.5.
    EXPECT_NEAR(ZarnAlgo::GetScreenYPos(), 2 + 8, 1e-4);
    EXPECT_NEAR(ZarnAlgo::GetScreenXPos(), 1 + 8 * 720.0f / 1280.0f, 1e-4);
}

// Screen points into a UI rectangle and back, with a camera and as an overlay.
TEST_F(ServiceScene, TransformUtilityConvertsBetweenScreenAndRectangle) {
    eng::App::SetScreenSize(720, 1280);
    eng::RectNode* rect = eng::RectNode::Create("Panel");
    rect->GetTransform().SetPosition({100, 200, 0});
    rect->SetLocalScale({2, 2, 1});
    EXPECT_FALSE(TransformUtility::UGUICamera);

    // The point lies (10, -20) from the rectangle's position, and dividing by the scale of 2 gives
    // (5, -10). Without a camera, screen and world units are the same, so the world point equals
    // the screen point.
    eng::Vec2 local;
    ASSERT_TRUE(TransformUtility::ScreenPointToLocalPointInRectangle(*rect, {110, 180}, local));
    EXPECT_NEAR(local.x, 5, 1e-4);
    EXPECT_NEAR(local.y, -10, 1e-4);
    eng::Vec3 world;
    ASSERT_TRUE(TransformUtility::ScreenPointToWorldPointInRectangle(*rect, {110, 180}, world));
    EXPECT_NEAR(world.x, 110, 1e-3);
    EXPECT_NEAR(world.y, 180, 1e-3);
    EXPECT_NEAR(TransformUtility::WorldToScreenPoint(world).x, 110, 1e-3);

    eng::Camera* cam = eng::SceneObject::Create("UI Camera")->AddComp<eng::Camera>();
    // Half the height is 640 and the centre is (360, 640), so the view covers exactly 720x1280
    // units and a world position equals its pixel.
    cam->SetOrthoSize(640);
    cam->GetTransform().SetPosition({360, 640, -10});
    TransformUtility::ScenceCamera = cam;
    const eng::Vec2 screen = TransformUtility::WorldToScreenPoint({100, 200, 0});
    EXPECT_NEAR(screen.x, 100, 1e-2);
    EXPECT_NEAR(screen.y, 200, 1e-2);
    ASSERT_TRUE(TransformUtility::ScreenPointToWorldPointInRectangle(*rect, screen, cam, world));
    EXPECT_NEAR(world.x, 100, 1e-2);
    // The camera is held in a static member and would otherwise stay set for later conversions.
    TransformUtility::ScenceCamera.Reset();

    // A zero scale cannot be inverted, so there is no local point to give and the call reports
    // failure.
    rect->SetLocalScale({0, 0, 1});
    EXPECT_FALSE(TransformUtility::ScreenPointToLocalPointInRectangle(*rect, {110, 180}, local));
}

TEST_F(ServiceScene, FpsDisplaySmoothsRealFrameTime) {
    FPSDisplay* fps = eng::SceneObject::Create("fps")->AddComp<FPSDisplay>();
    // The shown value is smoothed, so it gets 200 frames to settle before the text is compared.
    eng::Loop::RunFrames(200);
    EXPECT_EQ(fps->Text(), "FPS:60");
    EXPECT_EQ(eng::Time::TargetFrameRate(), 60);
    // The test creates no label itself, so the single one found comes from the display component.
    auto labels = eng::SceneObject::FindAll<eng::Label>(true);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->Text(), "FPS:60");
}

}  // namespace
