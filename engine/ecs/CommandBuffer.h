// The end-of-simulation command buffer: structural changes recorded during the
// systems' step and played back once every system of the frame has run.
//
// - Get one from World::NewCommandBuffer(). Buffers are played back in the
//   order they were made; inside one buffer commands run by sort key, then in
//   the order they were recorded. A parallel job should pass the entity's
//   index in its query as the key, which makes playback independent of how
//   the job was split across threads (commands of one key must come from one
//   job iteration).
// - The plain methods are for the main thread and record with key 0; the
//   Writer (AsWriter) may be used from any number of job threads at once.
// - Create and Instantiate return a stand-in entity (a negative version, its
//   own per buffer) that later commands of the same buffer may name; it
//   becomes the real entity at playback. A stand-in of another buffer names
//   nothing here. Stand-ins stored inside component values are not translated.
// - A command naming an entity that no longer exists at playback does nothing
//   (two hits destroying the same bullet is normal).
//
// Recording appends a fixed-size command to the recording thread's own flat
// array (values go to a byte array beside it); nothing is allocated per
// command once the arrays have grown, and a buffer the world hands out again
// keeps them. When one thread recorded everything in key order (the main
// thread, or a job on one core), playback runs the array as it stands;
// otherwise it sorts an index of the commands by key and record order.
#pragma once

#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"

#include <oneapi/tbb/enumerable_thread_specific.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace eng {

class EntityManager;

class CommandBuffer {
public:
    // Thread-safe recorder; cheap to copy.
    class Writer {
    public:
        Entity Create(int sortKey) { return buffer_->RecordNew(sortKey, kNullEntity); }
        Entity Instantiate(int sortKey, Entity source) { return buffer_->RecordNew(sortKey, source); }
        void Destroy(int sortKey, Entity e) { buffer_->Record(sortKey, Op::Destroy, e, nullptr); }
        template <class T>
        void Add(int sortKey, Entity e, const T& value = T{}) {
            static_assert(kIsValue<T>);
            buffer_->RecordValue(sortKey, e, &ApplyAdd<T>, value);
        }
        template <class T>
        void Set(int sortKey, Entity e, const T& value) {
            static_assert(kIsValue<T>);
            buffer_->RecordValue(sortKey, e, &ApplySet<T>, value);
        }
        template <class T>
        void Remove(int sortKey, Entity e) {
            buffer_->Record(sortKey, Op::Apply, e, &ApplyRemove<T>);
        }

    private:
        friend class CommandBuffer;
        explicit Writer(CommandBuffer* buffer) : buffer_(buffer) {}
        CommandBuffer* buffer_;
    };

    CommandBuffer();
    ~CommandBuffer();
    CommandBuffer(const CommandBuffer&) = delete;
    CommandBuffer& operator=(const CommandBuffer&) = delete;

    Writer AsWriter() { return Writer(this); }

    Entity Create() { return AsWriter().Create(0); }
    Entity Instantiate(Entity source) { return AsWriter().Instantiate(0, source); }
    void Destroy(Entity e) { AsWriter().Destroy(0, e); }
    template <class T>
    void Add(Entity e, const T& value = T{}) {
        AsWriter().Add<T>(0, e, value);
    }
    template <class T>
    void Set(Entity e, const T& value) {
        AsWriter().Set<T>(0, e, value);
    }
    template <class T>
    void Remove(Entity e) {
        AsWriter().Remove<T>(0, e);
    }
    // Managed components are main-thread only, like everything that touches them.
    template <class T>
    void AddManaged(Entity e, std::shared_ptr<T> object) {
        static_assert(kIsManaged<T>);
        RecordManaged(e, &ApplyAddManaged<T>, std::move(object));
    }

    bool Empty() const;
    // Runs every command against `manager` and empties the buffer.
    void Playback(EntityManager& manager);
    // Makes an empty buffer a new one (its earlier stand-ins name nothing
    // here any more), keeping the arrays' room; for the world's reuse.
    void Renew();

private:
    enum class Op : std::uint8_t { New, Destroy, Apply, ApplyManaged };
    using ApplyFn = void (*)(EntityManager&, Entity, const std::byte*, const std::shared_ptr<void>*);

    static constexpr std::size_t kInline = 12;  // values up to this size (a Translation) travel in the command
    struct Command {
        Command() {}  // filled in place, field by field
        Entity entity;  // target; for New the source (null: a fresh entity)
        ApplyFn apply;
        int key;
        std::uint32_t offset;  // into the lane's bytes (Apply), managed objects (ApplyManaged); New: the stand-in
        alignas(4) std::byte value[kInline];
        Op op;
        bool inlined;  // Apply: the value is in `value`
    };
    static_assert(sizeof(Command) == 40);
    struct Lane {
        std::vector<Command> commands;  // the record order is the index
        std::vector<std::byte> bytes;
        std::vector<std::shared_ptr<void>> managed;
        bool sorted = true;  // keys never went down
        // Stand-ins are numbered per lane (no shared counter): index = number << kLaneShift | own count.
        std::uint32_t number = 0;
        std::int32_t standIns = 0;
        std::vector<Entity> made;  // by own count, during playback
    };
    static constexpr int kLaneShift = 23;
    static constexpr std::int32_t kPerLane = 1 << kLaneShift;
    static constexpr std::uint32_t kMaxLanes = 256;
    struct Item {
        int key;
        std::uint32_t index;
        std::uint32_t lane;
    };

    // The calling thread's lane; the last one it used is remembered.
    Lane& Local() {
        if (tLast.buffer == serial_) return *tLast.lane;
        bool exists = false;
        Lane& lane = lanes_.local(exists);
        if (!exists) lane.number = laneCount_.fetch_add(1, std::memory_order_relaxed);
        tLast = LastLane{serial_, &lane};
        return lane;
    }
    // A new command at the end of `lane`, its fields left to the caller.
    static Command& Append(Lane& lane, int key, Op op, Entity e, ApplyFn apply) {
        if (!lane.commands.empty() && key < lane.commands.back().key) lane.sorted = false;
        Command& c = lane.commands.emplace_back();
        c.entity = e;
        c.apply = apply;
        c.key = key;
        c.op = op;
        c.inlined = true;
        c.offset = 0;
        return c;
    }
    Entity RecordNew(int key, Entity source) {
        Lane& lane = Local();
        if (lane.standIns >= kPerLane || lane.number >= kMaxLanes) return TooManyStandIns();
        const std::int32_t own = lane.standIns++;
        Append(lane, key, Op::New, source, nullptr).offset = std::uint32_t(own);
        return Entity{std::int32_t(lane.number << kLaneShift) | own, standInVersion_};
    }
    static Entity TooManyStandIns();
    void Record(int key, Op op, Entity e, ApplyFn apply) { Append(Local(), key, op, e, apply); }
    template <class T>
    void RecordValue(int key, Entity e, ApplyFn apply, const T& value) {
        Lane& lane = Local();
        Command& c = Append(lane, key, Op::Apply, e, apply);
        if constexpr (sizeof(T) <= kInline) {
            std::memcpy(c.value, static_cast<const void*>(&value), sizeof(T));
        } else {
            c.inlined = false;
            c.offset = std::uint32_t(lane.bytes.size());
            lane.bytes.resize(lane.bytes.size() + sizeof(T));
            std::memcpy(lane.bytes.data() + c.offset, static_cast<const void*>(&value), sizeof(T));
        }
    }
    void RecordManaged(Entity e, ApplyFn apply, std::shared_ptr<void> object);
    void Run(EntityManager& manager, const Command& c, Lane& lane);
    Entity Resolve(Entity e) const;
    void Clear();

    template <class T>
    static void ApplyAdd(EntityManager& m, Entity e, const std::byte* bytes, const std::shared_ptr<void>*);
    template <class T>
    static void ApplySet(EntityManager& m, Entity e, const std::byte* bytes, const std::shared_ptr<void>*);
    template <class T>
    static void ApplyRemove(EntityManager& m, Entity e, const std::byte*, const std::shared_ptr<void>*);
    template <class T>
    static void ApplyAddManaged(EntityManager& m, Entity e, const std::byte*, const std::shared_ptr<void>* object);

    struct LastLane {  // zero in every new thread
        std::uint64_t buffer;
        Lane* lane;
    };
    static inline thread_local LastLane tLast;

    tbb::enumerable_thread_specific<Lane> lanes_;
    std::atomic<std::uint32_t> laneCount_{0};
    std::int32_t standInVersion_;  // negative, different for every buffer
    std::uint64_t serial_;         // never reused, for the thread's remembered lane
    std::vector<Item> order_;
    std::vector<Lane*> laneList_;
    std::vector<Lane*> byNumber_;
    Entity lastStandIn_, lastMade_;
};

}  // namespace eng

#include "engine/ecs/EntityManager.h"

template <class T>
void eng::CommandBuffer::ApplyAdd(EntityManager& m, Entity e, const std::byte* bytes, const std::shared_ptr<void>*) {
    T value;
    std::memcpy(static_cast<void*>(&value), bytes, sizeof(T));
    if (m.Exists(e)) m.Put<T>(e, value);
}
template <class T>
void eng::CommandBuffer::ApplySet(EntityManager& m, Entity e, const std::byte* bytes, const std::shared_ptr<void>*) {
    T value;
    std::memcpy(static_cast<void*>(&value), bytes, sizeof(T));
    m.Set<T>(e, value);
}
template <class T>
void eng::CommandBuffer::ApplyRemove(EntityManager& m, Entity e, const std::byte*, const std::shared_ptr<void>*) {
    m.Remove<T>(e);
}
template <class T>
void eng::CommandBuffer::ApplyAddManaged(EntityManager& m, Entity e, const std::byte*,
                                         const std::shared_ptr<void>* object) {
    m.AddManaged<T>(e, std::static_pointer_cast<T>(*object));
}
