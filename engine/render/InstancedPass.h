// Puts the frame's instanced draws on screen: in the loop's Draw phase it
// renders InstancedQueue::Main() into the window being drawn, under the main
// camera, and empties the queue. Without a window (headless) the draws stay
// queued, so tests can read them; their submitter replaces them the next
// frame. The main queue attaches the pass on its first use.
#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>

namespace eng {

class InstancedPass {
public:
    // The view-projection to draw with; absent draws nothing this frame.
    using ViewSource = std::function<std::optional<glm::mat4>()>;

    // Adds the Draw hook; idempotent.
    static void Attach();
    static void Detach();
    // Draws under `camera` instead of the main camera; null goes back to it.
    static void SetCamera(ViewSource camera);
    // The hook's work, for hosts that draw outside the loop.
    static void Run();
};

}  // namespace eng
