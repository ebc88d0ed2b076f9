/*
 * Checks how the active scene is replaced, by name, by build index and through an asynchronous
 * operation. Two registered scenes each create one named object, which shows whose builder has
 * run. LoadNow takes effect within the call, while Load and LoadAsync need frames to be run before
 * the switch can be seen. References of type eng::Ref turn false once their object is destroyed,
 * so they tell which objects outlived a load.
 */
#include "SceneFixture.h"

#include "engine/log/Log.h"

namespace {

using scenetest::SceneTest;

class SceneLoadTest : public SceneTest {
protected:
    // The base setup empties the registry, so it has to run before the two scenes are registered.
    void SetUp() override {
        SceneTest::SetUp();
        eng::Scenes::Register("Start", 0, [](eng::Scene&) { eng::SceneObject::Create("StartThing"); });
        eng::Scenes::Register("Lobby", 1, [](eng::Scene&) { eng::SceneObject::Create("LobbyThing"); });
    }
};

TEST_F(SceneLoadTest, LoadUnloadsTheOldSceneButKeepsSurvivorsAndHidden) {
    eng::Scenes::LoadNow("Start");
    auto* survivor = eng::SceneObject::Create("Survivor");
    auto* survivorChild = eng::SceneObject::Create("Kid", survivor);
    survivor->KeepAcrossLoads();
    auto* hidden = eng::SceneObject::CreateHidden("Hidden");
    // The references are taken while all four objects are alive; a raw pointer could not be tested
    // after the load.
    eng::Ref<eng::SceneObject> start(eng::SceneObject::Find("StartThing")), rs(survivor), rk(survivorChild), rh(hidden);
    ASSERT_TRUE(start);

    eng::Scenes::Load("Lobby");
    EXPECT_EQ(eng::Scenes::Active()->Name(), "Start");  // not before the frame ends
    eng::Loop::RunFrames(1);

    EXPECT_EQ(eng::Scenes::Active()->Name(), "Lobby");
    EXPECT_EQ(eng::Scenes::Active()->BuildIndex(), 1);
    EXPECT_FALSE(start);
    EXPECT_TRUE(rs);
    EXPECT_TRUE(rk);
    EXPECT_TRUE(rh);
    EXPECT_NE(eng::SceneObject::Find("LobbyThing"), nullptr);
    // Comparing pointers shows that the child itself was carried over, not rebuilt under the same
    // name.
    EXPECT_EQ(eng::SceneObject::Find("Survivor/Kid"), survivorChild);
    EXPECT_EQ(survivorChild->OwnerScene(), survivor->OwnerScene());
}

TEST_F(SceneLoadTest, LoadByBuildIndex) {
    eng::Scenes::Load(1);
    eng::Loop::RunFrames(1);
    EXPECT_EQ(eng::Scenes::Active()->Name(), "Lobby");
}

TEST_F(SceneLoadTest, AsyncLoadReportsProgressAndWaitsForActivation) {
    eng::Scenes::LoadNow("Start");
    auto op = eng::Scenes::LoadAsync("Lobby");
    ASSERT_TRUE(op);
    // With activation held back, progress climbs over several frames and parks at 0.9, and the old
    // scene stays active. Once activation is allowed, a single frame takes it to 1.0 and done.
    op->allowActivation = false;
    eng::Loop::RunFrames(1);
    EXPECT_GT(op->progress, 0.0f);
    EXPECT_LT(op->progress, 0.9f);
    eng::Loop::RunFrames(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->done);
    EXPECT_EQ(eng::Scenes::Active()->Name(), "Start");
    op->allowActivation = true;
    eng::Loop::RunFrames(1);
    EXPECT_TRUE(op->done);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(eng::Scenes::Active()->Name(), "Lobby");
}

TEST_F(SceneLoadTest, UnknownSceneIsAnErrorAndChangesNothing) {
    eng::Scenes::LoadNow("Start");
    eng::LogCapture log;
    eng::Scenes::Load("Nowhere");
    // Only build indices 0 and 1 are registered, so 7 fails like the unknown name and queues
    // nothing for the next frame.
    eng::Scenes::Load(7);
    EXPECT_EQ(eng::Scenes::LoadAsync("Nowhere"), nullptr);
    eng::Loop::RunFrames(1);
    EXPECT_EQ(eng::Scenes::Active()->Name(), "Start");
    EXPECT_TRUE(log.Contains("Nowhere"));
    EXPECT_TRUE(eng::Scenes::Has("Lobby"));
    EXPECT_FALSE(eng::Scenes::Has("Nowhere"));
}

TEST_F(SceneLoadTest, OnlyRootsSurvive) {
    auto* root = eng::SceneObject::Create("Root");
    auto* child = eng::SceneObject::Create("Child", root);
    eng::Ref<eng::SceneObject> rc(child);
    // The mark is set on a child whose root has none. The child goes down with its root, so the
    // mark has no effect below root level.
    child->KeepAcrossLoads();
    eng::Scenes::LoadNow("Lobby");
    EXPECT_FALSE(rc);
}

}  // namespace
