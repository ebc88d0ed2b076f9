// CrowdWalk: a serial walk over the crowd for the systems that read a few
// fields of several components of each enemy. It visits what a query with
// All<T...> (and the pools given to Also) would, in the same order (the
// packed order of the first T) with the same index, but in batches: a
// batch's candidates are looked up in every pool first, so their scattered
// sparse reads are all in flight at once, and the matches are then visited
// with what `fetch` asks for read a few ahead. A query walk looks each one up
// as it comes, and with the crowd spread over tens of thousands of entity
// slots nearly every lookup waits on memory.
//
// The visit gets f(Entity, int index, T&...); a T not const is marked
// changed, as a query walk marks it. No structural change may be made while
// the walk runs (it holds the manager's structure lock): record them in a
// command buffer.
#pragma once

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/JobGrain.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

template <class... T>
class CrowdWalk {
public:
    explicit CrowdWalk(eng::EntityManager& m) : m_(m), pools_{m.PoolIfAny<std::remove_const_t<T>>()...} {}

    // The matches must have this component too (a tag, or one not read).
    template <class U>
    CrowdWalk& Also() {
        const eng::ComponentPool* pool = m_.PoolById(eng::ComponentId<U>());
        if (pool) {
            also_.push_back(pool);
        } else {
            missing_ = true;
        }
        return *this;
    }

    // fetch(const T*...) is called for the match kAhead places ahead of the
    // one visited: it prefetches the lines the visit will read.
    template <class Fetch, class Visit>
    void Run(Fetch&& fetch, Visit&& visit) {
        if (!Ready()) return;
        const std::int32_t n = std::get<0>(pools_)->Size();
        m_.LockStructure();
        int ordinal = 0;
        for (std::int32_t begin = 0; begin < n; begin += kBatch)
            Batch(begin, std::min(n, begin + kBatch), ordinal, fetch, visit);
        m_.UnlockStructure();
    }
    // The same visits split over the job pool by `grain`, for a visit that
    // touches only its own match and reads nothing another visit writes;
    // the index it gets is -1.
    template <class Fetch, class Visit>
    void RunParallel(eng::JobGrain& grain, Fetch&& fetch, Visit&& visit) {
        if (!Ready()) return;
        const std::int32_t n = std::get<0>(pools_)->Size();
        m_.LockStructure();
        grain.Split((n + kBatch - 1) / kBatch, [&](std::int32_t from, std::int32_t to) {
            for (std::int32_t b = from; b < to; ++b) {
                int unused = -1;
                Batch(b * kBatch, std::min(n, (b + 1) * kBatch), unused, fetch, visit, false);
            }
        });
        m_.UnlockStructure();
    }

private:
    template <class U>
    using Pool = eng::ValuePool<std::remove_const_t<U>>;
    static constexpr int kBatch = 64;
    static constexpr int kAhead = 4;
    using Places = std::array<std::int32_t, sizeof...(T)>;  // packed positions in each pool

    bool Ready() const {
        return !missing_ && !std::apply([](auto*... pools) { return ((pools == nullptr) || ...); }, pools_);
    }
    // Visits the matches of the lead's positions [begin, end), numbering
    // them from `ordinal` on when `count` is set.
    template <class Fetch, class Visit>
    void Batch(std::int32_t begin, std::int32_t end, int& ordinal, Fetch& fetch, Visit& visit, bool count = true) {
        const auto* templates = m_.PoolIfAny<eng::Prototype>();
        const eng::Entity* dense = std::get<0>(pools_)->Entities().data();
        std::array<Places, kBatch> batch;
        int found = 0;
        for (std::int32_t p = begin; p < end; ++p) {
            const std::int32_t index = dense[p].index;
            Places& at = batch[std::size_t(found)];
            bool all = true;
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                ((at[I] = I == 0 ? p : std::get<I>(pools_)->PositionOf(index), all &= at[I] >= 0), ...);
            }
            (std::index_sequence_for<T...>{});
            for (std::size_t k = 0; k < also_.size() && all; ++k) all = also_[k]->Has(index);
            if (!all || (templates && templates->Has(index))) continue;
            ++found;
        }
        for (int k = 0; k < found; ++k) {
            if (k + kAhead < found) Call(fetch, batch[std::size_t(k + kAhead)]);
            const Places& at = batch[std::size_t(k)];
            [&]<std::size_t... I>(std::index_sequence<I...>) { visit(dense[at[0]], ordinal, Hand<T, I>(at)...); }
            (std::index_sequence_for<T...>{});
            if (count) ++ordinal;
        }
    }

    template <class U, std::size_t I>
    U& Hand(const Places& at) {
        auto* pool = std::get<I>(pools_);
        if constexpr (!std::is_const_v<U>) pool->Touch(at[I]);
        return *pool->At(at[I]);
    }
    template <class Fetch>
    void Call(Fetch& fetch, const Places& at) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            fetch(static_cast<const std::remove_const_t<T>*>(std::get<I>(pools_)->At(at[I]))...);
        }
        (std::index_sequence_for<T...>{});
    }

    eng::EntityManager& m_;
    std::tuple<Pool<T>*...> pools_;
    std::vector<const eng::ComponentPool*> also_;
    bool missing_ = false;
};
