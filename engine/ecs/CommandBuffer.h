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
        void Destroy(int sortKey, Entity e) { buffer_->Record(sortKey, Op::Destroy, e, nullptr, nullptr, 0); }
        template <class T>
        void Add(int sortKey, Entity e, const T& value = T{}) {
            static_assert(kIsValue<T>);
            buffer_->Record(sortKey, Op::Apply, e, &ApplyAdd<T>, &value, sizeof(T));
        }
        template <class T>
        void Set(int sortKey, Entity e, const T& value) {
            static_assert(kIsValue<T>);
            buffer_->Record(sortKey, Op::Apply, e, &ApplySet<T>, &value, sizeof(T));
        }
        template <class T>
        void Remove(int sortKey, Entity e) {
            buffer_->Record(sortKey, Op::Apply, e, &ApplyRemove<T>, nullptr, 0);
        }

    private:
        friend class CommandBuffer;
        explicit Writer(CommandBuffer* buffer) : buffer_(buffer) {}
        CommandBuffer* buffer_;
    };

    CommandBuffer();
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

private:
    enum class Op : std::uint8_t { New, Destroy, Apply, ApplyManaged };
    using ApplyFn = void (*)(EntityManager&, Entity, const std::byte*, const std::shared_ptr<void>*);

    struct Command {
        int key;
        std::uint32_t seq;
        Op op;
        Entity entity;  // target; for New the source (null: a fresh entity)
        std::int32_t standIn;
        ApplyFn apply;
        std::uint32_t offset;  // into the lane's bytes (Apply) or managed objects (ApplyManaged)
    };
    struct Lane {
        std::vector<Command> commands;
        std::vector<std::byte> bytes;
        std::vector<std::shared_ptr<void>> managed;
    };

    Entity RecordNew(int key, Entity source);
    void Record(int key, Op op, Entity e, ApplyFn apply, const void* value, std::size_t size);
    void RecordManaged(Entity e, ApplyFn apply, std::shared_ptr<void> object);

    template <class T>
    static void ApplyAdd(EntityManager& m, Entity e, const std::byte* bytes, const std::shared_ptr<void>*);
    template <class T>
    static void ApplySet(EntityManager& m, Entity e, const std::byte* bytes, const std::shared_ptr<void>*);
    template <class T>
    static void ApplyRemove(EntityManager& m, Entity e, const std::byte*, const std::shared_ptr<void>*);
    template <class T>
    static void ApplyAddManaged(EntityManager& m, Entity e, const std::byte*, const std::shared_ptr<void>* object);

    tbb::enumerable_thread_specific<Lane> lanes_;
    std::atomic<std::int32_t> standIns_{0};
    std::int32_t standInVersion_;  // negative, different for every buffer
};

}  // namespace eng

#include "engine/ecs/EntityManager.h"

template <class T>
void eng::CommandBuffer::ApplyAdd(EntityManager& m, Entity e, const std::byte* bytes, const std::shared_ptr<void>*) {
    T value;
    std::memcpy(static_cast<void*>(&value), bytes, sizeof(T));
    m.Add<T>(e, value);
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
