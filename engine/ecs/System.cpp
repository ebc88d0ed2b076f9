/*
 * Forwards a system's helper calls to its world; they need world_, which is still null in the
 * constructor and set by the time OnCreate runs.
 */
#include "engine/ecs/System.h"

#include "engine/ecs/World.h"

namespace eng {

EntityManager& System::Manager() const { return world_->Manager(); }
Query System::MakeQuery(const QueryDesc& desc) const { return world_->Manager().MakeQuery(desc); }
float System::DeltaTime() const { return world_->DeltaTime(); }
double System::ElapsedTime() const { return world_->ElapsedTime(); }
CommandBuffer& System::NewCommandBuffer() const { return world_->NewCommandBuffer(); }

bool System::ShouldRun() const {
    // Without declared queries there is no condition to meet.
    if (required_.empty()) return true;
    for (const Query& q : required_)
        if (!q.Empty()) return true;
    return false;
}

}  // namespace eng
