/*
 * Checks an entity store's handles, components and change marks, each test on a fresh
 * EntityManager of its own. Handles pair a slot index with a version, so one kept after its entity
 * is destroyed fails later calls, even when the slot is in use again. Component values sit packed
 * in a pool per type, where a removal moves the last value into the hole; several expected lists
 * below follow from that move. Marks are kept per packed position, and the tests translate them to
 * entity indices before comparing.
 */
#include "engine/ecs/EntityManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using eng::Entity;
using eng::EntityManager;

struct Health {
    int hp = 0;
    float armour = 0;
};
struct Hostile {};
// Holds a std::string and is reached through a pointer, unlike the plain value components above;
// Instantiate must give the copy a Link of its own.
struct Link : eng::ManagedComponent {
    std::string name;
    int hits = 0;
};

TEST(EntityManager, CreateDestroyAndStaleHandles) {
    EntityManager m;
    const Entity a = m.Create();
    const Entity b = m.CreateWith(Health{5, 1});
    EXPECT_TRUE(m.Exists(a));
    EXPECT_EQ(m.Count(), 2);
    EXPECT_EQ(m.Get<Health>(b).hp, 5);

    EXPECT_TRUE(m.Destroy(b));
    EXPECT_FALSE(m.Exists(b));
    EXPECT_FALSE(m.Destroy(b));
    // The slot is reused with a new version; the old handle stays dead.
    const Entity c = m.Create();
    // The handle c shares b's index and differs only in version, so a check on the index alone
    // would take b for the living c.
    EXPECT_EQ(c.index, b.index);
    EXPECT_NE(c.version, b.version);
    EXPECT_FALSE(m.Exists(b));
    EXPECT_FALSE(m.Has<Health>(c));
    EXPECT_FALSE(m.Has<Health>(b));
    EXPECT_EQ(m.Find<Health>(b), nullptr);
    // Get on a dead handle yields a default Health, hp 0, while Find yields null; a caller of Get
    // therefore can't tell a missing component from a default one.
    EXPECT_EQ(m.Get<Health>(b).hp, 0);
    EXPECT_FALSE(m.Add(b, Health{9, 0}));
    EXPECT_FALSE(m.Set(b, Health{9, 0}));
    EXPECT_FALSE(m.Remove<Health>(b));
    // The refused writes through b must not land on c, which now occupies the same slot.
    EXPECT_FALSE(m.Has<Health>(c));
}

TEST(EntityManager, NullEntityNamesNothing) {
    EntityManager m;
    const Entity first = m.Create();
    EXPECT_FALSE(first.IsNull());  // versions start at 1
    EXPECT_FALSE(m.Exists(eng::kNullEntity));
    EXPECT_FALSE(m.Add(eng::kNullEntity, Health{}));
    EXPECT_EQ(Entity{}, eng::kNullEntity);
    // Instantiating nothing gives the null entity back, so callers can test the result with
    // IsNull.
    EXPECT_EQ(m.Instantiate(eng::kNullEntity), eng::kNullEntity);
}

TEST(EntityManager, ValueTagAndManagedComponents) {
    EntityManager m;
    const Entity e = m.Create();
    EXPECT_FALSE(m.Set(e, Health{1, 0}));  // Set needs the component
    EXPECT_TRUE(m.Add(e, Health{1, 0}));
    EXPECT_TRUE(m.Add(e, Health{2, 0}));  // Add on a present component overwrites
    EXPECT_EQ(m.Get<Health>(e).hp, 2);
    // Find on a non-const manager points at the stored value, so the write shows in the next Get.
    m.Find<Health>(e)->hp = 3;
    EXPECT_EQ(m.Get<Health>(e).hp, 3);

    EXPECT_FALSE(m.Has<Hostile>(e));
    m.Add<Hostile>(e);
    EXPECT_TRUE(m.Has<Hostile>(e));

    auto link = m.AddManaged<Link>(e);
    ASSERT_NE(link, nullptr);
    link->name = "bar";
    EXPECT_EQ(m.GetManaged<Link>(e)->name, "bar");
    EXPECT_TRUE(m.Has<Link>(e));
    EXPECT_TRUE(m.Remove<Link>(e));
    EXPECT_EQ(m.GetManaged<Link>(e), nullptr);

    EXPECT_TRUE(m.Remove<Health>(e));
    EXPECT_FALSE(m.Has<Health>(e));
    EXPECT_TRUE(m.Has<Hostile>(e));
}

// With six values, destroying es[1] moves es[5]'s value into place 1, and removing from es[3] then
// moves es[4]'s into place 3. Each surviving entity must still find its own value after its
// position changed.
TEST(EntityManager, RemovalKeepsOtherValuesInPlace) {
    EntityManager m;
    std::vector<Entity> es;
    for (int i = 0; i < 6; ++i) es.push_back(m.CreateWith(Health{i, 0}));
    m.Destroy(es[1]);
    m.Remove<Health>(es[3]);
    for (int i : {0, 2, 4, 5}) EXPECT_EQ(m.Get<Health>(es[std::size_t(i)]).hp, i);
}

TEST(EntityManager, InstantiateCopiesEveryComponent) {
    EntityManager m;
    const Entity templ = m.CreateWith(eng::Prototype{}, Health{7, 0.5f}, Hostile{}, eng::Translation{{1, 2, 3}});
    auto link = m.AddManaged<Link>(templ);
    link->name = "orb";

    const Entity copy = m.Instantiate(templ);
    ASSERT_TRUE(m.Exists(copy));
    EXPECT_NE(copy, templ);
    EXPECT_EQ(m.Get<Health>(copy).hp, 7);
    EXPECT_EQ(m.Get<Health>(copy).armour, 0.5f);
    EXPECT_TRUE(m.Has<Hostile>(copy));
    EXPECT_EQ(m.Get<eng::Translation>(copy).value, eng::Vec3(1, 2, 3));
    EXPECT_FALSE(m.Has<eng::Prototype>(copy));  // the copy is a live entity

    // Managed components are copied, not shared.
    auto copied = m.GetManaged<Link>(copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->name, "orb");
    copied->hits = 4;
    // A shared Link would show the copy's 4 here too.
    EXPECT_EQ(link->hits, 0);

    // Changing the copy leaves the template alone.
    m.Find<Health>(copy)->hp = 1;
    EXPECT_EQ(m.Get<Health>(templ).hp, 7);
}

TEST(EntityManager, AllEntitiesInSlotOrder) {
    EntityManager m;
    std::vector<Entity> es;
    for (int i = 0; i < 5; ++i) es.push_back(m.Create());
    // Slots are freed in the order 2, 0, and the last one freed is handed out first, so the next
    // Create takes slot 0 and leaves slot 2 empty.
    m.Destroy(es[2]);
    m.Destroy(es[0]);
    const Entity again = m.Create();  // reuses slot 0, the last freed
    EXPECT_EQ(again.index, es[0].index);
    const std::vector<Entity> all = m.AllEntities();
    ASSERT_EQ(all.size(), 4u);
    // The listing goes by slot, not by age: the newest entity comes first because it sits in slot
    // 0.
    EXPECT_EQ(all[0], again);
    EXPECT_EQ(all[1], es[1]);
    EXPECT_EQ(all[2], es[3]);
    EXPECT_EQ(all[3], es[4]);

    m.DestroyAll();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_TRUE(m.AllEntities().empty());
    EXPECT_FALSE(m.Exists(es[1]));
}

TEST(EntityManager, ChangeMarksFollowEveryWayOfWriting) {
    EntityManager m;
    std::vector<Entity> es;
    for (int i = 0; i < 4; ++i) es.push_back(m.CreateWith(Health{i}));
    eng::ValuePool<Health>& pool = *m.PoolIfAny<Health>();
    // Collects the marked entities in packed order, then clears the marks, so each call reports
    // only what was written since the one before.
    auto marked = [&] {
        std::vector<int> out;
        for (int p = 0; p < pool.Size(); ++p)
            if (pool.Touched(p)) out.push_back(pool.EntityAt(p).index);
        pool.ClearTouched();
        return out;
    };
    pool.TrackChanges();
    EXPECT_EQ(marked(), (std::vector<int>{es[0].index, es[1].index, es[2].index, es[3].index}));  // all at first

    // Reading leaves no mark, whichever way.
    (void)m.Get<Health>(es[0]);
    (void)std::as_const(m).Find<Health>(es[1]);
    m.ForEach<const Health>([](const Health&) {});
    const Entity copy = m.Instantiate(es[2]);
    // Instantiating reads es[2] without marking it; the mark belongs to the value appended for the
    // copy.
    EXPECT_EQ(marked(), (std::vector<int>{copy.index}));  // only the new value

    struct Case {
        const char* name;
        std::function<void()> write;
        std::vector<int> expected;
    };
    // The cases share one pool and run in this order. By the last one the packed order is es[0],
    // es[1], es[2], es[3], copy, so destroying es[0] brings copy to place 0. The writable walk
    // marks all five values though its callback writes nothing: asking for non-const access is
    // what counts.
    const std::vector<Case> cases = {
        {"set", [&] { m.Set(es[1], Health{9}); }, {es[1].index}},
        {"add over", [&] { m.Add(es[2], Health{9}); }, {es[2].index}},
        {"writable find", [&] { m.Find<Health>(es[3])->hp = 9; }, {es[3].index}},
        {"writable walk", [&] { m.ForEach<Health>([](Health&) {}); },
         {es[0].index, es[1].index, es[2].index, es[3].index, copy.index}},
        // The last value fills the hole: its new place is marked.
        {"removal", [&] { m.Destroy(es[0]); }, {copy.index}},
    };
    for (const Case& c : cases) {
        c.write();
        EXPECT_EQ(marked(), c.expected) << c.name;
    }
}

// Each watcher keeps its own marks beside the first reader's: clearing one
// leaves the others' standing.
TEST(EntityManager, WatchersKeepTheirOwnMarks) {
    EntityManager m;
    std::vector<Entity> es;
    for (int i = 0; i < 4; ++i) es.push_back(m.CreateWith(Health{i}));
    eng::ValuePool<Health>& pool = *m.PoolIfAny<Health>();
    // Works like the helper of the previous test, but for one watcher: it reads and clears only
    // the given bit of each position's mark byte.
    auto watched = [&](std::uint8_t bit) {
        std::vector<int> out;
        for (int p = 0; p < pool.Size(); ++p)
            if (pool.WatchedMarks()[std::size_t(p)] & bit) out.push_back(pool.EntityAt(p).index);
        pool.ClearWatched(bit);
        return out;
    };
    pool.TrackChanges();
    pool.ClearTouched();
    // Watch returns a one-bit mask, and 0 means that no bit was free.
    const std::uint8_t a = pool.Watch();
    m.Set(es[1], Health{9});
    const std::uint8_t b = pool.Watch();  // starts all marked, whatever came before
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    ASSERT_NE(a, b);
    // Watcher a also began with everything marked, so the Set on es[1] adds nothing to its list.
    EXPECT_EQ(watched(a), (std::vector<int>{es[0].index, es[1].index, es[2].index, es[3].index}));
    // The first reader's marks were cleared before the Set, so position 1 is marked by that write,
    // and clearing a's bit must leave it standing.
    EXPECT_TRUE(pool.Touched(1));

    pool.ClearTouched();
    m.Find<Health>(es[2])->hp = 7;
    EXPECT_EQ(watched(a), (std::vector<int>{es[2].index}));
    m.Destroy(es[0]);  // the last value fills the hole
    const Entity added = m.CreateWith(Health{3});
    // Destroying es[0] turns the order into es[3], es[1], es[2], and the new entity is appended at
    // place 3. Since a's last clearing only places 0 and 3 changed.
    EXPECT_EQ(watched(a), (std::vector<int>{es[3].index, added.index}));
    // Watcher b has not been read since it started, so all four places are still marked for it,
    // listed in the new packed order.
    EXPECT_EQ(watched(b), (std::vector<int>{es[3].index, es[1].index, es[2].index, added.index}));
    EXPECT_TRUE(watched(b).empty());
    // The first reader was cleared before the last three changes, which touched places 2, 0 and 3;
    // es[1] at place 1 stayed untouched.
    EXPECT_TRUE(pool.Touched(0) && pool.Touched(3) && !pool.Touched(1));

    // Eight at most; a watcher let go frees its bit.
    pool.Unwatch(b);
    // Watcher a still holds its bit, so seven more fill all eight and the next request gets 0.
    for (int i = 0; i < 7; ++i) EXPECT_NE(pool.Watch(), 0) << i;
    EXPECT_EQ(pool.Watch(), 0);
}

}  // namespace
