// A query: a live view of the entities that match a QueryDesc.
//
// Iteration order (several battle rules depend on which entity comes first):
// - With an `all` set, a query walks the packed array of the FIRST component
//   named in `all`, in that array's order: the order in which entities got
//   that component, except that removing it from an entity (or destroying the
//   entity) moves the array's last entity into the freed place. Put the rarest
//   component first; it is also the fastest.
// - Without an `all` set, it walks the live entities by ascending slot index.
// The same sequence of changes always gives the same order. The index passed
// to ForEach callbacks is the entity's position in this order for this run;
// it is the sort key a job should use with a command buffer writer.
//
// ForEach<T...> hands each matching entity that also has every T to the
// callback, as f(Entity, int index, T&...), f(Entity, T&...) or f(T&...);
// ask for `const T` to read only. The matches are gathered when the call
// starts: entities created during it are not visited, entities destroyed
// during it are skipped. A reference handed to the callback is valid until
// the callback makes a structural change.
//
// ForEachParallel runs the callback on the job pool over chunks of `grain`
// matches and returns when all chunks are done; no structural change may be
// made meanwhile (use a command buffer writer).
#pragma once

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/QueryDesc.h"
#include "engine/ecs/Snapshot.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>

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
        std::vector<Entity> list;
        Collect(list);
        if (!list.empty()) RunSerial<T...>(f, list, manager_->PoolIfAny<std::remove_const_t<T>>()...);
    }

    template <class... T, class F>
    void ForEachParallel(F&& f, int grain = 64) const {
        std::vector<Entity> list;
        Collect(list);
        if (list.empty()) return;
        StructureGuard guard(*manager_);
        RunParallel<T...>(f, list, grain < 1 ? 1 : grain, manager_->PoolIfAny<std::remove_const_t<T>>()...);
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
    struct StructureGuard {
        explicit StructureGuard(EntityManager& m) : manager(m) { manager.LockStructure(); }
        ~StructureGuard() { manager.UnlockStructure(); }
        EntityManager& manager;
    };

    bool MatchesIndex(std::int32_t index) const;

    template <class... T, class F>
    static void Call(F& f, Entity e, int i, T&... comps) {
        if constexpr (std::is_invocable_v<F&, Entity, int, T&...>) {
            f(e, i, comps...);
        } else if constexpr (std::is_invocable_v<F&, Entity, T&...>) {
            f(e, comps...);
        } else {
            f(comps...);
        }
    }

    template <class... T, class F>
    static void Visit(F& f, Entity e, int i, ValuePool<std::remove_const_t<T>>*... pools) {
        auto call = [&](std::remove_const_t<T>*... found) {
            if (((found == nullptr) || ...)) return;
            Call<T...>(f, e, i, static_cast<T&>(*found)...);
        };
        call(pools->Find(e.index)...);
    }

    template <class... T, class F>
    void RunSerial(F& f, const std::vector<Entity>& list, ValuePool<std::remove_const_t<T>>*... pools) const {
        if (((pools == nullptr) || ...)) return;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (manager_->Exists(list[i])) Visit<T...>(f, list[i], int(i), pools...);
        }
    }

    template <class... T, class F>
    void RunParallel(F& f, const std::vector<Entity>& list, int grain,
                     ValuePool<std::remove_const_t<T>>*... pools) const {
        if (((pools == nullptr) || ...)) return;
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, list.size(), std::size_t(grain)),
                          [&](const tbb::blocked_range<std::size_t>& r) {
                              for (std::size_t i = r.begin(); i != r.end(); ++i)
                                  Visit<T...>(f, list[i], int(i), pools...);
                          });
    }

    EntityManager* manager_ = nullptr;
    QueryDesc desc_;
};

}  // namespace eng

template <class... T, class F>
void eng::EntityManager::ForEach(F&& f) {
    MakeQuery(QueryDesc().All<T...>()).template ForEach<T...>(std::forward<F>(f));
}
