#include "engine/ecs/CommandBuffer.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace eng {

namespace {

std::int32_t NextStandInVersion() {
    static std::atomic<std::int32_t> made{0};
    // The mask keeps the count within 0 to 0x3fffffff, so the result stays negative: the first
    // call gives -1, the second -2.
    return -1 - (made.fetch_add(1, std::memory_order_relaxed) & 0x3fffffff);
}

std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> made{0};
    // Starts at 1, because a new thread remembers serial 0 and that must match no buffer.
    return made.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

CommandBuffer::CommandBuffer() : standInVersion_(NextStandInVersion()), serial_(NextSerial()) {}

// A thread that remembers this buffer's lane forgets it with the buffer: the
// serial is never handed out again, so the stale pointer is never followed.
CommandBuffer::~CommandBuffer() = default;

void CommandBuffer::Renew() {
    Clear();
    standInVersion_ = NextStandInVersion();
}

void CommandBuffer::RecordManaged(Entity e, ApplyFn apply, std::shared_ptr<void> object) {
    Lane& lane = Local();
    const auto offset = std::uint32_t(lane.managed.size());
    lane.managed.push_back(std::move(object));
    Append(lane, 0, Op::ApplyManaged, e, apply).offset = offset;
}

bool CommandBuffer::Empty() const {
    for (const Lane& lane : lanes_)
        if (!lane.commands.empty()) return false;
    return true;
}

Entity CommandBuffer::TooManyStandIns() {
    Log::Error("ecs: too many entities made through one command buffer in a frame; the rest are dropped");
    return kNullEntity;
}

Entity CommandBuffer::Resolve(Entity e) const {
    if (e.version >= 0) return e;
    if (e == lastStandIn_) return lastMade_;  // the commands after a create mostly name it
    if (e.version != standInVersion_) return kNullEntity;
    // Undoes the packing of RecordNew: index 16777221 is 2 << 23 | 5, so lane 2, own count 5.
    const auto number = std::size_t(e.index >> kLaneShift);
    const auto own = std::size_t(e.index & (kPerLane - 1));
    if (number >= byNumber_.size() || !byNumber_[number] || own >= byNumber_[number]->made.size())
        return kNullEntity;
    // Still null while the New command has not run: with a create at key 5 and a set at key 3, the
    // set resolves to null.
    return byNumber_[number]->made[own];
}

inline void CommandBuffer::Run(EntityManager& manager, const Command& c, Lane& lane) {
    auto resolve = [this](Entity e) { return Resolve(e); };
    switch (c.op) {
        case Op::New: {
            Entity made;
            if (c.entity.IsNull()) {
                made = manager.MakeEntity();
            } else {
                made = manager.Instantiate(resolve(c.entity));
                if (made.IsNull()) Log::Debug("ecs: instantiate of a gone template skipped");
            }
            lane.made[c.offset] = made;
            lastStandIn_ = Entity{std::int32_t(lane.number << kLaneShift) | std::int32_t(c.offset), standInVersion_};
            lastMade_ = made;
            break;
        }
        case Op::Destroy:
            if (const Entity target = resolve(c.entity); manager.Exists(target)) manager.Erase(target);
            break;
        // The manager's own calls do nothing for an entity that is gone.
        case Op::Apply:
            c.apply(manager, resolve(c.entity), c.inlined ? c.value : lane.bytes.data() + c.offset, nullptr);
            break;
        case Op::ApplyManaged:
            c.apply(manager, resolve(c.entity), nullptr, &lane.managed[c.offset]);
            break;
    }
}

void CommandBuffer::Playback(EntityManager& manager) {
    // Empties the buffer on every way out, the refusal below included, so refused commands never
    // run in a later playback.
    struct Cleared {
        CommandBuffer& buffer;
        ~Cleared() { buffer.Clear(); }
    } cleared{*this};

    if (manager.StructureLocked()) {
        Log::Error("ecs: command buffer playback refused while a parallel job runs; its commands are dropped");
        return;
    }
    laneList_.clear();
    lastStandIn_ = lastMade_ = kNullEntity;
    byNumber_.assign(laneCount_.load(), nullptr);
    std::size_t commands = 0;
    for (Lane& lane : lanes_) {
        laneList_.push_back(&lane);
        if (lane.number < byNumber_.size()) byNumber_[lane.number] = &lane;
        lane.made.assign(std::size_t(lane.standIns), kNullEntity);
        commands += lane.commands.size();
    }
    Lane* only = nullptr;
    for (Lane* lane : laneList_) {
        if (lane->commands.empty()) continue;
        // Only the first lane with commands needs a look: if it holds fewer than the total,
        // another lane has some too. Counts 0 and 7 can take the short path, 3 and 4 must sort.
        only = lane->commands.size() == commands && lane->sorted ? lane : nullptr;
        break;
    }
    if (only) {
        for (const Command& c : only->commands) Run(manager, c, *only);
        return;
    }
    // By key, then record order; equal keys from two threads go lane by lane.
    order_.clear();
    order_.reserve(commands);
    for (std::uint32_t l = 0; l < laneList_.size(); ++l) {
        const auto& list = laneList_[l]->commands;
        for (std::uint32_t i = 0; i < list.size(); ++i) order_.push_back(Item{list[i].key, i, l});
    }
    // The index is compared before the lane, so with equal keys two lanes alternate: lane 0
    // command 0, lane 1 command 0, lane 0 command 1. No two items compare equal, so the unstable
    // sort still gives one fixed order.
    std::sort(order_.begin(), order_.end(), [](const Item& a, const Item& b) {
        if (a.key != b.key) return a.key < b.key;
        if (a.index != b.index) return a.index < b.index;
        return a.lane < b.lane;
    });
    for (const Item& item : order_) {
        Lane& lane = *laneList_[item.lane];
        Run(manager, lane.commands[item.index], lane);
    }
}

void CommandBuffer::Clear() {
    for (Lane& lane : lanes_) {
        lane.commands.clear();
        lane.bytes.clear();
        lane.managed.clear();
        lane.sorted = true;
        lane.standIns = 0;
    }
}

}  // namespace eng
