// The framework's ties to the scene: template conversion from scene objects
// and the default world running inside the frame loop.
#include "engine/ecs/Conversion.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

namespace {

using eng::Entity;

struct Enemy {
    int hp = 0;
    Entity blood;
};

// An editor component that converts into Enemy, referencing another template.
class EnemyAuthoring : public eng::Component, public eng::EntityConverter {
public:
    int hp = 0;
    std::string bloodTemplate;

    // Turns the path in bloodTemplate into an entity handle that Enemy can store. An empty path
    // becomes the null entity, which ends the chain of references for the blood template.
    void Convert(Entity e, eng::Conversion& c) const override {
        c.Manager().Add(e, Enemy{hp, c.ReferenceTemplate(bloodTemplate)});
    }
};

// Scenes, templates and the default world are global, so they are reset on both sides of each
// test; otherwise registrations or a running world would carry over to the next.
class SceneLink : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::Templates::Clear();
        eng::Scenes::Register("Battle", 0, [](eng::Scene&) {});
        eng::Scenes::LoadNow("Battle");
        // Disposing the default world here makes the first World::Default() call in a test start
        // with a new one.
        eng::World::DisposeDefault();
    }
    void TearDown() override {
        eng::World::DisposeDefault();
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::Templates::Clear();
    }
};

TEST_F(SceneLink, ConvertsTemplatePathsAndTheirReferences) {
    eng::Templates::Register("Fx/Blood", [](eng::SceneObject& root) { root.AddComp<EnemyAuthoring>()->hp = 1; });
    eng::Templates::Register("Enemy", [](eng::SceneObject& root) {
        root.GetTransform().SetPosition({2, 3, 0});
        auto* a = root.AddComp<EnemyAuthoring>();
        a->hp = 30;
        a->bloodTemplate = "Fx/Blood";
    });
    eng::EntityManager m;
    eng::Conversion conversion(m);
    // Converting "Enemy" also converts "Fx/Blood", because its Convert asks for that reference.
    // Both end up as entities in m, with hp 30 and 1.
    const Entity enemy = conversion.ConvertTemplate("Enemy");
    ASSERT_TRUE(m.Exists(enemy));
    EXPECT_TRUE(m.Has<eng::Prototype>(enemy));
    EXPECT_EQ(m.Get<Enemy>(enemy).hp, 30);
    EXPECT_EQ(m.Get<eng::Translation>(enemy).value, eng::Vec3(2, 3, 0));
    const Entity blood = m.Get<Enemy>(enemy).blood;
    EXPECT_EQ(m.Get<Enemy>(blood).hp, 1);
    EXPECT_TRUE(m.Get<Enemy>(blood).blood.IsNull());             // empty reference
    EXPECT_EQ(eng::SceneObject::Find("Enemy(Clone)"), nullptr);  // the clone is gone

    eng::LogCapture log;
    // An unknown path gives the null entity and a log message, so the capture has to be in place
    // before the call.
    EXPECT_TRUE(conversion.ConvertTemplate("Missing").IsNull());
    EXPECT_TRUE(log.Contains("no template to convert"));
}

// Counts its updates, which shows how many frames the world was run in.
class Counter : public eng::System {
public:
    Counter() : System("Counter") {}
    void OnUpdate() override { ++runs; }
    int runs = 0;
};

TEST_F(SceneLink, DefaultWorldRunsInTheFrameLoopOnScaledTime) {
    auto* counter = eng::World::Default().AddSystem<Counter>();
    eng::Time::SetScale(1);
    eng::Loop::RunFrames(3, 0.1f);
    EXPECT_EQ(counter->runs, 3);
    // Three frames of 0.1 add up to 0.3, compared with a tolerance because 0.1f is not exact.
    EXPECT_NEAR(eng::World::Default().ElapsedTime(), 0.3, 1e-6);
    eng::Time::SetScale(0);
    eng::Loop::RunFrames(2, 0.1f);
    // A time scale of 0 doesn't stop the systems: they still run once per frame, 3 + 2 = 5, but
    // with a delta time of 0.
    EXPECT_EQ(counter->runs, 5);
    EXPECT_FLOAT_EQ(eng::World::Default().DeltaTime(), 0.0f);
    // The scale is global and the fixture doesn't reset it, so it's put back to 1 here.
    eng::Time::SetScale(1);

    // A disposed world is not run; the next one made is.
    eng::World::DisposeDefault();
    eng::Loop::RunFrames(1);
    auto* fresh = eng::World::Default().AddSystem<Counter>();
    eng::Loop::RunFrames(1);
    // Only the second of the two frames counts, since the new world and its system were made after
    // the first.
    EXPECT_EQ(fresh->runs, 1);
}

}  // namespace
