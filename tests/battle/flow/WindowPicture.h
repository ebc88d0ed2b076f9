// A picture read back from a test window, and the pixel checks the window
// tests sample it with.
#pragma once

#include "engine/render/Window.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Math.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace battletest {

struct WindowPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // top row first

    std::array<int, 3> At(int x, int y) const {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * std::size_t(width) + std::size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    // A screen point (origin bottom left) as a pixel (top row first).
    std::pair<int, int> Pixel(eng::Vec2 screen) const { return {int(screen.x), height - 1 - int(screen.y)}; }
};

inline bool Near(std::array<int, 3> a, eng::Color c, int tolerance = 24) {
    const int want[3] = {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)};
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[std::size_t(i)] - want[i]) > tolerance) return false;
    return true;
}

// Runs `frames` frames of 1/60 s drawn in `window`, `beforeStep(frame)` first
// in each, and returns the picture of the last one.
inline WindowPicture RunAndRead(eng::Window& window, int frames,
                                const std::function<void(int)>& beforeStep = nullptr) {
    WindowPicture picture{window.Width(), window.Height(), {}};
    for (int frame = 0; frame < frames; ++frame) {
        window.BeginFrame();
        if (beforeStep) beforeStep(frame);
        eng::Loop::Step(1.0f / 60);
        if (frame == frames - 1) picture.rgba = window.ReadPixels();
        window.Present();
    }
    return picture;
}

// Draws the frame as it stands once more and saves it as `png`.
inline bool SaveFrame(eng::Window& window, const std::filesystem::path& png) {
    window.BeginFrame();
    eng::Loop::Step(0);
    const bool saved = window.SaveScreenshot(png);
    window.Present();
    return saved;
}

}  // namespace battletest
