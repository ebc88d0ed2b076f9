// Puts the frame's instanced draws on screen: in the loop's Draw phase it
// renders InstancedQueue::Main() into the window being drawn, with the view
// the camera gives, and empties the queue. Without a window (headless) the
// draws stay queued, so tests can read them; their submitter replaces them
// the next frame.
#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>

namespace eng {

class InstancedPass {
public:
    // The view-projection to draw with; absent draws nothing this frame.
    using Camera = std::function<std::optional<glm::mat4>()>;

    // Adds the Draw hook once; later calls only replace the camera.
    static void Attach(Camera camera);
    static void Detach();
    // The hook's work, for hosts that draw outside the loop.
    static void Run();
};

}  // namespace eng
