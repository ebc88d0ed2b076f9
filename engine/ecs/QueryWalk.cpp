/*
 * Resolves component ids to pools and finds the matches in the order of the lead, the first pool
 * of `all`, even when a smaller pool supplies the candidates. Build picks both pools; marking then
 * records matches as lead positions, as a list if they already come out ascending, otherwise as
 * bits, which read back in lead order. Serial walks register in a per-thread chain, so that a
 * structural change can make them list their remaining matches before the pools move.
 */
#include "engine/ecs/QueryWalk.h"

#include "engine/ecs/Query.h"

#include <deque>

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/task_arena.h>

namespace eng {

namespace {

// The innermost serial walk on this thread; the walks around it follow through outer_.
thread_local QueryWalk::Serial* tWalks = nullptr;

// Levels below depth are in use by nested walks. Those at or above it are free but keep their
// memory for the next walk.
struct ScratchStack {
    std::deque<QueryWalk::Bits> levels;  // a deque: deeper levels never move the outer ones
    std::size_t depth = 0;
};
thread_local ScratchStack tScratch;

// Words of 64 positions handed to one job when marking in parallel: some
// 4,000 tests, about 20 us (smaller chunks cost the pool more than they save).
constexpr std::size_t kMarkGrain = 64;

// Hands take(p, c) the lead position p of every walk candidate c that
// matches (in the lead, before `end`, passing the filter), in the walk
// pool's order.
template <class F>
void LeadPositions(const QueryWalk::Filter& filter, std::int32_t end, F&& take) {
    const std::vector<Entity>& candidates = filter.walk->Entities();
    const std::span<const std::int32_t> sparse = filter.lead->Sparse();
    // With no further conditions, being in the lead is enough and the test per candidate is
    // skipped.
    const bool test = filter.slow || filter.allCount > 0 || filter.hasAny || filter.noneCount > 0;
    QueryWalk::Ahead ahead;
    ahead.Add(filter.lead);
    if (test) ahead.AddTested(filter);
    const std::size_t count = candidates.size();
    for (std::size_t c = 0; c < count; ++c) {
        if (c + QueryWalk::kSlotsAhead < count) ahead.Slots(candidates[c + QueryWalk::kSlotsAhead].index);
        const Entity e = candidates[c];
        const auto index = std::size_t(e.index);
        // The sparse array turns a slot index into a position in the lead. A slot past its end, or
        // one holding -1, is not in the lead.
        const std::int32_t p = index < sparse.size() ? sparse[index] : -1;
        if (p < 0 || p >= end || (test && !filter.Test(e.index))) continue;
        take(p, c);
    }
}

}  // namespace

bool QueryWalk::Filter::SlowTest(std::int32_t index) const { return slow->MatchesIndex(index); }

// Returns early with `empty` set when nothing can match: an `all` pool is missing or has no
// entries, or no id of a non-empty `any` has a pool. Callers must look at `empty` first, as the
// rest of the filter is then incomplete.
void QueryWalk::Build(const EntityManager& m, Filter& out, std::span<const int> all, std::span<const int> any,
                      std::span<const int> none, bool templates, const Query* slow) {
    out = Filter{};
    for (const int id : all) {
        const ComponentPool* pool = m.PoolById(id);
        if (!pool || pool->Size() == 0) {
            out.empty = true;
            return;
        }
        // The first id fixes the lead, and with it the order; only the walk pool changes later.
        // Against a walk pool of 1000 entries, one of 700 takes over (2800 < 3000) and one of 800
        // does not (3200).
        if (!out.lead) out.lead = out.walk = pool;
        // Another pool walks only when clearly smaller: the bit set that keeps
        // the lead's order costs a pass over its words.
        if (pool->Size() * 4 < out.walk->Size() * 3) out.walk = pool;
    }
    // The extra one keeps room for the Prototype pool added at the end. Lists that do not fit
    // leave the arrays unfilled and rely on the query's own test; without a query the filter
    // counts as empty.
    if (all.size() > std::size_t(kMaxIds) || any.size() > std::size_t(kMaxIds) ||
        none.size() + 1 > std::size_t(kMaxIds)) {
        out.slow = slow;
        out.empty = slow == nullptr;
        return;
    }
    for (const int id : all) {
        const ComponentPool* pool = m.PoolById(id);
        // Lead and walk are left out because a walk takes its candidates from one and looks them
        // up in the other, so testing them again would be wasted.
        if (pool != out.lead && pool != out.walk) out.all[out.allCount++] = pool;
    }
    out.hasAny = !any.empty();
    for (const int id : any)
        if (const ComponentPool* pool = m.PoolById(id)) out.any[out.anyCount++] = pool;
    if (out.hasAny && out.anyCount == 0) {
        out.empty = true;
        return;
    }
    // A missing or empty pool excludes nobody, so it is dropped instead of being tested for each
    // candidate.
    for (const int id : none) {
        const ComponentPool* pool = m.PoolById(id);
        if (pool && pool->Size() > 0) out.none[out.noneCount++] = pool;
    }
    if (!templates) {
        const ComponentPool* pool = m.PoolById(ComponentId<Prototype>());
        if (pool && pool->Size() > 0) out.none[out.noneCount++] = pool;
    }
}

bool QueryWalk::OneThread() {
    return tbb::this_task_arena::max_concurrency() == 1 ||
           tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism) == 1;
}

void QueryWalk::Ahead::Add(const ComponentPool* pool, const void* values, std::size_t stride) {
    // A pool already listed is recognised by its sparse array and not added twice; the first entry
    // keeps its values pointer. Pools beyond the table's size are ignored.
    if (!pool || count_ == int(pools_.size())) return;
    for (int i = 0; i < count_; ++i)
        if (pools_[i].sparse == pool->Sparse().data()) return;
    pools_[count_++] = Pool{pool->Sparse().data(), pool->Sparse().size(), static_cast<const char*>(values), stride};
}

void QueryWalk::Ahead::AddTested(const Filter& filter) {
    if (filter.slow) return;
    for (int i = 0; i < filter.allCount; ++i) Add(filter.all[i]);
    for (int i = 0; i < filter.anyCount; ++i) Add(filter.any[i]);
    for (int i = 0; i < filter.noneCount; ++i) Add(filter.none[i]);
}

// Links itself in as the innermost walk. The chain holds its address and the destructor restores
// the outer walk, so walks must end in the reverse order of their start.
QueryWalk::Serial::Serial(const EntityManager& m, const Filter& f)
    : manager(m), filter(f), mode(ModeOf(f)), end(EndOf(m, f)), outer_(tWalks) {
    tWalks = this;
    ++EntityManager::tSerialWalks;
}

QueryWalk::Serial::~Serial() {
    tWalks = outer_;
    --EntityManager::tSerialWalks;
}

// Lists the matches still to come, in the order the walk would have reached them. It must run
// while the pools are unchanged, since positions mean nothing after a removal. Only the first call
// counts: a second one would read pools that have already changed.
void QueryWalk::Serial::Freeze() {
    if (frozen) return;
    frozen = true;
    switch (mode) {
        case Mode::Direct:
            for (std::int32_t p = at + 1; p < end; ++p) {
                const Entity e = filter.lead->EntityAt(p);
                if (filter.Test(e.index)) rest.push_back(e);
            }
            break;
        case Mode::Bits:
            // The bits (or the list) were marked with the pools handed to
            // the callback left out; the full test puts them back.
            if (inWalkOrder) {
                for (std::int32_t q = walkAt + 1; q < filter.walk->Size(); ++q) {
                    const Entity e = filter.walk->EntityAt(q);
                    if (filter.lead->Has(e.index) && filter.Test(e.index)) rest.push_back(e);
                }
                break;
            }
            if (list) {
                for (std::int32_t k = 0; k < listCount; ++k) {
                    // Positions up to `at` have been visited, the current one included.
                    if (list[k] <= at) continue;
                    const Entity e = filter.lead->EntityAt(list[k]);
                    if (filter.Test(e.index)) rest.push_back(e);
                }
                break;
            }
            if (!bits) break;
            for (std::int32_t p = at + 1; p < end; ++p) {
                if (!((bits[p >> 6] >> (p & 63)) & 1)) continue;
                if (!filter.lead) {  // bits over the slots (a kept walk in slot order)
                    if (manager.SlotAlive(p) && filter.Test(p)) rest.push_back(manager.SlotEntity(p));
                    continue;
                }
                const Entity e = filter.lead->EntityAt(p);
                if (filter.Test(e.index)) rest.push_back(e);
            }
            break;
        case Mode::Slots:
            for (std::int32_t s = at + 1; s < end; ++s)
                if (manager.SlotAlive(s) && filter.Test(s)) rest.push_back(manager.SlotEntity(s));
            break;
    }
}

void QueryWalk::FreezeAll(const EntityManager& m) {
    for (Serial* w = tWalks; w; w = w->outer_)
        if (&w->manager == &m) w->Freeze();
}

// Takes the first free level, adding one if none is left, so a walk started inside a callback does
// not overwrite the marks of the outer walk.
QueryWalk::Scratch::Scratch()
    : bits(tScratch.depth < tScratch.levels.size() ? tScratch.levels[tScratch.depth] : tScratch.levels.emplace_back()) {
    ++tScratch.depth;
}

QueryWalk::Scratch::~Scratch() { --tScratch.depth; }

// Returns true when the candidates came out in ascending lead order; the first `listed` entries of
// order and from are then the result and the words are not touched. Positions 3, 9, 5 return
// false, and the bits are set instead to sort them.
bool QueryWalk::MarkInOrder(const Filter& filter, std::int32_t end, Bits& bits) {
    const auto count = std::size_t(filter.walk->Size());
    // Grown only: a shrink and regrow would clear them again on every walk.
    if (bits.order.size() < count) {
        bits.order.resize(count);
        bits.from.resize(count);
    }
    std::int32_t* const order = bits.order.data();
    std::int32_t* const from = bits.from.data();
    std::size_t n = 0;
    std::int32_t last = -1;
    bool ascending = true;
    LeadPositions(filter, end, [&](std::int32_t p, std::size_t c) {
        ascending = ascending && p > last;
        last = p;
        order[n] = p;
        from[n] = std::int32_t(c);
        ++n;
    });
    bits.listed = std::int32_t(n);
    if (ascending) return true;
    bits.words.assign(std::size_t((end + 63) / 64), 0);
    for (std::size_t k = 0; k < n; ++k)
        bits.words[std::size_t(order[k] >> 6)] |= std::uint64_t(1) << (order[k] & 63);
    return false;
}

// Sets one bit per match, at its lead position or, in slot mode, at its slot index, and returns
// the number of words: 100 positions need 2.
int QueryWalk::Mark(const EntityManager& m, const Filter& filter, Mode mode, std::int32_t end, Bits& bits,
                    bool parallel) {
    const int words = int((end + 63) / 64);
    bits.words.assign(std::size_t(words), 0);
    if (parallel) bits.before.assign(std::size_t(words) + 1, 0);
    const ComponentPool* lead = filter.lead;
    if (mode == Mode::Bits) {
        std::uint64_t* const out = bits.words.data();
        // Candidates mostly come in the lead's order: the word being filled
        // stays in a register until the next one is reached.
        std::int32_t at = 0;
        std::uint64_t word = 0;
        LeadPositions(filter, end, [&](std::int32_t p, std::size_t) {
            if ((p >> 6) != at) {
                // Merged with OR because candidates may return to an earlier word: positions 10,
                // 70, 12 write word 0 twice, and a plain store would lose bit 10.
                out[at] |= word;
                at = p >> 6;
                word = 0;
            }
            word |= std::uint64_t(1) << (p & 63);
        });
        if (words > 0) out[at] |= word;
    } else {
        Ahead ahead;
        if (mode == Mode::Direct) ahead.AddTested(filter);
        auto markWords = [&](std::size_t from, std::size_t to) {
            for (std::size_t w = from; w < to; ++w) {
                std::uint64_t word = 0;
                const auto first = std::int32_t(w * 64);
                // The last word may be partly used; its bits from `end` on stay 0.
                const std::int32_t last = std::min(end, first + 64);
                for (std::int32_t p = first; p < last; ++p) {
                    bool match;
                    if (mode == Mode::Direct) {
                        if (p + kSlotsAhead < end) ahead.Slots(lead->EntityAt(p + kSlotsAhead).index);
                        match = filter.Test(lead->EntityAt(p).index);
                    } else {
                        match = m.SlotAlive(p) && filter.Test(p);
                    }
                    word |= std::uint64_t(match) << (p - first);
                }
                bits.words[w] = word;
            }
        };
        // Splitting starts at 256 words, or about 16,000 positions. Each chunk writes only its own
        // words, so the jobs need no lock.
        if (parallel && std::size_t(words) >= 4 * kMarkGrain && !OneThread()) {
            tbb::parallel_for(tbb::blocked_range<std::size_t>(0, std::size_t(words), kMarkGrain),
                              [&](const tbb::blocked_range<std::size_t>& r) { markWords(r.begin(), r.end()); });
        } else {
            markWords(0, std::size_t(words));
        }
    }
    if (parallel) {
        // before[w] is the number of matches ahead of word w, so a chunk can number its matches
        // without walking earlier ones. Words with 3, 0 and 5 matches give 0, 3, 3, 8, the last
        // being the total.
        for (std::size_t w = 0; w < std::size_t(words); ++w)
            bits.before[w + 1] = bits.before[w] + std::popcount(bits.words[w]);
    }
    return words;
}

}  // namespace eng
