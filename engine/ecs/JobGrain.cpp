#include "engine/ecs/JobGrain.h"

#include "engine/ecs/QueryWalk.h"

#include <cmath>

namespace eng {

std::int32_t JobGrain::Chunk(std::int32_t count) const {
    if (count <= 1 || perItem_ <= 0 || QueryWalk::OneThread()) return std::max(count, 1);
    if (perItem_ * double(count) < kSerialSeconds) return count;
    const double items = std::ceil(kChunkSeconds / perItem_);
    return std::int32_t(std::clamp(items, 1.0, double(count)));
}

void JobGrain::Learn(std::int32_t count) {
    const std::int64_t ns = spent_.exchange(0, std::memory_order_relaxed);
    if (count <= 0) return;
    const double perItem = double(ns) * 1e-9 / double(count);
    // A frame or two spent waiting on the host should not swing the split.
    perItem_ = perItem_ <= 0 ? perItem : 0.75 * perItem_ + 0.25 * perItem;
}

}  // namespace eng
