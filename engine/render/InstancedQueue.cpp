/*
 * Collects a frame's instanced draws in a list that keeps its entries between frames. Submit
 * copies finished data in, while Open lets the caller fill a draw in place; Submit is built on
 * Open, so both obey the same refusals. Only the first `used_` entries are live.
 */
#include "engine/render/InstancedQueue.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/scene/Loop.h"

namespace eng {

InstancedQueue& InstancedQueue::Main() {
    static InstancedQueue queue;
    // A frame's draws are shown in its Draw phase and never again.
    static const int endOfFrame = Loop::AddHook(Phase::EndOfFrame, [] { queue.Clear(); });
    (void)endOfFrame;
    return queue;
}

bool InstancedQueue::Submit(const InstancedMesh& mesh, int submesh, std::shared_ptr<const InstancedMaterial> material,
                            std::span<const glm::mat4> matrices, const InstancedProperties& properties) {
    // Clamped so that an oversized count cannot wrap to a small one in the cast; Open then refuses
    // it.
    const auto count = static_cast<int>(std::min<std::size_t>(matrices.size(), INT_MAX));
    const int place = Open(mesh, submesh, std::move(material), count);
    if (place < 0) return false;
    InstancedDraw& draw = DrawAt(place);
    std::copy(matrices.begin(), matrices.end(), draw.matrices.begin());
    draw.properties = properties;
    return true;
}

int InstancedQueue::Open(const InstancedMesh& mesh, int submesh, std::shared_ptr<const InstancedMaterial> material,
                         int count) {
    if (count <= 0) return -1;
    if (count > kMaxInstances) {
        Log::Error(fmt::format("instanced draw of {} instances refused (at most {})", count, kMaxInstances));
        return -1;
    }
    if (!material) {
        Log::Error("instanced draw without a material refused");
        return -1;
    }
    if (submesh < 0 || submesh >= mesh.SubmeshCount()) {
        Log::Error(fmt::format("instanced draw of submesh {} refused (the mesh has {})", submesh, mesh.SubmeshCount()));
        return -1;
    }
    // Grows only when every stored entry is in use; after Clear, old entries are overwritten and
    // their matrix storage serves again.
    if (used_ == draws_.size()) draws_.emplace_back();
    InstancedDraw& draw = draws_[used_];
    draw.mesh = &mesh;
    draw.submesh = submesh;
    draw.material = std::move(material);
    draw.matrices.resize(static_cast<std::size_t>(count));
    draw.properties.Clear();
    // The place is the index before the increment, so the first draw after a Clear gets 0.
    return static_cast<int>(used_++);
}

int InstancedQueue::InstanceCount() const {
    int total = 0;
    for (const InstancedDraw& d : Draws()) total += d.InstanceCount();
    return total;
}

}  // namespace eng
