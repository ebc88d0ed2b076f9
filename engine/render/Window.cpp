#include "engine/render/Window.h"

#include "engine/log/Log.h"
#include "engine/res/App.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>

namespace eng {
namespace {

Window* gCurrent = nullptr;

// A hidden context only draws screenshots and tests: software GL would start a
// drawing thread per core, each with its own memory, for a frame or two.
constexpr const char* kOffscreenGlThreads = "2";
constexpr GLuint64 kFrameWaitNs = 2'000'000'000;  // a stuck driver must not hang the game

// Largest size with the asked aspect that fits the usable screen area.
void FitToScreen(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const float scale = std::min({1.0f, float(usable.w) / float(width), float(usable.h) / float(height)});
    width = std::max(1, int(float(width) * scale));
    height = std::max(1, int(float(height) * scale));
}

}  // namespace

Window::~Window() { Close(); }

bool Window::Open(const Options& options) {
    Close();
    if (options.offscreen && !std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (options.offscreen) setenv("LP_NUM_THREADS", kOffscreenGlThreads, 0);  // the user's value stays
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(fmt::format("window: no video: {}", SDL_GetError()));
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    int width = options.width, height = options.height;
    if (!options.offscreen) FitToScreen(width, height);
    const Uint32 flags = SDL_WINDOW_OPENGL | (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        Log::Error(fmt::format("window: cannot create it: {}", SDL_GetError()));
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Log::Error(fmt::format("window: no OpenGL 3.3 core context: {}", SDL_GetError()));
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(0);  // the host paces frames itself
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    offscreen_ = options.offscreen;
    Log::Info(
        fmt::format("window: {}x{}, {}", width_, height_, reinterpret_cast<const char*>(glGetString(GL_VERSION))));
    return true;
}

void Window::Close() {
    if (gCurrent == this) gCurrent = nullptr;
    if (inFlight_ && context_) {
        SDL_GL_MakeCurrent(window_, context_);
        glDeleteSync(static_cast<GLsync>(inFlight_));
    }
    inFlight_ = nullptr;
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (context_ || window_ || SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    context_ = nullptr;
    window_ = nullptr;
    width_ = height_ = 0;
}

void Window::BeginFrame() {
    if (!IsOpen()) return;
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    glViewport(0, 0, width_, height_);
    glClearColor(clear_.r, clear_.g, clear_.b, clear_.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gCurrent = this;
    const bool sleep = App::ScreenSleep();
    if (sleep != (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        if (sleep)
            SDL_EnableScreenSaver();
        else
            SDL_DisableScreenSaver();
    }
}

void Window::Present() {
    if (!IsOpen()) return;
    SDL_GL_SwapWindow(window_);
    // A hidden window's swap waits for nothing: without this, a headless run
    // queues frames faster than software GL draws them, each holding its own
    // memory (over a gigabyte on the offscreen driver). One frame may draw
    // while the next is made.
    if (offscreen_) {
        if (inFlight_) {
            glClientWaitSync(static_cast<GLsync>(inFlight_), GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitNs);
            glDeleteSync(static_cast<GLsync>(inFlight_));
        }
        inFlight_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
    gCurrent = nullptr;
}

Window* Window::Current() { return gCurrent; }

std::vector<std::uint8_t> Window::ReadPixels() const {
    if (!IsOpen()) return {};
    const std::size_t row = std::size_t(width_) * 4;
    std::vector<std::uint8_t> bottomUp(row * std::size_t(height_));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < height_; ++y)
        std::copy_n(bottomUp.data() + std::size_t(height_ - 1 - y) * row, row, topDown.data() + std::size_t(y) * row);
    // The screen is opaque whatever blending left in the alpha channel.
    for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    return topDown;
}

bool Window::SaveScreenshot(const std::filesystem::path& file) const {
    if (!IsOpen()) {
        Log::Error("screenshot: no window to read from");
        return false;
    }
    const auto pixels = ReadPixels();
    if (stbi_write_png(file.string().c_str(), width_, height_, 4, pixels.data(), width_ * 4) == 0) {
        Log::Error(fmt::format("screenshot: cannot write {}", file.string()));
        return false;
    }
    Log::Info(fmt::format("screenshot: {} ({}x{})", file.string(), width_, height_));
    return true;
}

}  // namespace eng
