/*
 * Hands loaded data, null after a failure, and each frame's time to state_.
 */
#include "engine/anim2d/Skeleton.h"

#include "engine/scene/Time.h"

namespace eng {

bool Skeleton::Load(std::string_view dataName) {
    auto data = SkeletonData::Load(dataName);
    state_.SetData(data);
    return data != nullptr;
}

void Skeleton::OnFrame() { state_.Advance(Time::Delta()); }

}  // namespace eng
