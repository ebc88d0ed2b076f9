// A lobby reached by a real start-up and drawn in a real GL window (label
// window): `Base` is a fixture with IntoTheLobby. Skipped where no GL window
// opens (run under xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#pragma once

#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "engine/render/Renderer.h"
#include "engine/res/App.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LobbyUIController.h"

#include <gtest/gtest.h>
#include <filesystem>

namespace lobbywindow {

// The pixels of an object's box near `colour`.
inline int PixelsNear(const battletest::WindowPicture& p, const eng::SceneObject& o, eng::Color colour,
                      int tolerance = 40) {
    const eng::UiRect box = o.GetComp<eng::RectNode>()->WorldBox();
    int n = 0;
    for (int x = int(box.x); x < int(box.x + box.width); ++x)
        for (int y = int(box.y); y < int(box.y + box.height); ++y) {
            const auto [px, py] = p.Pixel({float(x), float(y)});
            n += battletest::Near(p.At(px, py), colour, tolerance);
        }
    return n;
}

template <class Base>
class LobbyWindow : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (!window.IsOpen()) GTEST_SKIP() << "no GL window here";
        eng::App::SetScreenSize(window.Get().Width(), window.Get().Height());
        eng::Renderer::Install();
        hub = this->IntoTheLobby();
        ASSERT_NE(hub, nullptr);
    }
    // Runs `frames` frames drawn in the window, saves the last as `file` in the temp folder and returns it.
    battletest::WindowPicture Draw(int frames, const char* file) {
        battletest::WindowPicture p = battletest::RunAndRead(window.Get(), frames);
        window.Get().SaveScreenshot(std::filesystem::temp_directory_path() / file);
        return p;
    }

    testwindow::OffscreenWindow window{720, 1280};
    LobbyUIController* hub = nullptr;
};

}  // namespace lobbywindow
