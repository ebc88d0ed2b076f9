/*
 * Answers questions about a QueryDesc, either for one slot by looking up each pool by id, or for
 * all entities by resolving the description into a QueryWalk filter and walking it. The filter is
 * built anew on each run, since pools can appear or fill between runs. Collect and Count go
 * through ForEach, while Empty has its own loop so that it can stop at the first match.
 */
#include "engine/ecs/Query.h"

namespace eng {

Query::Query(EntityManager& manager, QueryDesc desc) : manager_(&manager), desc_(std::move(desc)) {}

// Does not check that the slot is alive, so the caller must. It also serves as the filter's slow
// test when a description has too many ids for the filter's arrays.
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

void Query::Resolve(QueryWalk::Filter& filter) const {
    QueryWalk::Build(*manager_, filter, desc_.all, desc_.any, desc_.none, desc_.templates, this);
    // Build resets the whole filter, so this pointer must be set after it.
    filter.order = &order_;
}

void Query::Collect(std::vector<Entity>& out) const {
    ForEach<>([&out](Entity e, int) { out.push_back(e); });
}

std::vector<Entity> Query::Entities() const {
    std::vector<Entity> out;
    Collect(out);
    return out;
}

int Query::Count() const {
    int count = 0;
    ForEach<>([&count](Entity, int) { ++count; });
    return count;
}

bool Query::Empty() const {
    if (!manager_) return true;
    QueryWalk::Filter filter;
    Resolve(filter);
    if (filter.empty) return true;
    if (!filter.lead) {
        for (std::int32_t s = 0; s < manager_->SlotCount(); ++s)
            if (manager_->SlotAlive(s) && filter.Test(s)) return false;
        return true;
    }
    // Any match will do: the order does not matter, so no bit set.
    const ComponentPool* walk = filter.walk;
    for (std::int32_t q = 0; q < walk->Size(); ++q) {
        const std::int32_t index = walk->EntityAt(q).index;
        // The filter's own list leaves out the lead and walk pools. Being in the walk pool is
        // given here, but the lead has to be asked when it is a different pool.
        if ((walk == filter.lead || filter.lead->Has(index)) && filter.Test(index)) return false;
    }
    return true;
}

}  // namespace eng
