// The backend of headless runs: draws nothing and counts what it was given;
// the renderer keeps the frame's draw list for tests to read.
#pragma once

#include "engine/render/RenderBackend.h"

namespace eng {

class NullBackend : public RenderBackend {
public:
    void Clear(Color) override {}
    void DrawLayer(const DrawList& list, DrawCommand::Layer layer, const glm::mat4&) override;
    void DrawInstanced(const glm::mat4&) override {}

    int Commands() const { return commands_; }
    int Layers() const { return layers_; }

private:
    int commands_ = 0;
    int layers_ = 0;
};

}  // namespace eng
