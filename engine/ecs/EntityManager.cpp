/*
 * Hands out entity slots and keeps their versions, alive flags and free list in step with the
 * component pools. Public calls check the structure lock, and the handle where they take one,
 * before the unchecked cores run. Each structural change here first freezes the serial walks on
 * this thread, because they still read the pools about to change.
 */
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/QueryWalk.h"

#include "engine/log/Log.h"

namespace eng {

EntityManager::EntityManager() = default;
EntityManager::~EntityManager() = default;

bool EntityManager::StructureUnlocked(std::string_view what) const {
    if (structureLocks_ == 0) return true;
    Log::Error(std::string("ecs: ") + std::string(what) +
               " refused while a parallel job runs; record it in a command buffer");
    return false;
}

void EntityManager::FreezeWalks() const { QueryWalk::FreezeAll(*this); }

// Ids that have no pool yet stay as null entries after the resize, which is why loops over pools_
// test the pointer.
void EntityManager::Install(int id, std::unique_ptr<ComponentPool> pool) {
    if (std::size_t(id) >= pools_.size()) pools_.resize(std::size_t(id) + 1);
    pools_[std::size_t(id)] = std::move(pool);
}

Entity EntityManager::Create() { return StructureUnlocked("Create") ? MakeEntity() : kNullEntity; }

Entity EntityManager::MakeEntity() {
    Changing();
    std::int32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = std::int32_t(versions_.size());
        versions_.push_back(0);
        alive_.push_back(0);
    }
    auto& version = versions_[std::size_t(index)];
    // A new slot goes from 0 to 1 and a reused one from, say, 5 to 6; INT32_MAX wraps to 1, so a
    // live version is never 0.
    version = version >= 1 && version < INT32_MAX ? version + 1 : 1;
    alive_[std::size_t(index)] = 1;
    ++count_;
    return Entity{index, version};
}

Entity EntityManager::Instantiate(Entity source) {
    if (!Exists(source)) return kNullEntity;
    const Entity e = Create();
    if (e.IsNull()) return e;
    const int prototype = ComponentId<Prototype>();
    for (std::size_t id = 0; id < pools_.size(); ++id) {
        ComponentPool* pool = pools_[id].get();
        if (pool && int(id) != prototype && pool->Has(source.index)) pool->CopyInto(source.index, e);
    }
    return e;
}

bool EntityManager::Destroy(Entity e) {
    if (!Exists(e) || !StructureUnlocked("Destroy")) return false;
    Erase(e);
    return true;
}

void EntityManager::Erase(Entity e) {
    Changing();
    for (auto& pool : pools_)
        if (pool && pool->Has(e.index)) pool->Remove(e.index);
    // The version stays as it is here: the cleared flag makes old handles read as absent, and
    // MakeEntity moves the version on when the slot is reused.
    alive_[std::size_t(e.index)] = 0;
    free_.push_back(e.index);
    --count_;
}

void EntityManager::DestroyAll() {
    if (!StructureUnlocked("DestroyAll")) return;
    Changing();
    for (auto& pool : pools_)
        if (pool) pool->Clear();
    // The list is rebuilt from all slots below; keeping old entries would list a slot twice and
    // give it to two entities.
    free_.clear();
    // Freed slots are reused lowest index first, as after a fresh start.
    for (std::size_t i = versions_.size(); i-- > 0;) {
        alive_[i] = 0;
        free_.push_back(std::int32_t(i));
    }
    count_ = 0;
}

std::vector<Entity> EntityManager::AllEntities() const {
    std::vector<Entity> out;
    out.reserve(std::size_t(count_));
    for (std::size_t i = 0; i < versions_.size(); ++i)
        if (alive_[i]) out.push_back(Entity{std::int32_t(i), versions_[i]});
    return out;
}

Query EntityManager::MakeQuery(const QueryDesc& desc) { return Query(*this, desc); }

}  // namespace eng
