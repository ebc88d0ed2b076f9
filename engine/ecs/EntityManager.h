// The entity manager: creates, instantiates and destroys entities and holds
// their components (one packed pool per component type).
//
// Invariants:
// - Structural changes (create, instantiate, destroy, adding or removing a
//   component) take effect at once and only from the main thread; they are
//   refused (with an error line) while a parallel job runs. Inside a system,
//   record them in the world's command buffer instead.
// - Reads and writes of existing components are safe from parallel jobs as
//   long as each job iteration writes only what it owns.
// - A stale or null handle reads as absent: Has false, Find null, Get the
//   default value; Set/Add/Remove/Destroy on it do nothing and return false.
// - A pointer from Find stays valid until the next structural change.
#pragma once

#include "engine/ecs/ComponentPool.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/Entity.h"

#include <memory>
#include <string_view>
#include <vector>

namespace eng {

class Query;
class QueryDesc;

class EntityManager {
public:
    EntityManager();
    ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    Entity Create();
    template <class... T>
    Entity CreateWith(const T&... values) {
        const Entity e = Create();
        if (!e.IsNull()) (Add<T>(e, values), ...);
        return e;
    }
    // A new entity with a copy of every component of `source` (managed ones
    // copied by value), except the template marker. Null when `source` is gone.
    Entity Instantiate(Entity source);
    bool Destroy(Entity e);
    // Destroys every entity, templates included.
    void DestroyAll();

    bool Exists(Entity e) const {
        return e.index >= 0 && std::size_t(e.index) < versions_.size() && alive_[std::size_t(e.index)] &&
               versions_[std::size_t(e.index)] == e.version;
    }
    int Count() const { return count_; }
    // Every live entity, templates included, in ascending slot index order.
    std::vector<Entity> AllEntities() const;
    // The slots behind the handles, for walks in slot order.
    std::int32_t SlotCount() const { return std::int32_t(versions_.size()); }
    bool SlotAlive(std::int32_t index) const { return alive_[std::size_t(index)] != 0; }
    Entity SlotEntity(std::int32_t index) const { return Entity{index, versions_[std::size_t(index)]}; }

    // --- value components and tags -------------------------------------------------
    // Adds the component, or overwrites it when the entity has it already.
    template <class T>
    bool Add(Entity e, const T& value = T{}) {
        if (!Exists(e) || !StructureUnlocked("Add")) return false;
        Put(e, value);
        return true;
    }
    // Writes an existing component; false when the entity lacks it.
    template <class T>
    bool Set(Entity e, const T& value) {
        T* slot = Find<T>(e);
        if (!slot) return false;
        *slot = value;
        return true;
    }
    template <class T>
    T* Find(Entity e) {
        static_assert(kIsValue<T>);
        auto* pool = PoolIfAny<T>();
        return (pool && Exists(e)) ? pool->Find(e.index) : nullptr;
    }
    template <class T>
    const T* Find(Entity e) const {
        static_assert(kIsValue<T>);
        const auto* pool = PoolIfAny<T>();
        return (pool && Exists(e)) ? static_cast<const ValuePool<T>*>(pool)->Find(e.index) : nullptr;
    }
    // The value, or T{} when the entity or component is absent.
    template <class T>
    T Get(Entity e) const {
        const T* slot = Find<T>(e);
        return slot ? *slot : T{};
    }

    // --- managed components ------------------------------------------------------------
    template <class T>
    bool AddManaged(Entity e, std::shared_ptr<T> object) {
        if (!Exists(e) || !StructureUnlocked("AddManaged")) return false;
        ManagedPool<T>& pool = ManagedPoolOf<T>();
        if (!pool.Has(e.index)) Changing();
        pool.Put(e, std::move(object));
        return true;
    }
    // Creates a default-constructed object, adds it and returns it.
    template <class T>
    std::shared_ptr<T> AddManaged(Entity e) {
        auto object = std::make_shared<T>();
        return AddManaged<T>(e, object) ? object : nullptr;
    }
    template <class T>
    std::shared_ptr<T> GetManaged(Entity e) const {
        static_assert(kIsManaged<T>);
        const auto* pool = static_cast<const ManagedPool<T>*>(PoolById(ComponentId<T>()));
        return (pool && Exists(e)) ? pool->Find(e.index) : nullptr;
    }

    // --- either kind -----------------------------------------------------------------------
    template <class T>
    bool Has(Entity e) const {
        const ComponentPool* pool = PoolById(ComponentId<T>());
        return pool && Exists(e) && pool->Has(e.index);
    }
    template <class T>
    bool Remove(Entity e) {
        ComponentPool* pool = PoolById(ComponentId<T>());
        if (!pool || !Exists(e) || !pool->Has(e.index) || !StructureUnlocked("Remove")) return false;
        Changing();
        pool->Remove(e.index);
        return true;
    }

    // --- queries -------------------------------------------------------------------------
    Query MakeQuery(const QueryDesc& desc);
    // Runs `f` over the entities that have every T (see Query::ForEach), in
    // the packed order of the first T, as a query with All<T...> would.
    template <class... T, class F>
    void ForEach(F&& f);

    // --- for queries, snapshots and command buffers ------------------------------------------
    ComponentPool* PoolById(int id) const {
        return std::size_t(id) < pools_.size() ? pools_[std::size_t(id)].get() : nullptr;
    }
    template <class T>
    ValuePool<T>* PoolIfAny() const {
        return static_cast<ValuePool<T>*>(PoolById(ComponentId<T>()));
    }
    template <class T>
    ValuePool<T>& Pool() {
        const int id = ComponentId<T>();
        if (!PoolById(id)) Install(id, std::make_unique<ValuePool<T>>());
        return *static_cast<ValuePool<T>*>(pools_[std::size_t(id)].get());
    }
    template <class T>
    ManagedPool<T>& ManagedPoolOf() {
        const int id = ComponentId<T>();
        if (!PoolById(id)) Install(id, std::make_unique<ManagedPool<T>>());
        return *static_cast<ManagedPool<T>*>(pools_[std::size_t(id)].get());
    }

    // Parallel jobs hold this lock while they run; structural changes are refused.
    void LockStructure() { ++structureLocks_; }
    void UnlockStructure() { --structureLocks_; }
    bool StructureLocked() const { return structureLocks_ > 0; }

private:
    friend class CommandBuffer;  // plays back after one check of the lock
    // The unchecked cores: `e` exists and the structure is unlocked.
    Entity MakeEntity();
    void Erase(Entity e);
    template <class T>
    void Put(Entity e, const T& value) {
        ValuePool<T>& pool = Pool<T>();
        if (!pool.Has(e.index)) Changing();
        pool.Put(e, value);
    }

    bool StructureUnlocked(std::string_view what) const;
    // Before a structural change: serial query walks running on this thread
    // take their remaining matches as a list (see QueryWalk).
    void Changing() const {
        if (tSerialWalks > 0) FreezeWalks();
    }
    void FreezeWalks() const;
    friend class QueryWalk;
    static inline thread_local int tSerialWalks = 0;

    void Install(int id, std::unique_ptr<ComponentPool> pool);

    std::vector<std::int32_t> versions_;
    std::vector<std::uint8_t> alive_;
    std::vector<std::int32_t> free_;  // reused last-freed first
    int count_ = 0;
    int structureLocks_ = 0;
    std::vector<std::unique_ptr<ComponentPool>> pools_;  // by component type id
};

}  // namespace eng

#include "engine/ecs/QueryWalk.h"  // and Query.h after it
