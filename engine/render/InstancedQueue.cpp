#include "engine/render/InstancedQueue.h"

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
    if (matrices.empty()) return false;
    if (static_cast<int>(matrices.size()) > kMaxInstances) {
        Log::Error(fmt::format("instanced draw of {} instances refused (at most {})", matrices.size(), kMaxInstances));
        return false;
    }
    if (!material) {
        Log::Error("instanced draw without a material refused");
        return false;
    }
    if (submesh < 0 || submesh >= mesh.SubmeshCount()) {
        Log::Error(fmt::format("instanced draw of submesh {} refused (the mesh has {})", submesh, mesh.SubmeshCount()));
        return false;
    }
    if (used_ == draws_.size()) draws_.emplace_back();
    InstancedDraw& draw = draws_[used_++];
    draw.mesh = &mesh;
    draw.submesh = submesh;
    draw.material = std::move(material);
    draw.matrices.assign(matrices.begin(), matrices.end());
    draw.properties = properties;
    return true;
}

int InstancedQueue::InstanceCount() const {
    int total = 0;
    for (const InstancedDraw& d : Draws()) total += d.InstanceCount();
    return total;
}

}  // namespace eng
