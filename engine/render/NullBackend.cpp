/*
 * Counts DrawLayer calls and the commands of the layer asked for, drawing nothing.
 */
#include "engine/render/NullBackend.h"

namespace eng {

void NullBackend::DrawLayer(const DrawList& list, DrawCommand::Layer layer, const glm::mat4&) {
    ++layers_;
    for (const DrawCommand& c : list.Commands())
        if (c.layer == layer) ++commands_;
}

}  // namespace eng
