// Tweens of UI widgets, driven by the frame loop.
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

#include <gtest/gtest.h>

namespace {

using eng::Loop;
using eng::SceneObject;
using eng::Tweens;
using eng::UiTweens;

class UiTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        Tweens::Clear();
        // The scene owns both widgets, so these pointers are valid only as long as their objects
        // live.
        image_ = SceneObject::Create("bar")->AddComp<eng::Image>();
        label_ = SceneObject::Create("tip")->AddComp<eng::Label>();
    }
    void TearDown() override {
        Tweens::Clear();
        eng::Scenes::ResetAll();
    }
    eng::Image* image_ = nullptr;
    eng::Label* label_ = nullptr;
};

TEST_F(UiTweenTest, FadesAndTintsOfImagesAndTexts) {
    eng::Time::SetScale(0);  // panels fade while the game is paused
    UiTweens::Fade(*image_, 0.1f, 0.3f)->Unscaled();
    UiTweens::Tint(*label_, {1, 0, 0, 0.5f}, 0.3f)->Unscaled().Eased(eng::Ease::OutQuart);
    // 0.3 s is exactly 18 frames. The end values must be set on the last of them, and the colour
    // is compared without tolerance.
    Loop::RunFrames(18);
    EXPECT_FLOAT_EQ(image_->Alpha(), 0.1f);
    EXPECT_EQ(label_->GetColor(), eng::Color(1, 0, 0, 0.5f));
}

TEST_F(UiTweenTest, BarFillStopsAtOneAndANewFillStopsTheOld) {
    // Fill to 0.45, then, part way, to 1.1 over 0.25 s: the fill never passes 1.
    image_->SetType(eng::ImageType::Filled);
    image_->SetFillAmount(0.2f);
    int firstDone = 0;
    UiTweens::Fill(*image_, 0.45f, 0.25f)->WhenDone([&] { ++firstDone; });
    Loop::RunFrames(5);
    // Five of the 15 frames have passed. The fill is found by its image and stopped without
    // completion, which is why firstDone stays 0.
    EXPECT_EQ(Tweens::StopOf(image_), 1);
    bool done = false;
    UiTweens::Fill(*image_, 1.1f, 0.25f)->WhenDone([&] { done = true; });
    // The bound is checked after each frame, because a fill heading for 1.1 would pass 1 before
    // its end.
    for (int i = 0; i < 15; ++i) {
        Loop::Step(1.0f / 60.0f);
        EXPECT_LE(image_->FillAmount(), 1.0f);
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(firstDone, 0);
    EXPECT_FLOAT_EQ(image_->FillAmount(), 1);
}

TEST_F(UiTweenTest, SizeDeltaAndAnchoredPositionAndTheWidgetGoingAway) {
    eng::RectNode& rect = image_->Rect();
    rect.SetSizeDelta({0.64f, 0.001f});
    UiTweens::Resize(rect, {0.64f, 4}, 2)->Eased(eng::Ease::Linear);
    auto hop = UiTweens::MoveAnchored(rect, {0, 161}, 0.15f);
    // Two loops of 9 frames each go up and back, so after 18 frames the hop rests at its starting
    // height.
    hop->Looped(2, eng::LoopMode::Yoyo);
    Loop::RunFrames(60);
    // Half of the 2 s has passed: 0.001 + (4 - 0.001) / 2 is about 2.
    EXPECT_NEAR(rect.SizeDelta().y, 2, 0.01f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 0, 1e-3f);  // up and back down
    EXPECT_FALSE(hop->Active());

    int calls = 0;
    auto fade = UiTweens::Fade(*label_, 0, 1);
    fade->WhenUpdated([&] { ++calls; });
    Loop::RunFrames(3);
    // DestroyNow takes effect at once, so no further update arrives and the count stays at 3.
    // label_ must not be used after this.
    SceneObject::DestroyNow(&label_->Owner());
    Loop::RunFrames(3);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(fade->Active());
}

}  // namespace
