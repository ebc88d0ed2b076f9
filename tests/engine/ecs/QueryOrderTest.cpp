#include "engine/ecs/EntityManager.h"

#include <gtest/gtest.h>
#include <oneapi/tbb/global_control.h>

#include <algorithm>
#include <array>
#include <functional>
#include <mutex>

namespace {

using eng::Entity;
using eng::EntityManager;
using eng::QueryDesc;

struct Pos {
    int v = 0;
};
struct Vel {
    int v = 0;
};
struct Rare {
    int v = 0;
};

// The documented order, worked out from the pools themselves: the packed order
// of the first `all` component, kept when the entity has the other two.
template <class Lead>
std::vector<Entity> Documented(EntityManager& m) {
    std::vector<Entity> out;
    for (const Entity e : m.PoolIfAny<Lead>()->Entities())
        if (m.Has<Pos>(e) && m.Has<Vel>(e) && m.Has<Rare>(e) && !m.Has<eng::Prototype>(e)) out.push_back(e);
    return out;
}

// Every walk of one query: the list, the serial and parallel callbacks and the
// indices they hand out. All must give `expected`, index i to expected[i].
void ExpectWalks(EntityManager& m, const QueryDesc& desc, const std::vector<Entity>& expected, const char* name) {
    const eng::Query q = m.MakeQuery(desc);
    EXPECT_EQ(q.Entities(), expected) << name;
    EXPECT_EQ(q.Count(), int(expected.size())) << name;
    EXPECT_EQ(q.Empty(), expected.empty()) << name;
    std::vector<Entity> serial;
    q.ForEach<const Pos, Vel, const Rare>([&](Entity e, int index, const Pos&, Vel&, const Rare&) {
        EXPECT_EQ(index, int(serial.size())) << name;
        serial.push_back(e);
    });
    EXPECT_EQ(serial, expected) << name;
    std::vector<Entity> parallel(expected.size());
    std::mutex lock;
    q.ForEachParallel<Rare, const Pos>(
        [&](Entity e, int index, Rare&, const Pos&) {
            const std::lock_guard<std::mutex> hold(lock);
            ASSERT_LT(std::size_t(index), parallel.size()) << name;
            parallel[std::size_t(index)] = e;
        },
        3);
    EXPECT_EQ(parallel, expected) << name;

    // A callback without the index, and a pool of one thread, walk their own ways.
    std::vector<Entity> unindexed;
    q.ForEachParallel<Rare, const Pos>(
        [&](Entity e, Rare&, const Pos&) {
            const std::lock_guard<std::mutex> hold(lock);
            unindexed.push_back(e);
        },
        3);
    std::sort(unindexed.begin(), unindexed.end());
    std::vector<Entity> sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(unindexed, sortedExpected) << name;
    const tbb::global_control one(tbb::global_control::max_allowed_parallelism, 1);
    std::vector<Entity> single;
    q.ForEachParallel<Rare, const Pos>(
        [&](Entity e, int index, Rare&, const Pos&) {
            EXPECT_EQ(index, int(single.size())) << name;
            single.push_back(e);
        },
        3);
    EXPECT_EQ(single, expected) << name;
}

class ThreeComponentOrder : public ::testing::Test {
protected:
    // Every entity gets Pos and Vel, one in three also Rare, but in orders of
    // their own, and then churn moves entities around inside each pool.
    void Fill(bool churn) {
        for (int i = 0; i < 600; ++i) es.push_back(m.CreateWith(Pos{i}, Vel{i}));
        for (int i = 599; i >= 0; i -= 3) m.Add(es[std::size_t(i)], Rare{i});
        m.CreateWith(eng::Prototype{}, Pos{}, Vel{}, Rare{});  // a template: never visited
        if (!churn) return;
        for (int i = 0; i < 600; i += 7) m.Destroy(es[std::size_t(i)]);
        for (int i = 1; i < 600; i += 11) m.Remove<Vel>(es[std::size_t(i)]);
        for (int i = 1; i < 600; i += 22) m.Add(es[std::size_t(i)], Vel{i});
        for (int i = 2; i < 600; i += 13) m.Remove<Pos>(es[std::size_t(i)]);
        for (int i = 0; i < 60; ++i) {
            const Entity e = m.CreateWith(Rare{1000 + i}, Vel{i});
            if (i % 2) m.Add(e, Pos{i});
        }
    }
    EntityManager m;
    std::vector<Entity> es;
};

TEST_F(ThreeComponentOrder, EveryListingVisitsItsDocumentedOrder) {
    for (const bool churn : {false, true}) {
        m.DestroyAll();
        es.clear();
        Fill(churn);
        const std::vector<Entity> byPos = Documented<Pos>(m), byVel = Documented<Vel>(m),
                                  byRare = Documented<Rare>(m);
        ASSERT_GT(byRare.size(), 100u);
        ASSERT_LT(m.PoolIfAny<Rare>()->Size() * 2, m.PoolIfAny<Pos>()->Size());  // the rare pool is the walked one
        ExpectWalks(m, QueryDesc().All<Pos, Vel, Rare>(), byPos, "Pos Vel Rare");
        ExpectWalks(m, QueryDesc().All<Pos, Rare, Vel>(), byPos, "Pos Rare Vel");
        ExpectWalks(m, QueryDesc().All<Vel, Pos, Rare>(), byVel, "Vel Pos Rare");
        ExpectWalks(m, QueryDesc().All<Vel, Rare, Pos>(), byVel, "Vel Rare Pos");
        ExpectWalks(m, QueryDesc().All<Rare, Pos, Vel>(), byRare, "Rare Pos Vel");
        ExpectWalks(m, QueryDesc().All<Rare, Vel, Pos>(), byRare, "Rare Vel Pos");

        std::vector<Entity> led;
        m.ForEach<Vel, const Rare, Pos>([&](Entity e, Vel&, const Rare&, Pos&) { led.push_back(e); });
        EXPECT_EQ(led, byVel);

        // The same entities whichever is named first; with no churn the pools
        // of Pos and Vel share one packed order, so those listings agree exactly.
        auto sorted = [](std::vector<Entity> v) {
            std::sort(v.begin(), v.end());
            return v;
        };
        EXPECT_EQ(sorted(byPos), sorted(byRare));
        EXPECT_EQ(sorted(byVel), sorted(byRare));
        if (!churn) {
            EXPECT_EQ(byPos, byVel);
        } else {
            EXPECT_NE(byPos, byRare);  // the listing does pick the order
        }
    }
}

// A kept walk tests one component first, in its own pool's order, and hands
// over only the matches it keeps, in the documented order, counted among the
// kept; without an `all` set it keeps slot order.
TEST_F(ThreeComponentOrder, KeptWalkVisitsTheKeptMatchesInTheDocumentedOrder) {
    Fill(true);
    const auto keep = [](const Vel& v) { return v.v % 3 != 1; };
    const auto kept = [&](const std::vector<Entity>& order) {
        std::vector<Entity> out;
        for (const Entity e : order)
            if (keep(m.Get<Vel>(e))) out.push_back(e);
        return out;
    };
    struct Case {
        const char* name;
        QueryDesc desc;
        std::vector<Entity> expected;
    };
    const Case cases[] = {
        {"led by Pos", QueryDesc().All<Pos, Vel, Rare>(), kept(Documented<Pos>(m))},
        {"led by Rare", QueryDesc().All<Rare, Pos, Vel>(), kept(Documented<Rare>(m))},
        {"slot order", QueryDesc().Any<Rare>(), {}},
    };
    for (const Case& c : cases) {
        std::vector<Entity> expected = c.expected;
        if (expected.empty()) {
            for (const Entity e : m.AllEntities())
                if (m.Has<Rare>(e) && m.Has<Vel>(e) && !m.Has<eng::Prototype>(e) && keep(m.Get<Vel>(e)))
                    expected.push_back(e);
        }
        ASSERT_GT(expected.size(), 50u) << c.name;
        std::vector<Entity> visited;
        m.MakeQuery(c.desc).ForEachKept<Vel, Rare>(keep, [&](Entity e, int index, Rare&) {
            EXPECT_EQ(index, int(visited.size())) << c.name;
            visited.push_back(e);
        });
        EXPECT_EQ(visited, expected) << c.name;
    }
}

// A small pool whose order is the lead's is walked straight through once the
// query has seen so; any change of either pool's members sends it back to the
// bit set, so the documented order holds after each.
TEST(QueryWalk, WalkPoolInTheLeadsOrderKeepsTheOrderThroughChanges) {
    EntityManager m;
    std::vector<Entity> es;
    for (int i = 0; i < 300; ++i) es.push_back(m.CreateWith(Pos{i}, Vel{i}));
    for (int i = 0; i < 300; i += 4) m.Add(es[std::size_t(i)], Rare{i});
    m.CreateWith(Rare{-1}, Vel{-1});  // in the walk pool, not in the lead
    const eng::Query q = m.MakeQuery(QueryDesc().All<Pos, Vel, Rare>());
    const auto walk = [&] {
        std::vector<Entity> out;
        q.ForEach<const Rare, Pos>([&](Entity e, int index, const Rare&, Pos&) {
            EXPECT_EQ(index, int(out.size()));
            out.push_back(e);
        });
        return out;
    };
    const std::vector<std::function<void()>> changes = {
        [] {},
        [&] { m.Remove<Pos>(es[8]); },  // the lead's last entity moves into its place
        [&] { m.Add(es[8], Pos{8}); },
        [&] { m.Remove<Rare>(es[0]); },
        [&] { m.Add(es[1], Rare{1}); },
        [&] { m.Destroy(es[100]); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        // Twice: the first walk may learn the order, the second uses it.
        EXPECT_EQ(walk(), Documented<Pos>(m)) << "after change " << i;
        EXPECT_EQ(walk(), Documented<Pos>(m)) << "after change " << i;
        EXPECT_EQ(q.Entities(), Documented<Pos>(m)) << "after change " << i;
    }
}

// A structural change made by the callback leaves the walk as if its matches
// had been gathered when it started, whichever way it walks.
TEST(QueryWalk, ChangesMadeByTheCallbackActAsOnAGatheredList) {
    struct Case {
        const char* name;
        QueryDesc desc;
    };
    const Case cases[] = {
        {"led by the smallest pool", QueryDesc().All<Rare, Pos>()},
        {"led by a large pool, walked by a small one", QueryDesc().All<Pos, Rare>()},
        {"slot order", QueryDesc().Any<Rare>()},
    };
    for (const int mode : {0, 1, 2}) {  // a fresh query, one walked before, a kept walk
    const bool kept = mode == 2;
    for (const Case& c : cases) {
        EntityManager m;
        std::vector<Entity> es;
        for (int i = 0; i < 200; ++i) es.push_back(m.CreateWith(Pos{i}));
        for (int i = 0; i < 200; i += 4) m.Add(es[std::size_t(i)], Rare{i});
        const std::vector<Entity> gathered = m.MakeQuery(c.desc).Entities();
        ASSERT_EQ(gathered.size(), 50u) << c.name;

        std::vector<Entity> visited;
        std::vector<int> indices;
        std::vector<Entity> expected;
        std::vector<Entity> gone;
        for (std::size_t i = 0; i < gathered.size(); ++i) {
            if (i == 3) {
                gone.push_back(gathered[i + 1]);  // destroyed while visiting i
                gone.push_back(gathered[i + 2]);  // loses Rare
            }
            if (std::find(gone.begin(), gone.end(), gathered[i]) == gone.end()) expected.push_back(gathered[i]);
        }
        auto visit = [&](Entity e, int index, Rare&) {
            visited.push_back(e);
            indices.push_back(index);
            if (index != 3) return;
            m.Destroy(gathered[4]);
            m.Remove<Rare>(gathered[5]);
            m.CreateWith(Rare{-1}, Pos{-1});  // made during the walk: not visited
            // A nested walk sees the world as it is now.
            int inner = 0;
            m.ForEach<Rare>([&](Rare&) { ++inner; });
            EXPECT_EQ(inner, 49) << c.name;
        };
        // The same with a kept walk that keeps them all.
        const eng::Query q = m.MakeQuery(c.desc);
        if (mode == 1) {
            ASSERT_EQ(q.Count(), 50) << c.name;
        }
        if (kept) {
            q.ForEachKept<Pos, Rare>([](const Pos&) { return true; }, visit);
        } else {
            q.ForEach<Rare>(visit);
        }
        EXPECT_EQ(visited, expected) << c.name << ", mode " << mode;
        ASSERT_EQ(indices.size(), expected.size()) << c.name;
        EXPECT_EQ(indices[4], 6) << c.name;  // indices stay those of the gathered list
    }
    }
}

}  // namespace
