// Draws each frame in the loop's Draw phase: the world seen by the main
// camera (sprites and particle placeholders in sorting order, far to near,
// then the instanced quads), then every canvas on top. With a GL context
// current (a window, or the hidden offscreen one of a headless screenshot
// run) the GL backend draws; otherwise the null backend, and the frame's
// draw list is kept either way for tests to read.
#pragma once

#include "engine/render/DrawList.h"

namespace eng {

class Renderer {
public:
    // Adds the Draw-phase hook (once).
    static void Install();
    // Collects and draws one frame now (the hook calls it).
    static void RenderFrame();
    static const DrawList& LastFrame();
    // Frames drawn by the GL backend and by the null backend.
    static int GlFrames();
    static int NullFrames();
    // Asks for the scene's environment lighting to be worked out again (after
    // a camera change). The world is drawn unlit, so nothing is recomputed;
    // the requests are counted.
    static void RefreshEnvironmentLighting();
    static int EnvironmentLightingRefreshes();
    // Drops the GL backend (before its context goes away).
    static void ReleaseGl();
};

}  // namespace eng
