// A picture read back from a test window, and the pixel checks the window
// tests sample it with.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/res/Res.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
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

// The colour a sprite mostly shows: a placeholder's tint, or the middle
// colour, channel by channel, of a picture's opaque pixels.
inline eng::Color MostlyShown(const eng::Sprite& sprite) {
    if (sprite.IsPlaceholder()) return sprite.PlaceholderColor();
    const auto bytes = eng::Res::Bytes(sprite.File());
    int w = 0, h = 0, n = 0;
    std::uint8_t* px = bytes ? stbi_load_from_memory(bytes->data(), int(bytes->size()), &w, &h, &n, 4) : nullptr;
    if (!px) return eng::kWhite;
    std::array<std::vector<int>, 3> channels;
    for (int i = 0; i < w * h; ++i)
        if (px[i * 4 + 3] > 200)
            for (std::size_t c = 0; c < 3; ++c) channels[c].push_back(px[i * 4 + int(c)]);
    stbi_image_free(px);
    if (channels[0].empty()) return eng::kWhite;
    eng::Color out{1, 1, 1, 1};
    for (std::size_t c = 0; c < 3; ++c) {
        auto& v = channels[c];
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        out[int(c)] = float(v[v.size() / 2]) / 255.0f;
    }
    return out;
}

// The colour at the centre of a UI object's box, moved by `offset` (a
// fraction of the box).
inline std::array<int, 3> AtObject(const WindowPicture& p, const eng::SceneObject& o, eng::Vec2 offset = {0, 0}) {
    const eng::UiRect box = o.GetComp<eng::RectNode>()->WorldBox();
    const eng::Vec2 at = box.Center() + eng::Vec2{box.width * offset.x, box.height * offset.y};
    const auto [x, y] = p.Pixel(at);
    return p.At(x, y);
}

// "name path" of each shown UI picture whose centre lies in a window of
// `width` x `height` and that draws as a labelled placeholder (on a canvas,
// world points are screen points).
inline std::set<std::string> UiPlaceholdersInView(int width, int height) {
    std::set<std::string> found;
    eng::SceneObject::ForEachLoaded([&](eng::SceneObject& o) {
        const auto* image = o.GetComp<eng::Image>();
        const auto* rect = o.GetComp<eng::RectNode>();
        if (!image || !rect || !o.ActiveInHierarchy() || !image->Enabled() || image->Alpha() <= 0) return;
        if (!image->GetSprite() || !image->GetSprite()->IsPlaceholder()) return;
        const eng::Vec2 c = rect->WorldBox().Center();
        if (c.x >= 0 && c.y >= 0 && c.x < float(width) && c.y < float(height))
            found.insert(o.Name() + " " + image->GetSprite()->Path());
    });
    return found;
}

// Runs `frames` frames of 1/60 s drawn in `window`, `beforeStep(frame)` first
// in each, and returns the picture of the last one.
inline WindowPicture RunAndRead(eng::Window& window, int frames, const std::function<void(int)>& beforeStep = nullptr) {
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
