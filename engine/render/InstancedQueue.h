// The instanced draws of a frame, in the order they were asked for. Systems
// queue draws while the world updates; the frame's Draw phase renders the
// main queue under the main camera (Renderer, through InstancedGL), and the
// end of the frame empties it, so a draw is shown once. Headless, nothing
// renders: between the world's update and the end of the frame the queue is
// the record tests read.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/InstancedDraw.h"

namespace eng {

class InstancedQueue {
public:
    // The most instances one draw takes.
    static constexpr int kMaxInstances = 1023;

    static InstancedQueue& Main();

    // Queues `matrices.size()` instances of `mesh`'s `submesh` (the mesh must
    // outlive the frame). Instances beyond a property array's length get the
    // backend's default (whole sheet, white). An empty draw is ignored; more
    // than kMaxInstances, a missing material or a bad submesh is logged and
    // dropped. Returns whether the draw was queued.
    bool Submit(const InstancedMesh& mesh, int submesh, std::shared_ptr<const InstancedMaterial> material,
                std::span<const glm::mat4> matrices, const InstancedProperties& properties);
    // Queues a draw of `count` instances for the caller to fill in place: its
    // `count` matrices are there to be written and its property arrays start
    // empty (see InstancedProperties::ArrayToFill). Refused, and -1, for the
    // reasons Submit gives; otherwise the draw's place, for DrawAt.
    int Open(const InstancedMesh& mesh, int submesh, std::shared_ptr<const InstancedMaterial> material, int count);
    // A queued draw, to fill; the reference holds until the next Open or Submit.
    InstancedDraw& DrawAt(int place) { return draws_[static_cast<std::size_t>(place)]; }

    std::span<const InstancedDraw> Draws() const { return {draws_.data(), used_}; }
    int DrawCount() const { return static_cast<int>(used_); }
    int InstanceCount() const;
    // Empties the queue; the storage is kept for the next frame.
    void Clear() { used_ = 0; }

private:
    std::vector<InstancedDraw> draws_;
    std::size_t used_ = 0;
};

}  // namespace eng
