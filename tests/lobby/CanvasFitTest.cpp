// The screen fitters: the canvas scaled by the screen width except on
// tablet-shaped screens, and top anchors lowered under a notch.
#include "ContentFixture.h"

#include "engine/log/Log.h"
#include "lobby/shell/CanvasFit.h"
#include "lobby/shell/NotchFit.h"

namespace {

using contenttest::ContentTest;

TEST_F(ContentTest, CanvasFitScalesByTheWidthUnlessTheScreenIsTabletShaped) {
    struct Case {
        int width, height;
        bool fitted;
        float factor;
    };
    const Case cases[] = {
        {1080, 2340, true, 1.0f},     // 2340 / 1080 is 2 in whole numbers
        {1440, 3200, true, 1.3333f},  // the width decides, not the height's 1.667
        {1080, 1920, false, 0},       // 1: the editor's setting stays
        {1536, 2048, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        eng::App::SetScreenSize(c.width, c.height);
        eng::SceneObject* root = eng::SceneObject::Create("FitCanvas");
        auto* scaler = root->AddComp<eng::Canvas>();
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetMatch(1);  // the editor's setting: by the height
        const float editor = scaler->ScaleFactor();
        root->AddComp<CanvasFit>();
        eng::LogCapture log;
        eng::Loop::Step(1.0f / 60);
        EXPECT_EQ(scaler->HasSetScaleFactor(), c.fitted);
        EXPECT_EQ(log.Contains("canvas scale factor"), c.fitted);
        if (c.fitted)
            EXPECT_NEAR(scaler->ScaleFactor(), c.factor, 1e-3f);
        else
            EXPECT_FLOAT_EQ(scaler->ScaleFactor(), editor);
        eng::SceneObject::DestroyNow(root);
    }
}

TEST_F(ContentTest, CanvasFitWithoutACanvasSaysSo) {
    eng::App::SetScreenSize(1080, 2340);
    eng::LogCapture log;
    Box("NoCanvasHere", {10, 10})->Owner().AddComp<CanvasFit>();
    eng::Loop::Step(1.0f / 60);
    EXPECT_TRUE(log.Contains("CanvasFit: no canvas"));
}

TEST_F(ContentTest, NotchFitLowersTopAnchorsOnNotchedScreensOnly) {
    struct Case {
        bool notch;
        eng::Vec2 lo, hi, wantLo, wantHi;
    };
    const Case cases[] = {
        {true, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.97f}, {0.5f, 0.97f}},
        {true, {0, 0}, {1, 1}, {0, 0}, {1, 0.97f}},
        {true, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.2f, 0.97f}, {0.8f, 0.97f}},  // any y but 0
        {false, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
        {false, {0, 0}, {1, 1}, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notch ? "notch" : "no notch");
        // A notch: the safe area ends 80 pixels below the top.
        eng::App::SetSafeArea(c.notch ? eng::ScreenRect{0, 0, 1080, 1840} : eng::ScreenRect{});
        eng::RectNode* rect = Box("Top", {100, 100});
        rect->SetAnchors(c.lo, c.hi);
        rect->Owner().AddComp<NotchFit>();
        EXPECT_EQ(rect->AnchorMin(), c.wantLo);
        EXPECT_EQ(rect->AnchorMax(), c.wantHi);
        eng::SceneObject::DestroyNow(&rect->Owner());
    }
}

}  // namespace
