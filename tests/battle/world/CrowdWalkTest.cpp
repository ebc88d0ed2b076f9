// The crowd's batched walk against the query walk it stands in for.
#include "battle/world/CrowdWalk.h"

#include <gtest/gtest.h>

#include "engine/ecs/Query.h"

#include <random>
#include <tuple>
#include <vector>

namespace {

struct Speed {
    float v = 0;
};
struct Health {
    int hp = 0;
};
struct Marker {};

// Over a few batches of entities with every mix of the components, templates
// among them and holes from removals, the batched walk visits what the query
// visits, in its order, with its index and values, and marks the components
// handed for writing as the query walk does.
TEST(CrowdWalk, VisitsWhatTheQueryVisitsInItsOrder) {
    eng::EntityManager m;
    std::mt19937 rng(3);
    std::vector<eng::Entity> made;
    for (int i = 0; i < 1200; ++i) {
        const eng::Entity e = m.Create();
        const unsigned mix = rng();
        if (mix & 1) m.Add(e, Speed{float(i)});
        if (mix & 2) m.Add(e, Health{i});
        if (mix & 4) m.Add(e, Marker{});
        if (mix % 23 == 0) m.Add(e, eng::Prototype{});
        made.push_back(e);
    }
    for (int i = 0; i < 1200; i += 7) m.Destroy(made[std::size_t(i)]);
    for (int i = 1; i < 1200; i += 11) m.Remove<Speed>(made[std::size_t(i)]);

    using Visit = std::tuple<int, int, float, int>;  // entity, index, speed, hp
    std::vector<Visit> expected, seen;
    m.MakeQuery(eng::QueryDesc().All<Speed, Health, Marker>())
        .ForEach<Speed, const Health>(
            [&](eng::Entity e, int i, Speed& s, const Health& h) { expected.emplace_back(e.index, i, s.v, h.hp); });
    ASSERT_GT(expected.size(), 64u);  // more than one batch

    auto* speeds = m.PoolIfAny<Speed>();
    auto* healths = m.PoolIfAny<Health>();
    speeds->TrackChanges();
    healths->TrackChanges();
    speeds->ClearTouched();
    healths->ClearTouched();
    CrowdWalk<Speed, const Health>(m).Also<Marker>().Run(
        [](const Speed*, const Health*) {},
        [&](eng::Entity e, int i, Speed& s, const Health& h) { seen.emplace_back(e.index, i, s.v, h.hp); });
    EXPECT_EQ(seen, expected);
    std::vector<int> marked, visited;
    for (int p = 0; p < speeds->Size(); ++p)
        if (speeds->Touched(p)) marked.push_back(speeds->EntityAt(p).index);
    for (const Visit& v : expected) visited.push_back(std::get<0>(v));
    EXPECT_EQ(marked, visited);  // both in the speeds' packed order
    for (int p = 0; p < healths->Size(); ++p) EXPECT_FALSE(healths->Touched(p)) << p;

    // A pool nobody has yet: nothing matches.
    struct Unused {};
    bool any = false;
    CrowdWalk<Speed>(m).Also<Unused>().Run([](const Speed*) {}, [&](eng::Entity, int, Speed&) { any = true; });
    EXPECT_FALSE(any);
}

}  // namespace
