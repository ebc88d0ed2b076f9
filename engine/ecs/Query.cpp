#include "engine/ecs/Query.h"

namespace eng {

Query::Query(EntityManager& manager, QueryDesc desc) : manager_(&manager), desc_(std::move(desc)) {}

bool Query::MatchesIndex(std::int32_t index) const {
    for (const int id : desc_.all) {
        const ComponentPool* pool = manager_->PoolById(id);
        if (!pool || !pool->Has(index)) return false;
    }
    if (!desc_.any.empty()) {
        bool found = false;
        for (const int id : desc_.any) {
            const ComponentPool* pool = manager_->PoolById(id);
            if (pool && pool->Has(index)) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    for (const int id : desc_.none) {
        const ComponentPool* pool = manager_->PoolById(id);
        if (pool && pool->Has(index)) return false;
    }
    if (!desc_.templates) {
        const ComponentPool* pool = manager_->PoolById(ComponentId<Prototype>());
        if (pool && pool->Has(index)) return false;
    }
    return true;
}

bool Query::Matches(Entity e) const { return manager_ && manager_->Exists(e) && MatchesIndex(e.index); }

void Query::Collect(std::vector<Entity>& out) const {
    if (!manager_) return;
    if (desc_.all.empty()) {
        for (const Entity e : manager_->AllEntities())
            if (MatchesIndex(e.index)) out.push_back(e);
        return;
    }
    const ComponentPool* lead = manager_->PoolById(desc_.all.front());
    if (!lead) return;
    out.reserve(out.size() + std::size_t(lead->Size()));
    for (const Entity e : lead->Entities())
        if (MatchesIndex(e.index)) out.push_back(e);
}

std::vector<Entity> Query::Entities() const {
    std::vector<Entity> out;
    Collect(out);
    return out;
}

int Query::Count() const {
    std::vector<Entity> out;
    Collect(out);
    return int(out.size());
}

bool Query::Empty() const {
    if (!manager_) return true;
    if (desc_.all.empty()) {
        for (const Entity e : manager_->AllEntities())
            if (MatchesIndex(e.index)) return false;
        return true;
    }
    const ComponentPool* lead = manager_->PoolById(desc_.all.front());
    if (!lead) return true;
    for (const Entity e : lead->Entities())
        if (MatchesIndex(e.index)) return false;
    return true;
}

}  // namespace eng
