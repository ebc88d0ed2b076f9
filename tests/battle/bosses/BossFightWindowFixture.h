// The boss fight drawn into a real GL window of 360 x 640: every frame is
// drawn, Grab () reads the next one back, and the checks sample it at world
// points through the main camera. A test opens its window first and skips
// where none opens:
//   testwindow::OffscreenWindow offscreen(kWidth, kHeight);
//   if (!UseWindow(offscreen)) GTEST_SKIP() << "no GL window here";
#pragma once

#include "BossFightFixture.h"
#include "../flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace bossfight {

class BossFightWindowFixture : public BossFightFixture {
protected:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    bool UseWindow(testwindow::OffscreenWindow& offscreen) {
        if (!offscreen.IsOpen()) return false;
        window_ = &offscreen.Get();
        eng::App::SetScreenSize(window_->Width(), window_->Height());
        eng::Renderer::Install();
        return true;
    }
    void StepFrame() override {
        window_->BeginFrame();
        eng::Loop::Step(kDt);
        if (grab_) picture_.rgba = window_->ReadPixels();
        window_->Present();
    }
    // The next frame's picture.
    battletest::WindowPicture Grab() {
        grab_ = true;
        RunSeconds(1.0 / 60);
        grab_ = false;
        return picture_;
    }
    // The frame as it stands drawn once more and saved as `name` in the working folder.
    bool Save(const char* name) { return battletest::SaveFrame(*window_, std::filesystem::current_path() / name); }
    // Whether the picture shows something other than the background at a world point.
    static bool DrawnAt(const battletest::WindowPicture& picture, eng::Vec3 world) {
        const eng::Camera* camera = eng::Camera::Main();
        const auto [x, y] = picture.Pixel(eng::Vec2(camera->WorldToScreen(world)));
        return !battletest::Near(picture.At(x, y), camera->Background(), 6);
    }
    static bool InView(eng::Vec3 world, float margin = 4) {
        const eng::Vec3 s = eng::Camera::Main()->WorldToScreen(world);
        return s.x >= margin && s.y >= margin && s.x <= kWidth - margin && s.y <= kHeight - margin;
    }

    eng::Window* window_ = nullptr;
    bool grab_ = false;
    battletest::WindowPicture picture_{kWidth, kHeight, {}};
};

}  // namespace bossfight
