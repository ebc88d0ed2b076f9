// A query: a live view of the entities that match a QueryDesc.
//
// Iteration order (several battle rules depend on which entity comes first):
// - With an `all` set, a query walks the packed array of the FIRST component
//   named in `all`, in that array's order: the order in which entities got
//   that component, except that removing it from an entity (or destroying the
//   entity) moves the array's last entity into the freed place. Every query
//   keeps this order; the candidates come from the smallest `all` pool
//   whichever is named first, so naming the rarest first is no longer needed
//   for speed (see QueryWalk).
// - Without an `all` set, it walks the live entities by ascending slot index.
// The same sequence of changes always gives the same order. The index passed
// to ForEach callbacks is the entity's position in this order for this run;
// it is the sort key a job should use with a command buffer writer.
//
// ForEach<T...> hands each matching entity that also has every T to the
// callback, as f(Entity, int index, T&...), f(Entity, T&...) or f(T&...);
// ask for `const T` to read only. The matches are those of the moment the
// call starts: entities created during it are not visited, entities destroyed
// during it are skipped. A reference handed to the callback is valid until
// the callback makes a structural change. Nothing is allocated per call.
//
// ForEachParallel runs the callback on the job pool over chunks of about
// `grain` matches (or as a JobGrain measures them) and returns when all
// chunks are done; no structural change may be made meanwhile (use a command
// buffer writer). The callback sees the same entities with the same indices
// on any number of threads.
#pragma once

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/QueryDesc.h"
#include "engine/ecs/QueryWalk.h"
#include "engine/ecs/Snapshot.h"

#include <array>
#include <type_traits>
#include <vector>

namespace eng {

class Query {
public:
    Query() = default;
    Query(EntityManager& manager, QueryDesc desc);

    bool Matches(Entity e) const;
    // Appends the matches, in iteration order.
    void Collect(std::vector<Entity>& out) const;
    std::vector<Entity> Entities() const;
    int Count() const;
    bool Empty() const;
    const QueryDesc& Desc() const { return desc_; }
    EntityManager* Manager() const { return manager_; }

    template <class... T, class F>
    void ForEach(F&& f) const {
        if (!manager_) return;
        QueryWalk::Filter filter;
        Resolve(filter);
        QueryWalk::RunSerial<T...>(*manager_, filter, f, manager_->PoolIfAny<std::remove_const_t<T>>()...);
    }

    template <class... T, class F>
    void ForEachParallel(F&& f, int grain = 64) const {
        if (!manager_) return;
        QueryWalk::Filter filter;
        Resolve(filter);
        QueryWalk::RunParallel<T...>(*manager_, filter, f, grain < 1 ? 1 : grain, nullptr,
                                     manager_->PoolIfAny<std::remove_const_t<T>>()...);
    }
    // The same, split by what the callback was measured to cost (see JobGrain):
    // a walk too small to pay for the workers runs on the calling thread.
    template <class... T, class F>
    void ForEachParallel(F&& f, JobGrain& grain) const {
        if (!manager_) return;
        QueryWalk::Filter filter;
        Resolve(filter);
        QueryWalk::RunParallel<T...>(*manager_, filter, f, 1, &grain,
                                     manager_->PoolIfAny<std::remove_const_t<T>>()...);
    }

    // ForEach over the matches that have an S passing `keep(const S&)`, in the
    // same order (the index counts the kept only). S's pool is tested first
    // in its own order, so the other components of the entities it does not
    // keep are never read: for a cheap test that keeps few of many.
    template <class S, class... T, class Keep, class F>
    void ForEachKept(Keep&& keep, F&& f) const {
        if (!manager_) return;
        QueryWalk::Filter filter;
        Resolve(filter);
        QueryWalk::RunKept<std::remove_const_t<S>, T...>(*manager_, filter, keep, f,
                                                         manager_->PoolIfAny<std::remove_const_t<S>>(),
                                                         manager_->PoolIfAny<std::remove_const_t<T>>()...);
    }

    template <class... T>
    Snapshot<std::remove_const_t<T>...> TakeSnapshot() const {
        Snapshot<std::remove_const_t<T>...> snap;
        ForEach<const T...>([&snap](Entity e, const T&... values) {
            snap.entities.push_back(e);
            (std::get<std::vector<std::remove_const_t<T>>>(snap.columns).push_back(values), ...);
        });
        return snap;
    }

private:
    friend class QueryWalk;
    bool MatchesIndex(std::int32_t index) const;
    void Resolve(QueryWalk::Filter& filter) const;

    EntityManager* manager_ = nullptr;
    QueryDesc desc_;
    mutable QueryWalk::OrderCache order_;
};

}  // namespace eng

template <class... T, class F>
void eng::EntityManager::ForEach(F&& f) {
    static_assert(sizeof...(T) <= QueryWalk::kMaxIds);
    const std::array<int, sizeof...(T)> ids{ComponentId<T>()...};
    QueryWalk::Filter filter;
    QueryWalk::Build(*this, filter, ids, {}, {}, false, nullptr);
    QueryWalk::RunSerial<T...>(*this, filter, f, PoolIfAny<std::remove_const_t<T>>()...);
}
