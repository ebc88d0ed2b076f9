#include "engine/ecs/Conversion.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

using eng::Entity;
using eng::QueryDesc;
using eng::World;

struct Weapon {
    float range = 0;
};
struct Enemy {
    int hp = 0;
};
struct Digit {
    int value = 0;
};
struct Spawns {
    Entity templ;
};

std::vector<std::string>* g_trace = nullptr;

template <int N>
class Step : public eng::System {
public:
    Step() : System("Step" + std::to_string(N)) {}
    void OnUpdate() override {
        if (g_trace) g_trace->push_back(Name());
    }
    using System::RunAfter;
    using System::RunBefore;
};

class WorldOrderTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace = &trace; }
    void TearDown() override { g_trace = nullptr; }
    std::vector<std::string> trace;
};

TEST_F(WorldOrderTest, ConstraintsHoldAndTheRestKeepAddingOrder) {
    World w("Test");
    w.AddSystem<Step<1>>();
    w.AddSystem<Step<2>>()->RunAfter<Step<4>>();
    w.AddSystem<Step<3>>();
    w.AddSystem<Step<4>>()->RunAfter<Step<3>>();
    w.AddSystem<Step<5>>()->RunBefore<Step<1>>();
    w.AddSystem<Step<6>>()->RunAfter<Step<99>>();  // not in the world: ignored
    w.Update(0.1f);
    // Whenever several systems are free to run, the earliest added goes first.
    EXPECT_EQ(trace, (std::vector<std::string>{"Step3", "Step4", "Step2", "Step5", "Step1", "Step6"}));
    trace.clear();
    w.Update(0.1f);
    EXPECT_EQ(trace.size(), 6u);  // each system once per frame
}

TEST_F(WorldOrderTest, CycleIsLoggedAndBroken) {
    eng::LogCapture log;
    World w("Test");
    w.AddSystem<Step<1>>()->RunAfter<Step<2>>();
    w.AddSystem<Step<2>>()->RunAfter<Step<1>>();
    w.AddSystem<Step<3>>();
    w.Update(0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"Step3", "Step1", "Step2"}));
    EXPECT_TRUE(log.Contains("cycle"));
}

TEST(World, ClockAccumulatesScaledTime) {
    World w("Test");
    w.Update(0.25f);
    w.Update(0.0f);
    w.Update(0.5f);
    EXPECT_FLOAT_EQ(w.DeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(w.ElapsedTime(), 0.75);
}

class EmptyQuerySkipped : public eng::System {
public:
    EmptyQuerySkipped() : System("EmptyQuerySkipped") {}
    void OnCreate() override { RequireMatches(MakeQuery(QueryDesc().All<Enemy>())); }
    void OnUpdate() override { ++runs; }
    int runs = 0;
};

TEST(World, SystemWithEmptyQueriesIsSkipped) {
    World w("Test");
    auto* s = w.AddSystem<EmptyQuerySkipped>();
    w.Update(0.1f);
    EXPECT_EQ(s->runs, 0);
    w.Manager().CreateWith(Enemy{1});
    w.Update(0.1f);
    EXPECT_EQ(s->runs, 1);
}

// Destroys every weapon it touches through the command buffer, and records
// what a snapshot taken at its start still shows.
class HitSystem : public eng::System {
public:
    HitSystem() : System("HitSystem") {}
    void OnUpdate() override {
        const auto weapons = MakeQuery(QueryDesc().All<Weapon>()).TakeSnapshot<Weapon>();
        eng::CommandBuffer& buffer = NewCommandBuffer();
        auto writer = buffer.AsWriter();
        MakeQuery(QueryDesc().All<Enemy>())
            .ForEachParallel<Enemy>(
                [&](Entity, int index, Enemy& enemy) {
                    for (int i = 0; i < weapons.Size(); ++i) {
                        enemy.hp -= 1;
                        writer.Destroy(index, weapons.entities[std::size_t(i)]);
                    }
                },
                1);
        seenWeapons = weapons.Size();
        weaponsLiveDuringStep = MakeQuery(QueryDesc().All<Weapon>()).Count();
    }
    int seenWeapons = 0;
    int weaponsLiveDuringStep = 0;
};

class AfterHit : public eng::System {
public:
    AfterHit() : System("AfterHit") { RunAfter<HitSystem>(); }
    void OnUpdate() override { weaponsLive = MakeQuery(QueryDesc().All<Weapon>()).Count(); }
    int weaponsLive = -1;
};

TEST(World, CommandBufferDestroyTakesEffectAtTheEndOfTheFrame) {
    World w("Test");
    auto* after = w.AddSystem<AfterHit>();
    auto* hit = w.AddSystem<HitSystem>();
    auto& m = w.Manager();
    for (int i = 0; i < 3; ++i) m.CreateWith(Enemy{10});
    const Entity w1 = m.CreateWith(Weapon{1});
    const Entity w2 = m.CreateWith(Weapon{2});

    w.Update(1 / 60.0f);
    EXPECT_EQ(hit->seenWeapons, 2);
    EXPECT_EQ(hit->weaponsLiveDuringStep, 2);
    EXPECT_EQ(after->weaponsLive, 2);  // still there for the rest of the frame
    EXPECT_FALSE(m.Exists(w1));
    EXPECT_FALSE(m.Exists(w2));
    m.ForEach<Enemy>([](Enemy& e) { EXPECT_EQ(e.hp, 8); });  // every enemy hit by both
}

TEST(World, PlaybackRunsBySortKeyThenRecordOrder) {
    World w("Test");
    auto& m = w.Manager();
    const Entity e = m.CreateWith(Digit{0});
    eng::CommandBuffer& first = w.NewCommandBuffer();
    eng::CommandBuffer& second = w.NewCommandBuffer();
    auto recordOutOfOrder = [e](eng::CommandBuffer& buffer) {
        auto writer = buffer.AsWriter();
        writer.Set(5, e, Digit{50});
        writer.Set(1, e, Digit{10});
        writer.Set(5, e, Digit{51});
        writer.Set(3, e, Digit{30});
    };
    recordOutOfOrder(first);
    second.Set(e, Digit{99});  // a later buffer plays after
    w.Update(0);
    EXPECT_EQ(m.Get<Digit>(e).value, 99);

    recordOutOfOrder(w.NewCommandBuffer());
    w.Update(0);
    EXPECT_EQ(m.Get<Digit>(e).value, 51);
}

TEST(World, CommandBufferMakesEntitiesFromStandIns) {
    World w("Test");
    auto& m = w.Manager();
    const Entity templ = m.CreateWith(eng::Prototype{}, Digit{7}, eng::Translation{});
    const Entity victim = m.CreateWith(Enemy{1});
    eng::CommandBuffer& b = w.NewCommandBuffer();
    const Entity made = b.Instantiate(templ);
    EXPECT_FALSE(m.Exists(made));
    b.Set(made, eng::Translation{{1, 2, -99}});
    b.Add(made, Enemy{3});
    const Entity fresh = b.Create();
    b.Add(fresh, Digit{1});
    b.Remove<Enemy>(victim);
    b.Destroy(victim);
    b.Destroy(victim);  // twice: the second does nothing
    w.Update(0);

    const auto digits = m.MakeQuery(QueryDesc().All<Digit>()).TakeSnapshot<Digit>();
    ASSERT_EQ(digits.Size(), 2);
    const Entity inst = digits.entities[0];
    EXPECT_EQ(digits.Column<Digit>()[0].value, 7);
    EXPECT_EQ(m.Get<eng::Translation>(inst).value, eng::Vec3(1, 2, -99));
    EXPECT_EQ(m.Get<Enemy>(inst).hp, 3);
    EXPECT_FALSE(m.Has<eng::Prototype>(inst));
    EXPECT_EQ(digits.Column<Digit>()[1].value, 1);
    EXPECT_FALSE(m.Exists(victim));
}

TEST(World, StandInsOfAnotherBufferNameNothing) {
    World w("Test");
    eng::CommandBuffer& a = w.NewCommandBuffer();
    eng::CommandBuffer& b = w.NewCommandBuffer();
    const Entity fromA = a.Create();
    const Entity fromB = b.Create();
    b.Add(fromB, Digit{2});
    b.Add(fromA, Digit{1});  // a's stand-in: ignored by b
    w.Update(0);
    const auto digits = w.Manager().MakeQuery(QueryDesc().All<Digit>()).TakeSnapshot<Digit>();
    ASSERT_EQ(digits.Size(), 1);
    EXPECT_EQ(digits.Column<Digit>()[0].value, 2);
    EXPECT_EQ(w.Manager().Count(), 2);
}

struct SceneLink : eng::ManagedComponent {
    std::string what;
};

TEST(World, CommandBufferAddsManagedComponents) {
    World w("Test");
    const Entity e = w.Manager().Create();
    auto link = std::make_shared<SceneLink>();
    link->what = "boss";
    w.NewCommandBuffer().AddManaged(e, link);
    EXPECT_FALSE(w.Manager().Has<SceneLink>(e));
    w.Update(0);
    EXPECT_EQ(w.Manager().GetManaged<SceneLink>(e)->what, "boss");
}

class Counting : public eng::System {
public:
    Counting() : System("Counting") {}
    void OnCreate() override { ++created; }
    void OnUpdate() override {}
    void OnDestroy() override { ++destroyed; }
    static inline int created = 0;
    static inline int destroyed = 0;
};

TEST(World, DefaultWorldIsRecreatedWithItsDefaultSystems) {
    World::DisposeDefault();
    World::RegisterDefaultSystem("counting", [](World& w) { w.AddSystem<Counting>(); });
    Counting::created = Counting::destroyed = 0;

    World& first = World::Default();
    EXPECT_EQ(first.Name(), "Default World");
    ASSERT_NE(first.GetSystem<Counting>(), nullptr);
    first.Manager().CreateWith(Enemy{1});
    first.Update(1.0f);

    World::DisposeDefault();
    EXPECT_EQ(World::DefaultIfMade(), nullptr);
    EXPECT_EQ(Counting::destroyed, 1);

    World& second = World::Default();
    EXPECT_NE(second.GetSystem<Counting>(), nullptr);
    EXPECT_EQ(second.Manager().Count(), 0);
    EXPECT_DOUBLE_EQ(second.ElapsedTime(), 0.0);
    EXPECT_EQ(Counting::created, 2);

    World::UnregisterDefaultSystem("counting");
    World::DisposeDefault();
    EXPECT_EQ(World::Default().GetSystem<Counting>(), nullptr);
    World::DisposeDefault();
}

class Throws : public eng::System {
public:
    Throws() : System("Throws") {}
    void OnUpdate() override { throw std::runtime_error("bad row"); }
};

TEST_F(WorldOrderTest, AFailingSystemIsLoggedAndTheFrameGoesOn) {
    eng::LogCapture log;
    World w("Test");
    w.AddSystem<Throws>();
    w.AddSystem<Step<1>>();
    w.Update(0.1f);
    w.Update(0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"Step1", "Step1"}));
    EXPECT_TRUE(log.Contains("ecs: Throws failed: bad row"));
}

class DisposesTheWorld : public eng::System {
public:
    DisposesTheWorld() : System("DisposesTheWorld") {}
    void OnUpdate() override { World::DisposeDefault(); }
};

TEST(World, DisposeFromInsideASystemWaitsForTheFrameEnd) {
    World::DisposeDefault();
    World::Default().AddSystem<DisposesTheWorld>();
    World::Default().Update(0.1f);
    EXPECT_EQ(World::DefaultIfMade(), nullptr);
}

// --- template conversion -----------------------------------------------------------

class EnemyConverter : public eng::EntityConverter {
public:
    void Convert(Entity e, eng::Conversion& c) const override {
        c.Manager().Add(e, Enemy{hp});
        c.Manager().Add(e, Spawns{c.Reference(spawns)});
    }
    int hp = 0;
    const eng::TemplateDescription* spawns = nullptr;
};

TEST(Conversion, ConvertsTemplatesAndTheTemplatesTheyReference) {
    eng::EntityManager m;
    eng::TemplateDescription digit{"Digit", {0, 0, 0}, 0, {1, 1, 1}, {}};
    EnemyConverter digitConv;
    digitConv.hp = 1;
    digit.converters = {&digitConv};

    EnemyConverter enemyConv;
    enemyConv.hp = 40;
    enemyConv.spawns = &digit;
    EnemyConverter again = enemyConv;  // a second reference to the same template
    eng::TemplateDescription enemy{"Enemy", {1, 2, 0}, 90, {2, 2, 1}, {&enemyConv}};

    eng::Conversion conversion(m);
    const Entity e = conversion.Convert(enemy);
    EXPECT_TRUE(m.Has<eng::Prototype>(e));
    EXPECT_EQ(m.Get<Enemy>(e).hp, 40);
    EXPECT_EQ(m.Get<eng::Translation>(e).value, eng::Vec3(1, 2, 0));
    EXPECT_EQ(m.Get<eng::Scale>(e).value, eng::Vec3(2, 2, 1));
    EXPECT_NEAR(m.Get<eng::Rotation>(e).value.z, std::sqrt(0.5f), 1e-6f);

    const Entity referenced = m.Get<Spawns>(e).templ;
    EXPECT_TRUE(m.Has<eng::Prototype>(referenced));
    EXPECT_EQ(m.Get<Enemy>(referenced).hp, 1);
    EXPECT_TRUE(m.Get<Spawns>(referenced).templ.IsNull());       // empty reference
    EXPECT_TRUE(m.MakeQuery(QueryDesc().All<Enemy>()).Empty());  // templates are skipped

    // A separate conversion makes a separate template.
    const Entity second = conversion.Convert(enemy);
    EXPECT_NE(m.Get<Spawns>(second).templ, referenced);

    // Two references within one conversion share one template.
    eng::TemplateDescription both{"Both", {}, 0, {1, 1, 1}, {&enemyConv, &again}};
    const int before = m.Count();
    conversion.Convert(both);
    EXPECT_EQ(m.Count(), before + 2);
}

}  // namespace
