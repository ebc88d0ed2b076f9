/*
 * Feeds the FPS counter frames of fixed length and checks the rate it publishes in a static field
 * and writes to a label.
 */
#include "core/services/FPS.h"

#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"

#include <gtest/gtest.h>

namespace {

TEST(FPSTest, ShowsTheRateOverTheFirstHalfSecondThenEachWindow) {
    eng::Scenes::ResetAll();
    eng::Time::Reset();
    FPS::f_Fps = 0;
    auto* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComp<eng::Canvas>();
    auto* label = eng::RectNode::Create("Fps", canvas)->Owner().AddComp<eng::Label>();
    auto* fps = eng::SceneObject::Create("FPS")->AddComp<FPS>();
    fps->fpsText = eng::Ref<eng::Label>(label);

    eng::Loop::RunFrames(30, 0.01f);  // 0.3 s: nothing measured yet
    EXPECT_EQ(label->Text(), "FPS:0.00");
    eng::Loop::RunFrames(30, 0.01f);  // past 0.5 s
    EXPECT_NEAR(FPS::f_Fps, 100, 3);
    EXPECT_EQ(label->Text().substr(0, 4), "FPS:");
    // Two seconds hold about four windows, so the last one contains only 0.02 s frames and 1 /
    // 0.02 gives 50, free of the earlier 100.
    eng::Loop::RunFrames(100, 0.02f);
    EXPECT_NEAR(FPS::f_Fps, 50, 2);
    eng::Scenes::ResetAll();
}

}  // namespace
