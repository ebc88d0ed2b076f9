// A set scale factor holds the canvas's scale whatever the screen and the
// match say, until it is cleared; a factor that is no scale is refused.
#include "UiFixture.h"

#include "engine/log/Log.h"

#include <cmath>
#include <limits>

namespace {

using uitest::UiTest;

TEST_F(UiTest, ASetScaleFactorHoldsUntilCleared) {
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1);  // 720 wide on a 720 reference
    canvas->SetScaleFactor(2);
    EXPECT_TRUE(canvas->HasSetScaleFactor());
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    EXPECT_EQ(canvas->Size(), eng::Vec2(360, 640));
    EXPECT_EQ(canvas->Rect().Size(), eng::Vec2(360, 640));

    // Neither a new screen nor a new match moves it.
    eng::App::SetScreenSize(1440, 3200);
    canvas->SetMatch(1);
    eng::Loop::Step(1.0f / 60);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    EXPECT_EQ(canvas->Size(), eng::Vec2(720, 1600));

    canvas->ClearScaleFactor();
    EXPECT_FALSE(canvas->HasSetScaleFactor());
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.5f);  // by the height: 3200 / 1280
}

TEST_F(UiTest, AScaleFactorThatIsNoScaleIsLoggedAndIgnored) {
    canvas->SetScaleFactor(1.5f);
    const float bad[] = {0, -1, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    for (float factor : bad) {
        eng::LogCapture log;
        canvas->SetScaleFactor(factor);
        EXPECT_TRUE(log.Contains("scale factor")) << factor;
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f) << factor;
    }
}

}  // namespace
