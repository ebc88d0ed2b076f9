// How queries walk their matches: straight over the packed pools, with no list
// of entities gathered first and nothing allocated once the scratch has grown.
//
// - Candidates come from the smallest pool of the `all` components; the others
//   are tested by sparse lookup. The order stays the documented one (the packed
//   order of the FIRST `all` component, see Query.h): when the smallest pool is
//   another one, the matches are marked in a bit set over the first pool's
//   packed positions and visited by ascending bit. A serial walk first lists
//   the lead positions in the smaller pool's order; when they ascend (the two
//   pools were filled in the same order) it visits from that list, and its
//   query keeps that finding (OrderCache) until either pool's members change,
//   walking the smaller pool straight through meanwhile. Without an `all` set
//   the walk goes over the entity slots.
// - The callback gets references into the pools themselves.
// - A serial walk is registered on its thread. A structural change made while
//   it runs (from its own callback) first turns the matches it has not reached
//   into a list, so the walk goes on as if the matches had been gathered when
//   it started: entities made since are not visited, destroyed ones skipped.
// - A parallel walk marks the matches in a bit set, counts them per 64
//   positions and hands chunks of words to the job pool; each match gets the
//   same index as in the serial walk. A callback that takes no index, or a
//   pool of one thread, skips the bit set when the lead is the walked pool.
// - A kept walk (Query::ForEachKept) tests one component first, straight
//   through its own pool, and marks the matches it keeps in a bit set over the
//   order's positions; the rest are never looked up.
// - Walks fetch the other pools' sparse entries and values a few candidates
//   ahead (Ahead): those lookups jump about memory.
#pragma once

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/JobGrain.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <span>
#include <tuple>
#include <utility>
#include <type_traits>
#include <vector>

namespace eng {

class Query;

class QueryWalk {
public:
    static constexpr int kMaxIds = 16;

    // What a query last found of its walk pool's order: that it is the
    // lead's too, while neither pool has changed members since. Walks of one
    // query on several threads (no structural change meanwhile) all write the
    // same values, so relaxed atomics do. A copy starts empty.
    class OrderCache {
    public:
        OrderCache() = default;
        OrderCache(const OrderCache&) {}
        OrderCache& operator=(const OrderCache&) {
            Forget();
            return *this;
        }
        bool Holds(const ComponentPool* lead, const ComponentPool* walk) const {
            constexpr auto r = std::memory_order_relaxed;
            return lead_.load(r) == lead && walk_.load(r) == walk && leadChanges_.load(r) == lead->Changes() &&
                   walkChanges_.load(r) == walk->Changes();
        }
        void Keep(const ComponentPool* lead, const ComponentPool* walk) {
            constexpr auto r = std::memory_order_relaxed;
            lead_.store(lead, r);
            walk_.store(walk, r);
            leadChanges_.store(lead->Changes(), r);
            walkChanges_.store(walk->Changes(), r);
        }
        void Forget() { lead_.store(nullptr, std::memory_order_relaxed); }

    private:
        std::atomic<const ComponentPool*> lead_{nullptr};
        std::atomic<const ComponentPool*> walk_{nullptr};
        std::atomic<std::uint64_t> leadChanges_{0};
        std::atomic<std::uint64_t> walkChanges_{0};
    };

    // The pools one walk tests, looked up once when it starts.
    struct Filter {
        OrderCache* order = nullptr;  // the query's, when it has one
        const ComponentPool* lead = nullptr;  // first `all` pool: the order (null: slot order)
        const ComponentPool* walk = nullptr;  // smallest `all` pool: the candidates
        const ComponentPool* all[kMaxIds] = {};  // the other `all` pools
        const ComponentPool* any[kMaxIds] = {};
        const ComponentPool* none[kMaxIds] = {};  // the template marker's pool among them
        int allCount = 0;
        int anyCount = 0;
        int noneCount = 0;
        bool hasAny = false;
        bool empty = false;           // an `all` pool or every `any` pool is missing
        const Query* slow = nullptr;  // too many ids for the arrays: tested through the query

        // Whether a candidate (from `walk`, or a live slot) matches; `lead`
        // and `walk` themselves are not tested here.
        bool Test(std::int32_t index) const {
            if (slow) return SlowTest(index);
            for (int i = 0; i < allCount; ++i)
                if (!all[i]->Has(index)) return false;
            if (hasAny) {
                bool found = false;
                for (int i = 0; i < anyCount && !found; ++i) found = any[i]->Has(index);
                if (!found) return false;
            }
            for (int i = 0; i < noneCount; ++i)
                if (none[i]->Has(index)) return false;
            return true;
        }
        bool SlowTest(std::int32_t index) const;
    };

    static void Build(const EntityManager& m, Filter& out, std::span<const int> all, std::span<const int> any,
                      std::span<const int> none, bool templates, const Query* slow);

    // Fetches ahead of a walk what its coming candidates will read. The
    // candidates come in the lead's packed order, so their slots jump about
    // the other pools' sparse arrays and values, and in a crowd of tens of
    // thousands each lookup would otherwise wait on memory: the sparse
    // entries are fetched kSlotsAhead candidates early, the values (found
    // through those entries) kValuesAhead early.
    static constexpr std::int32_t kSlotsAhead = 16;
    static constexpr std::int32_t kValuesAhead = 8;
    class Ahead {
    public:
        // A pool the walk looks its candidates up in; `values` null when only
        // its sparse entries are read (a tag, a tested pool).
        void Add(const ComponentPool* pool, const void* values = nullptr, std::size_t stride = 0);
        template <class U>
        void AddHanded(ValuePool<U>* pool, const ComponentPool* lead, const ComponentPool* alsoInOrder = nullptr) {
            // The lead's own values come in order: the hardware reads ahead there.
            if (static_cast<const ComponentPool*>(pool) == lead) return;
            if (static_cast<const ComponentPool*>(pool) == alsoInOrder) return;
            if constexpr (kIsTag<U>) {
                Add(pool);
            } else {
                Add(pool, pool->Data(), sizeof(U));
            }
        }
        void AddTested(const Filter& filter);
        bool Empty() const { return count_ == 0; }
        // Both fetches ahead of position p of a dense order of `end` entities.
        void Before(const Entity* dense, std::int32_t p, std::int32_t end) const {
            if (p + kSlotsAhead < end) Slots(dense[p + kSlotsAhead].index);
            if (p + kValuesAhead < end) Values(dense[p + kValuesAhead].index);
        }
        void Slots(std::int32_t index) const {
            for (int i = 0; i < count_; ++i)
                if (std::size_t(index) < pools_[i].size) __builtin_prefetch(pools_[i].sparse + index);
        }
        void Values(std::int32_t index) const {
            for (int i = 0; i < count_; ++i) {
                const Pool& p = pools_[i];
                if (!p.values || std::size_t(index) >= p.size) continue;
                const std::int32_t at = p.sparse[index];
                if (at < 0) continue;
                Lines(p.values + std::size_t(at) * p.stride, p.stride);
            }
        }

    private:
        struct Pool {
            const std::int32_t* sparse;
            std::size_t size;
            const char* values;
            std::size_t stride;
        };
        // At most four lines: the rest of a bigger value streams in behind them.
        static void Lines(const char* v, std::size_t bytes) {
            for (std::size_t off = 0; off < bytes && off < 256; off += 64) __builtin_prefetch(v + off);
        }
        std::array<Pool, 3 * kMaxIds> pools_{};
        int count_ = 0;
    };

    // The set positions of words [w, end) in ascending order, one at a time.
    struct BitCursor {
        const std::uint64_t* words;
        std::size_t w;
        std::size_t end;
        std::uint64_t word;
        BitCursor(const std::uint64_t* bits, std::size_t from, std::size_t to)
            : words(bits), w(from), end(to), word(from < to ? bits[from] : 0) {}
        // -1 past the last one.
        std::int32_t Next() {
            while (word == 0) {
                if (++w >= end) return -1;
                word = words[w];
            }
            const auto p = std::int32_t(w * 64) + std::countr_zero(word);
            word &= word - 1;
            return p;
        }
    };

    enum class Mode : std::uint8_t { Slots, Direct, Bits };

    // A serial walk in progress, linked into its thread's list.
    class Serial {
    public:
        Serial(const EntityManager& m, const Filter& filter);
        ~Serial();
        Serial(const Serial&) = delete;
        Serial& operator=(const Serial&) = delete;

        const EntityManager& manager;
        const Filter& filter;
        Mode mode;
        std::int32_t at = -1;  // the position being visited
        std::int32_t end = 0;  // positions at the start
        const std::uint64_t* bits = nullptr;
        // Or the matches as ascending positions (a walk from MarkInOrder's list).
        const std::int32_t* list = nullptr;
        std::int32_t listCount = 0;
        // Or straight over the walk pool, at position walkAt of it
        // (OrderCache): its candidates that are in the lead match.
        bool inWalkOrder = false;
        std::int32_t walkAt = -1;
        bool frozen = false;
        std::vector<Entity> rest;  // after a freeze: the matches not reached yet

        // Takes the matches after `at` as a list (once).
        void Freeze();

    private:
        friend class QueryWalk;
        Serial* outer_;
    };

    // Called before every structural change of `m` while serial walks run on this thread.
    static void FreezeAll(const EntityManager& m);

    // Scratch bit sets, a stack per thread (nested walks and job threads never
    // share one); they keep their size for the next walk.
    struct Bits {
        std::vector<std::uint64_t> words;
        std::vector<std::int32_t> before;  // matches before each word
        // A serial walk's matches in the walk pool's order: their positions
        // in the lead (`order`) and in the walk pool (`from`).
        std::vector<std::int32_t> order;
        std::vector<std::int32_t> from;
        std::int32_t listed = 0;  // how many of them are this walk's
    };
    class Scratch {
    public:
        Scratch();
        ~Scratch();
        Scratch(const Scratch&) = delete;
        Scratch& operator=(const Scratch&) = delete;
        Bits& bits;
    };
    // Marks the matches over the order's positions (the lead's, or the slots);
    // `parallel` splits the marking over the job pool and counts the matches
    // before each word. Returns the word count.
    static int Mark(const EntityManager& m, const Filter& filter, Mode mode, std::int32_t end, Bits& bits,
                    bool parallel);
    // For a serial walk whose candidates come from another pool than the
    // lead: lists the matches in the walk pool's order (the first
    // bits.listed of bits.order and bits.from). True when they come in the
    // lead's order too, so the walk can visit them from the list; otherwise
    // the bit set is marked as Mark marks it.
    static bool MarkInOrder(const Filter& filter, std::int32_t end, Bits& bits);
    static Mode ModeOf(const Filter& filter) {
        if (!filter.lead) return Mode::Slots;
        return filter.walk == filter.lead ? Mode::Direct : Mode::Bits;
    }
    static std::int32_t EndOf(const EntityManager& m, const Filter& filter) {
        return filter.lead ? filter.lead->Size() : m.SlotCount();
    }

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

    // The component at packed position `at`, marked changed when handed out
    // for writing.
    template <class T, class U>
    static U* Hand(ValuePool<U>* pool, std::int32_t at) {
        if constexpr (!std::is_const_v<T>) pool->Touch(at);
        return pool->At(at);
    }
    // The component at packed position `pos` of `known`, else looked up.
    template <class T, class U>
    static U* Component(ValuePool<U>* pool, const ComponentPool* known, std::int32_t pos, std::int32_t index) {
        const std::int32_t at = pool == known ? pos : pool->PositionOf(index);
        return at < 0 ? nullptr : Hand<T>(pool, at);
    }

    template <class... T, class F>
    static void Visit(F& f, Entity e, int i, [[maybe_unused]] const ComponentPool* known,
                      [[maybe_unused]] std::int32_t pos, ValuePool<std::remove_const_t<T>>*... pools) {
        auto call = [&](std::remove_const_t<T>*... found) {
            if (((found == nullptr) || ...)) return;
            Call<T...>(f, e, i, static_cast<T&>(*found)...);
        };
        call(Component<T>(pools, known, pos, e.index)...);
    }

    template <class... T, class F>
    static void RunSerial(const EntityManager& m, const Filter& filter, F& f,
                          ValuePool<std::remove_const_t<T>>*... pools) {
        if (filter.empty || ((pools == nullptr) || ...)) return;
        constexpr std::size_t N = sizeof...(T);
        const std::tuple<ValuePool<std::remove_const_t<T>>*...> own{pools...};
        const std::array<const ComponentPool*, N> ownBase{pools...};
        // The pools handed to the callback are looked up once: those the
        // query requires leave the test, and missing one means no match.
        std::array<bool, N> required{};
        Filter rest = filter;
        if (!filter.slow) {
            rest.allCount = 0;
            for (int i = 0; i < filter.allCount; ++i) {
                bool handed = false;
                for (std::size_t k = 0; k < N; ++k) {
                    if (ownBase[k] != filter.all[i]) continue;
                    handed = true;
                    required[k] = true;
                }
                if (!handed) rest.all[rest.allCount++] = filter.all[i];
            }
        }
        const bool test = rest.slow || rest.allCount > 0 || rest.hasAny || rest.noneCount > 0;
        Serial walk(m, filter);
        int ordinal = 0;
        // Visits the candidate at position p of the order; false once frozen.
        // Inlined into each loop below: a call per candidate would keep the
        // walk's state in memory instead of registers.
        // `also` is a second pool whose position `q` is known (the walk pool's).
        auto step = [&](Entity e, std::int32_t p, const ComponentPool* known, bool tested,
                        const ComponentPool* also = nullptr, std::int32_t q = -1) __attribute__((always_inline)) {
            const std::array<std::int32_t, N> pos{(static_cast<const ComponentPool*>(pools) == known  ? p
                                                   : static_cast<const ComponentPool*>(pools) == also ? q
                                                                                                     : pools->PositionOf(e.index))...};
            bool complete = true;
            for (std::size_t k = 0; k < N; ++k) {
                if (pos[k] >= 0) continue;
                if (required[k]) return true;
                complete = false;
            }
            if (test && !tested && !rest.Test(e.index)) return true;
            walk.at = p;
            const int i = ordinal++;
            if (complete) {
                [&]<std::size_t... I>(std::index_sequence<I...>) {
                    Call<T...>(f, e, i, static_cast<T&>(*Hand<T>(std::get<I>(own), pos[I]))...);
                }(std::index_sequence_for<T...>{});
            }
            return !walk.frozen;
        };
        const ComponentPool* lead = filter.lead;
        // Until a callback changes the structure (and the walk stops here)
        // the pools stand as they were: reading ahead in them is safe.
        Ahead ahead;
        (ahead.AddHanded(pools, lead), ...);
        if (test && walk.mode == Mode::Direct) ahead.AddTested(rest);
        switch (walk.mode) {
            case Mode::Direct: {
                const Entity* dense = lead->Entities().data();
                for (std::int32_t p = 0; p < walk.end; ++p) {
                    ahead.Before(dense, p, walk.end);
                    if (!step(dense[p], p, lead, false)) break;
                }
                break;
            }
            case Mode::Bits: {
                const ComponentPool* from = filter.walk;
                if (!test && filter.order && filter.order->Holds(lead, from)) {
                    // Known to come in the lead's order: straight over the
                    // walk pool, as if it led.
                    Ahead inOrder;
                    (inOrder.AddHanded(pools, lead, from), ...);
                    inOrder.Add(lead);
                    const Entity* dense = from->Entities().data();
                    const std::span<const std::int32_t> sparse = lead->Sparse();
                    const std::int32_t count = from->Size();
                    walk.inWalkOrder = true;
                    for (std::int32_t q = 0; q < count; ++q) {
                        inOrder.Before(dense, q, count);
                        const Entity e = dense[q];
                        const auto index = std::size_t(e.index);
                        const std::int32_t p = index < sparse.size() ? sparse[index] : -1;
                        if (p < 0) continue;  // not in the lead: no match
                        walk.walkAt = q;
                        if (!step(e, p, lead, true, from, q)) break;
                    }
                    if (walk.frozen) break;
                    walk.inWalkOrder = false;
                    break;
                }
                Scratch scratch;
                Bits& bits = scratch.bits;
                if (MarkInOrder(rest, walk.end, bits)) {
                    if (!test && filter.order) filter.order->Keep(lead, from);
                    // The walk pool's order is the lead's here: visited from
                    // the list, both positions known.
                    Ahead inOrder;
                    (inOrder.AddHanded(pools, lead, from), ...);
                    const Entity* dense = from->Entities().data();
                    const std::int32_t* order = bits.order.data();
                    const std::int32_t* at = bits.from.data();
                    const std::int32_t count = bits.listed;
                    walk.list = order;
                    walk.listCount = count;
                    for (std::int32_t k = 0; k < count; ++k) {
                        if (!inOrder.Empty()) {
                            if (k + kSlotsAhead < count) inOrder.Slots(dense[at[k + kSlotsAhead]].index);
                            if (k + kValuesAhead < count) inOrder.Values(dense[at[k + kValuesAhead]].index);
                        }
                        if (!step(dense[at[k]], order[k], lead, true, from, at[k])) break;
                    }
                    if (walk.frozen) break;
                    walk.list = nullptr;
                    break;
                }
                const int words = int(bits.words.size());
                walk.bits = bits.words.data();
                VisitBits(*lead, ahead, walk.bits, 0, std::size_t(words),
                          [&](std::int32_t p) { return step(lead->EntityAt(p), p, lead, true); });
                if (walk.frozen) break;
                walk.bits = nullptr;
                break;
            }
            case Mode::Slots:
                for (std::int32_t s = 0; s < walk.end; ++s)
                    if (m.SlotAlive(s) && !step(m.SlotEntity(s), s, nullptr, false)) break;
                break;
        }
        if (!walk.frozen) return;
        for (const Entity e : walk.rest) {
            if (m.Exists(e)) Visit<T...>(f, e, ordinal, nullptr, -1, pools...);
            ++ordinal;
        }
    }

    template <class... T, class F>
    static void RunParallel(EntityManager& m, const Filter& filter, F& f, int grain, JobGrain* measured,
                            ValuePool<std::remove_const_t<T>>*... pools) {
        if (filter.empty || ((pools == nullptr) || ...)) return;
        m.LockStructure();
        struct Unlock {
            EntityManager& m;
            ~Unlock() { m.UnlockStructure(); }
        } unlock{m};
        // Counted by candidates: what the walk reads, matched or not.
        const std::int32_t candidates = filter.walk ? filter.walk->Size() : m.SlotCount();
        if (measured) {
            if (measured->Serial(candidates)) {
                {
                    const JobGrain::Stopwatch watch(measured);
                    RunSerial<T...>(m, filter, f, pools...);
                }
                measured->Learn(candidates);
                return;
            }
            grain = measured->Chunk(candidates);
        }
        struct Learn {
            JobGrain* measured;
            std::int32_t candidates;
            ~Learn() {
                if (measured) measured->Learn(candidates);
            }
        } learn{measured, candidates};
        const Mode mode = ModeOf(filter);
        const ComponentPool* lead = filter.lead;
        Ahead ahead;
        if (lead) {
            (ahead.AddHanded(pools, lead), ...);
            ahead.AddTested(filter);
        }
        // A callback that takes no index needs no count of the matches before
        // it: the lead's positions are split as they stand and tested on the way.
        if constexpr (!std::is_invocable_v<F&, Entity, int, T&...>) {
            if (mode == Mode::Direct) {
                const std::int32_t end = lead->Size();
                const Entity* dense = lead->Entities().data();
                tbb::parallel_for(tbb::blocked_range<std::int32_t>(0, end, grain),
                                  [&](const tbb::blocked_range<std::int32_t>& r) {
                                      const JobGrain::Stopwatch watch(measured);
                                      for (std::int32_t p = r.begin(); p != r.end(); ++p) {
                                          ahead.Before(dense, p, end);
                                          if (filter.Test(dense[p].index)) Visit<T...>(f, dense[p], 0, lead, p, pools...);
                                      }
                                  });
                return;
            }
        }
        // With one thread to run on, counting the matches first buys nothing:
        // one pass hands out the same indices in the same order.
        if (mode == Mode::Direct && OneThread()) {
            const std::int32_t end = lead->Size();
            const Entity* dense = lead->Entities().data();
            int ordinal = 0;
            for (std::int32_t p = 0; p < end; ++p) {
                ahead.Before(dense, p, end);
                if (filter.Test(dense[p].index)) Visit<T...>(f, dense[p], ordinal++, lead, p, pools...);
            }
            return;
        }
        Scratch scratch;
        Bits& bits = scratch.bits;
        const int words = Mark(m, filter, mode, EndOf(m, filter), bits, true);
        const int total = words > 0 ? bits.before[std::size_t(words)] : 0;
        if (total == 0) return;
        // `grain` counts matches; a word holds up to 64 of them.
        // With one thread to run on, one chunk: its calls come in order (the
        // pool's split order is not the walk's).
        const auto chunk = OneThread() ? std::size_t(words)
                                       : std::size_t(std::max<long long>(1, (long long)grain * words / total));
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, std::size_t(words), chunk),
                          [&](const tbb::blocked_range<std::size_t>& r) {
                              const JobGrain::Stopwatch watch(measured);
                              int ordinal = bits.before[r.begin()];
                              if (lead) {
                                  VisitBits(*lead, ahead, bits.words.data(), r.begin(), r.end(), [&](std::int32_t p) {
                                      Visit<T...>(f, lead->EntityAt(p), ordinal++, lead, p, pools...);
                                      return true;
                                  });
                                  return;
                              }
                              for (std::size_t w = r.begin(); w != r.end(); ++w) {
                                  for (std::uint64_t word = bits.words[w]; word != 0; word &= word - 1) {
                                      const auto p = std::int32_t(w * 64) + std::countr_zero(word);
                                      Visit<T...>(f, m.SlotEntity(p), ordinal++, nullptr, -1, pools...);
                                  }
                              }
                          });
    }

    // A serial walk over the matches whose S passes `keep`, in the usual
    // order. S's pool is read first, straight through in its own order; only
    // the entities kept are looked up in the query's pools, so a test that
    // keeps few of many (a view cull) never reads the others' components.
    template <class S, class... T, class Keep, class F>
    static void RunKept(const EntityManager& m, const Filter& filter, Keep& keep, F& f, ValuePool<S>* selector,
                        ValuePool<std::remove_const_t<T>>*... pools) {
        if (filter.empty || !selector || ((pools == nullptr) || ...)) return;
        const ComponentPool* lead = filter.lead;
        Serial walk(m, filter);
        walk.mode = Mode::Bits;  // a structural change takes the kept bits not reached as a list
        Scratch scratch;
        Bits& bits = scratch.bits;
        bits.words.assign(std::size_t((walk.end + 63) / 64), 0);
        {
            const S* values = selector->Data();
            const Entity* dense = selector->Entities().data();
            const std::int32_t count = selector->Size();
            for (std::int32_t q = 0; q < count; ++q) {
                if (!keep(static_cast<const S&>(values[q]))) continue;
                const std::int32_t index = dense[q].index;
                // Its position in the order: the lead's packed one, or its slot.
                const std::int32_t p = lead ? lead->PositionOf(index) : (m.SlotAlive(index) ? index : -1);
                if (p < 0 || (filter.walk != lead && !filter.walk->Has(index)) || !filter.Test(index)) continue;
                bits.words[std::size_t(p >> 6)] |= std::uint64_t(1) << (p & 63);
            }
        }
        walk.bits = bits.words.data();
        int ordinal = 0;
        auto visit = [&](std::int32_t p) {
            walk.at = p;
            Visit<T...>(f, lead ? lead->EntityAt(p) : m.SlotEntity(p), ordinal++, lead, p, pools...);
            return !walk.frozen;
        };
        if (lead) {
            Ahead ahead;
            (ahead.AddHanded(pools, lead), ...);
            VisitBits(*lead, ahead, walk.bits, 0, bits.words.size(), visit);
        } else {
            BitCursor at(walk.bits, 0, bits.words.size());
            for (std::int32_t p = at.Next(); p >= 0 && visit(p); p = at.Next()) {
            }
        }
        if (!walk.frozen) return;
        for (const Entity e : walk.rest) {
            if (m.Exists(e)) Visit<T...>(f, e, ordinal, nullptr, -1, pools...);
            ++ordinal;
        }
    }

    // Whether parallel jobs can only run on the calling thread.
    static bool OneThread();
    // Runs job(from, to) over [0, count): on the job pool in chunks of about
    // `grain`, or in one call when there is one thread to run on. For a
    // system that walks a pool itself.
    template <class J>
    static void Split(std::int32_t count, std::int32_t grain, J&& job) {
        if (count <= 0) return;
        if (OneThread()) {
            job(std::int32_t(0), count);
            return;
        }
        tbb::parallel_for(tbb::blocked_range<std::int32_t>(0, count, std::max<std::int32_t>(grain, 1)),
                          [&](const tbb::blocked_range<std::int32_t>& r) { job(r.begin(), r.end()); });
    }

    // Runs `visit(p)` over the set positions of words [from, to) of the
    // lead's order, fetching ahead; stops when `visit` gives false.
    template <class V>
    static void VisitBits(const ComponentPool& lead, const Ahead& ahead, const std::uint64_t* bits, std::size_t from,
                          std::size_t to, V&& visit) {
        BitCursor at(bits, from, to);
        if (ahead.Empty()) {
            for (std::int32_t p = at.Next(); p >= 0; p = at.Next())
                if (!visit(p)) return;
            return;
        }
        BitCursor slots = at, values = at;
        for (std::int32_t k = 0; k < kSlotsAhead; ++k) {
            const std::int32_t p = slots.Next();
            if (p < 0) break;
            ahead.Slots(lead.EntityAt(p).index);
            if (k < kValuesAhead) values.Next();
        }
        for (std::int32_t p = at.Next(); p >= 0; p = at.Next()) {
            if (const std::int32_t s = slots.Next(); s >= 0) ahead.Slots(lead.EntityAt(s).index);
            if (const std::int32_t v = values.Next(); v >= 0) ahead.Values(lead.EntityAt(v).index);
            if (!visit(p)) return;
        }
    }
};

}  // namespace eng

#include "engine/ecs/Query.h"
