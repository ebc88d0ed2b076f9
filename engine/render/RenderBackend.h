// What draws a frame's draw list: the GL backend in a window (or a hidden
// offscreen one), the null backend when there is no GL context.
#pragma once

#include "engine/render/DrawList.h"

#include <glm/mat4x4.hpp>

namespace eng {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Clears to the camera's background before the world is drawn.
    virtual void Clear(Color background) = 0;
    // Draws the commands of one layer, in order, with `projection`.
    virtual void DrawLayer(const DrawList& list, DrawCommand::Layer layer, const glm::mat4& projection) = 0;
    // Draws the instanced quads queued for the frame, between the two layers.
    virtual void DrawInstanced(const glm::mat4& viewProjection) = 0;
};

}  // namespace eng
