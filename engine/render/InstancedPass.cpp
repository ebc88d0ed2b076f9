#include "engine/render/InstancedPass.h"

#include <memory>

#include <SDL2/SDL.h>

#include "engine/render/Camera.h"
#include "engine/render/InstancedGL.h"
#include "engine/render/InstancedQueue.h"
#include "engine/render/Window.h"
#include "engine/scene/Loop.h"

namespace eng {

namespace {

int hookId = -1;
InstancedPass::ViewSource camera;
// The backend lives with the window whose context made it. At exit the
// context may be gone already, so the backend's objects are only forgotten.
struct Backend {
    std::unique_ptr<InstancedGL> gl;
    ~Backend() {
        if (gl) gl->ForgetContext();
    }
};
Backend backend;

}  // namespace

void InstancedPass::Attach() {
    if (hookId >= 0) return;
    hookId = Loop::AddHook(Phase::Draw, [] { Run(); });
}

void InstancedPass::Detach() {
    if (hookId >= 0) Loop::RemoveHook(hookId);
    hookId = -1;
}

void InstancedPass::SetCamera(ViewSource c) { camera = std::move(c); }

void InstancedPass::Run() {
    Window* window = Window::Current();
    if (!window) return;
    InstancedQueue& queue = InstancedQueue::Main();
    // The window remembers the backend made in its context; a new window
    // (SDL may reuse ids and addresses) knows none.
    constexpr const char* kKey = "qm.instanced";
    if (!backend.gl || SDL_GetWindowData(window->Handle(), kKey) != backend.gl.get()) {
        // A context that went away took its GL objects with it: never delete them through another one.
        if (backend.gl) backend.gl->ForgetContext();
        backend.gl = std::make_unique<InstancedGL>();
        SDL_SetWindowData(window->Handle(), kKey, backend.gl.get());
    }
    std::optional<glm::mat4> viewProjection;
    if (camera) {
        viewProjection = camera();
    } else if (const eng::Camera* main = eng::Camera::Main()) {
        viewProjection = main->ViewProjection();
    }
    if (viewProjection && backend.gl->Ready()) backend.gl->Render(queue.Draws(), *viewProjection);
    queue.Clear();
}

}  // namespace eng
