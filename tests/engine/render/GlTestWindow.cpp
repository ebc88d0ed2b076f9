/*
 * Opens a hidden SDL window with a current GL context, fills its back buffer with a colour, reads
 * it back and writes pictures to disk. The constructor does not throw on an SDL failure but keeps
 * the error text and leaves the context null, so a caller checks Ok() before drawing.
 */
#include "GlTestWindow.h"

#include <algorithm>
#include <cstdlib>

#include <epoxy/gl.h>
#include <stb_image_write.h>

namespace test_render {

GlTestWindow::GlTestWindow(int width, int height) : width_(width), height_(height) {
    // SDL picks its video driver during initialisation, so the variable has to be set before that
    // call.
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    // These attributes take effect only on windows and contexts created afterwards.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow("test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) {
        error_ = SDL_GetError();
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = SDL_GetError();
        return;
    }
    SDL_GL_MakeCurrent(window_, context_);
    glViewport(0, 0, width, height);
}

GlTestWindow::~GlTestWindow() {
    // Either handle is null when the constructor returned early.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlTestWindow::Clear(float r, float g, float b) {
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<std::uint8_t> GlTestWindow::ReadPixels() const {
    std::vector<std::uint8_t> bottomUp(static_cast<size_t>(width_) * height_ * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    const size_t row = static_cast<size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y) {
        // GL hands out the bottom row first, so rows are copied in reverse: with height 64, output
        // row 0 comes from row 63.
        std::copy_n(bottomUp.data() + static_cast<size_t>(height_ - 1 - y) * row, row, topDown.data() + y * row);
    }
    return topDown;
}

bool GlTestWindow::SavePng(const std::filesystem::path& file, int width, int height,
                           const std::vector<std::uint8_t>& rgba) {
    // The last argument is the row stride in bytes, so the rows must be unpadded.
    return stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace test_render
