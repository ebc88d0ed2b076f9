#include "core/services/AnalysisManager.h"
#include "core/services/CameraFov.h"
#include "core/services/FPSDisplay.h"
#include "engine/host/Attribution.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/res/App.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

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
        eng::App::SetScreenSize(720, 1280);
    }
};

TEST_F(ServiceScene, AnalysisReachesTheAttributionSdkOnceStarted) {
    eng::LogCapture log;
    AnalysisManager* am = AnalysisManager::Instance();
    ASSERT_NE(am, nullptr);
    EXPECT_EQ(AnalysisManager::Instance(), am);
    am->Analysis("gt_guide", {{"step", "1"}});
    EXPECT_TRUE(eng::Attribution::Recorded().empty());  // held until the SDK starts
    am->initAnalysic();
    am->Analysis("drawbox", {{"box", "3"}});
    auto events = eng::Attribution::Recorded();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "gt_guide");
    EXPECT_EQ(events[1].values.at("box"), "3");
    EXPECT_FALSE(log.Contains(AnalysisManager::DeveloperKey()));
}

TEST_F(ServiceScene, CameraFovRatioFollowsTheScreen) {
    struct Case {
        int w, h;
        float ratio;
    };
    for (const Case& c : {Case{1080, 1920, 1.0f}, Case{1080, 2340, 1.21875f}, Case{720, 1280, 1.0f}}) {
        eng::Scenes::ResetAll();
        eng::App::SetScreenSize(c.w, c.h);
        eng::SceneObject* o = eng::SceneObject::Create("Main Camera");
        eng::Camera* cam = o->AddComp<eng::Camera>();
        o->AddComp<CameraFov>();
        EXPECT_NEAR(CameraFov::Ratio(), c.ratio, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(cam->OrthoSize(), c.ratio * 7.7f, 1e-4);
    }
}

TEST_F(ServiceScene, FpsDisplaySmoothsRealFrameTime) {
    FPSDisplay* fps = eng::SceneObject::Create("fps")->AddComp<FPSDisplay>();
    eng::Loop::RunFrames(200);
    EXPECT_EQ(fps->Text(), "FPS:60");
    EXPECT_EQ(eng::Time::TargetFrameRate(), 60);
    auto labels = eng::SceneObject::FindAll<eng::Label>(true);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->Text(), "FPS:60");
}

}  // namespace
