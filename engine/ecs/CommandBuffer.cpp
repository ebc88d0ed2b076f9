#include "engine/ecs/CommandBuffer.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace eng {

CommandBuffer::CommandBuffer() {
    static std::atomic<std::int32_t> made{0};
    standInVersion_ = -1 - (made.fetch_add(1, std::memory_order_relaxed) & 0x3fffffff);
}

Entity CommandBuffer::RecordNew(int key, Entity source) {
    const std::int32_t id = standIns_.fetch_add(1, std::memory_order_relaxed);
    Lane& lane = lanes_.local();
    lane.commands.push_back(Command{key, std::uint32_t(lane.commands.size()), Op::New, source, id, nullptr, 0});
    return Entity{id, standInVersion_};
}

void CommandBuffer::Record(int key, Op op, Entity e, ApplyFn apply, const void* value, std::size_t size) {
    Lane& lane = lanes_.local();
    const auto offset = std::uint32_t(lane.bytes.size());
    if (size > 0) {
        lane.bytes.resize(lane.bytes.size() + size);
        std::memcpy(lane.bytes.data() + offset, value, size);
    }
    lane.commands.push_back(Command{key, std::uint32_t(lane.commands.size()), op, e, -1, apply, offset});
}

void CommandBuffer::RecordManaged(Entity e, ApplyFn apply, std::shared_ptr<void> object) {
    Lane& lane = lanes_.local();
    const auto offset = std::uint32_t(lane.managed.size());
    lane.managed.push_back(std::move(object));
    lane.commands.push_back(Command{0, std::uint32_t(lane.commands.size()), Op::ApplyManaged, e, -1, apply, offset});
}

bool CommandBuffer::Empty() const {
    for (const Lane& lane : lanes_)
        if (!lane.commands.empty()) return false;
    return true;
}

void CommandBuffer::Playback(EntityManager& manager) {
    struct Item {
        const Command* command;
        const Lane* lane;
    };
    std::vector<Item> items;
    for (const Lane& lane : lanes_)
        for (const Command& c : lane.commands) items.push_back(Item{&c, &lane});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.command->key != b.command->key) return a.command->key < b.command->key;
        return a.command->seq < b.command->seq;
    });

    std::vector<Entity> made(std::size_t(standIns_.load()), kNullEntity);
    auto resolve = [&made, this](Entity e) {
        if (e.version >= 0) return e;
        if (e.version != standInVersion_ || std::size_t(e.index) >= made.size()) return kNullEntity;
        return made[std::size_t(e.index)];
    };

    for (const Item& item : items) {
        const Command& c = *item.command;
        switch (c.op) {
            case Op::New:
                if (c.entity.IsNull()) {
                    made[std::size_t(c.standIn)] = manager.Create();
                } else {
                    made[std::size_t(c.standIn)] = manager.Instantiate(resolve(c.entity));
                    if (made[std::size_t(c.standIn)].IsNull())
                        Log::Debug("ecs: instantiate of a gone template skipped");
                }
                break;
            case Op::Destroy:
                manager.Destroy(resolve(c.entity));
                break;
            case Op::Apply: {
                const Entity target = resolve(c.entity);
                if (manager.Exists(target)) c.apply(manager, target, item.lane->bytes.data() + c.offset, nullptr);
                break;
            }
            case Op::ApplyManaged: {
                const Entity target = resolve(c.entity);
                if (manager.Exists(target)) c.apply(manager, target, nullptr, &item.lane->managed[c.offset]);
                break;
            }
        }
    }
    for (Lane& lane : lanes_) {
        lane.commands.clear();
        lane.bytes.clear();
        lane.managed.clear();
    }
    standIns_.store(0);
}

}  // namespace eng
