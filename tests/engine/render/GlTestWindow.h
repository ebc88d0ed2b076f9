// A hidden SDL window with a GL 3.3 core context for drawing tests; without
// an X display it asks SDL for its offscreen driver.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

namespace test_render {

class GlTestWindow {
public:
    GlTestWindow(int width, int height);
    ~GlTestWindow();
    bool Ok() const { return context_ != nullptr; }
    const std::string& Error() const { return error_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void Clear(float r, float g, float b);
    // The back buffer, top row first, RGBA8.
    std::vector<std::uint8_t> ReadPixels() const;
    static bool SavePng(const std::filesystem::path& file, int width, int height,
                        const std::vector<std::uint8_t>& rgba);

private:
    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::string error_;
};

// Pixel (x, y) counted from the top left.
inline const std::uint8_t* PixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    return &rgba[(static_cast<size_t>(y) * width + x) * 4];
}

}  // namespace test_render
