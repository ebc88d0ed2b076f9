// The game's window and its OpenGL 3.3 core context (through libepoxy). In a
// headless run with a screenshot the same context lives in a hidden window on
// SDL's offscreen driver, so both modes can save a PNG.
//
// The host brackets each frame: BeginFrame makes the context current and
// clears it, the frame's Draw hooks draw, and Present swaps. Between the two,
// Window::Current() is the window being drawn; it is null in a headless run
// without a context, so a Draw hook knows whether it may call GL.
#pragma once

#include "engine/scene/Math.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SDL_Window;

namespace eng {

class Window {
public:
    struct Options {
        std::string title = "Quillmoor";
        int width = 720;  // the size asked for; a shown window is scaled to fit the screen
        int height = 1280;
        // Hidden, on the offscreen driver when there is no display; software GL
        // then draws with two threads unless LP_NUM_THREADS says otherwise, and
        // Present waits for the frame before.
        bool offscreen = false;
    };

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with an error line, when no window or context could be made.
    bool Open(const Options& options);
    void Close();
    bool IsOpen() const { return context_ != nullptr; }

    int Width() const { return width_; }  // drawable size in pixels
    int Height() const { return height_; }
    void SetClearColor(Color color) { clear_ = color; }
    SDL_Window* Handle() const { return window_; }

    void BeginFrame();
    void Present();
    static Window* Current();

    // The back buffer as RGBA8, top row first (read before Present).
    std::vector<std::uint8_t> ReadPixels() const;
    bool SaveScreenshot(const std::filesystem::path& file) const;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool offscreen_ = false;
    void* inFlight_ = nullptr;  // the fence of the hidden window's last frame
    Color clear_ = kBlack;
};

}  // namespace eng
