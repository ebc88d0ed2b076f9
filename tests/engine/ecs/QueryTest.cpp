/*
 * Checks which entities a query selects, in what order it visits them, and what a callback may do
 * meanwhile. A QueryDesc names required, alternative and excluded components; MakeQuery turns it
 * into a Query that can list, count, walk or copy its matches. A query with an All set follows the
 * packed order of the first component named there, and one without goes by slot order. Serial
 * walks allow entities to be made and destroyed during the callback, while parallel ones refuse
 * such changes.
 */
#include "engine/ecs/EntityManager.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using eng::Entity;
using eng::EntityManager;
using eng::QueryDesc;

struct A {
    int v = 0;
};
struct B {
    int v = 0;
};
struct C {
    int v = 0;
};
// Never added to an entity in these tests, so queries can name a type for which no value was ever
// stored.
struct Tag {};

TEST(Query, AllAnyNone) {
    EntityManager m;
    const Entity ab = m.CreateWith(A{1}, B{1});
    const Entity a = m.CreateWith(A{2});
    const Entity ac = m.CreateWith(A{3}, C{3});
    const Entity abc = m.CreateWith(A{4}, B{4}, C{4});
    const Entity bc = m.CreateWith(B{5}, C{5});
    // An entity without components still matches a query that only excludes, as the "none A" case
    // expects.
    const Entity none = m.Create();
    (void)none;

    struct Case {
        const char* name;
        QueryDesc desc;
        std::vector<Entity> expected;
    };
    // Expected lists are in creation order, which here is both the packed order of A and the slot
    // order. A required type that was never added matches nothing, and an excluded one rules
    // nothing out.
    const std::vector<Case> cases = {
        {"all A", QueryDesc().All<A>(), {ab, a, ac, abc}},
        {"all A B", QueryDesc().All<A, B>(), {ab, abc}},
        {"all A none C", QueryDesc().All<A>().None<C>(), {ab, a}},
        {"all A any B C", QueryDesc().All<A>().Any<B, C>(), {ab, ac, abc}},
        {"any B C", QueryDesc().Any<B, C>(), {ab, ac, abc, bc}},
        {"none A", QueryDesc().None<A>(), {bc, none}},
        {"all of a type never added", QueryDesc().All<Tag>(), {}},
        {"all A none of a type never added", QueryDesc().All<A>().None<Tag>(), {ab, a, ac, abc}},
    };
    for (const Case& c : cases) {
        const eng::Query q = m.MakeQuery(c.desc);
        EXPECT_EQ(q.Entities(), c.expected) << c.name;
        EXPECT_EQ(q.Count(), int(c.expected.size())) << c.name;
        EXPECT_EQ(q.Empty(), c.expected.empty()) << c.name;
    }
}

TEST(Query, TemplatesAreSkippedUnlessAsked) {
    EntityManager m;
    const Entity templ = m.CreateWith(eng::Prototype{}, A{1});
    // Instantiate drops the Prototype component, so the copy is matched by default while its
    // template needs WithTemplates.
    const Entity live = m.Instantiate(templ);
    EXPECT_EQ(m.MakeQuery(QueryDesc().All<A>()).Entities(), std::vector<Entity>{live});
    EXPECT_EQ(m.MakeQuery(QueryDesc().All<A>().WithTemplates()).Entities(), (std::vector<Entity>{templ, live}));
}

TEST(Query, OrderFollowsTheFirstAllComponent) {
    EntityManager m;
    std::vector<Entity> es;
    for (int i = 0; i < 5; ++i) es.push_back(m.CreateWith(A{i}));
    // B is given to es[3] before es[1], so its packed order differs from that of A.
    m.Add(es[3], B{});
    m.Add(es[1], B{});
    // Packed order of A is creation order; removing moves the last one into the hole.
    m.Destroy(es[1]);
    EXPECT_EQ(m.MakeQuery(QueryDesc().All<A>()).Entities(), (std::vector<Entity>{es[0], es[4], es[2], es[3]}));
    // Led by B: the order B was added in.
    m.Add(es[0], B{});
    // Destroying es[1] left es[3] alone in B's pool and es[0] was appended after it. Led by A, the
    // same two entities would come out as es[0], es[3].
    EXPECT_EQ(m.MakeQuery(QueryDesc().All<B, A>()).Entities(), (std::vector<Entity>{es[3], es[0]}));
}

TEST(Query, ForEachSignaturesAndWrites) {
    EntityManager m;
    for (int i = 0; i < 4; ++i) m.CreateWith(A{i}, B{0});
    m.CreateWith(A{100});  // no B: not visited
    const eng::Query q = m.MakeQuery(QueryDesc().All<A, B>());
    std::vector<int> indices;
    q.ForEach<const A, B>([&](Entity, int index, const A& a, B& b) {
        indices.push_back(index);
        b.v = a.v * 10;
    });
    // Indices count the matches from 0 without gaps; the entity lacking B takes none.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3}));
    int sum = 0;
    // A callback may ask for fewer components than the query requires, and may leave out the
    // entity and index.
    q.ForEach<B>([&](B& b) { sum += b.v; });
    // The earlier walk stored 0, 10, 20 and 30 in B.
    EXPECT_EQ(sum, 60);
    int seen = 0;
    m.ForEach<A>([&](Entity e, A&) { seen += m.Has<B>(e) ? 1 : 100; });
    // Four entities with B add 1 each and the one without adds 100, so the total shows that each
    // was visited once.
    EXPECT_EQ(seen, 104);
}

TEST(Query, ForEachSkipsWhatItDestroys) {
    EntityManager m;
    std::vector<Entity> es;
    for (int i = 0; i < 4; ++i) es.push_back(m.CreateWith(A{i}));
    std::vector<int> visited;
    m.ForEach<A>([&](Entity e, A& a) {
        visited.push_back(a.v);
        // This moves the last value, 3, into the destroyed entity's packed place, yet the walk
        // keeps the order it started with: 0, then 2, then 3, with the dead entity left out.
        if (a.v == 0) m.Destroy(es[1]);
        if (a.v == 2) m.CreateWith(A{99});  // made during the run: not visited
        (void)e;
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 2, 3}));
}

TEST(Query, ParallelGivesTheSameResultAsSerial) {
    auto fill = [](EntityManager& m) {
        for (int i = 0; i < 5000; ++i) m.CreateWith(A{i}, B{0});
    };
    // Mixes the match index into the result, so a parallel walk that handed out other indices than
    // the serial one would give different values. It touches only its own entity's components,
    // which lets it run on several threads.
    auto step = [](Entity, int index, const A& a, B& b) {
        // Unsigned: the generator's products wrap by design.
        uint32_t x = static_cast<uint32_t>(a.v);
        // The mask keeps x within 31 bits, so the cast to int below can't turn it negative.
        for (int k = 0; k < 50; ++k) x = (x * 1103515245u + 12345u) & 0x7fffffffu;
        b.v = static_cast<int>(x) ^ index;
    };
    EntityManager serial, parallel;
    fill(serial);
    fill(parallel);
    serial.MakeQuery(QueryDesc().All<A, B>()).ForEach<const A, B>(step);
    parallel.MakeQuery(QueryDesc().All<A, B>()).ForEachParallel<const A, B>(step, 16);
    const auto s = serial.MakeQuery(QueryDesc().All<A, B>()).TakeSnapshot<B>();
    const auto p = parallel.MakeQuery(QueryDesc().All<A, B>()).TakeSnapshot<B>();
    ASSERT_EQ(s.Size(), p.Size());
    // Both managers were filled alike, so position i names the same match in either snapshot.
    for (int i = 0; i < s.Size(); ++i) ASSERT_EQ(s.Column<B>()[std::size_t(i)].v, p.Column<B>()[std::size_t(i)].v);
}

TEST(Query, StructuralChangesAreRefusedInsideParallelJobs) {
    eng::LogCapture log;
    EntityManager m;
    for (int i = 0; i < 4; ++i) m.CreateWith(A{i});
    // Atomic because callbacks on different threads may count at the same time.
    std::atomic<int> refused{0};
    m.MakeQuery(QueryDesc().All<A>())
        .ForEachParallel<A>(
            [&](Entity e, A&) {
                // Destroy reports the refusal by returning false, and all four entities must
                // outlive the job.
                if (!m.Destroy(e)) ++refused;
            },
            1);
    EXPECT_EQ(refused.load(), 4);
    EXPECT_EQ(m.Count(), 4);
    EXPECT_TRUE(log.Contains("refused while a parallel job runs"));
    EXPECT_TRUE(m.Destroy(m.AllEntities().front()));  // unlocked again afterwards
}

TEST(Query, SnapshotIsACopy) {
    EntityManager m;
    const Entity e0 = m.CreateWith(A{1}, B{2});
    const Entity e1 = m.CreateWith(A{3}, B{4});
    const auto snap = m.MakeQuery(QueryDesc().All<A, B>()).TakeSnapshot<A, B>();
    m.Find<A>(e0)->v = 50;
    m.Destroy(e1);
    ASSERT_EQ(snap.Size(), 2);
    // The snapshot keeps the handle of an entity destroyed since, so a handle read from it may no
    // longer exist in the manager.
    EXPECT_EQ(snap.entities[1], e1);
    EXPECT_EQ(snap.Column<A>()[0].v, 1);
    // A column can be asked for by type or by its place in TakeSnapshot's list; place 1 is B here.
    EXPECT_EQ(snap.Column<1>()[1].v, 4);
}

}  // namespace
