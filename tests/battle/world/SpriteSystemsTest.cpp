#include <gtest/gtest.h>

#include "battle/world/SpriteSheetAnimation_Animate.h"
#include "battle/world/SpriteSheetRenderer.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

SpriteSheetAnimation_Data Walker() {
    SpriteSheetAnimation_Data d;
    d.frameCount = 4;
    d.frameTimerCD = 6;
    d.UvGrid_X = 4;
    d.UvGrid_Y = 1;
    d.flip = 1;
    d.firstKey = true;
    d.scaleX = d.scaleY = 0.5f;
    d.mQuaternion = glm::quat(1, 0, 0, 0);
    d.color = eng::kWhite;
    return d;
}

class SpriteSystemsTest : public ::testing::Test {
protected:
    SpriteSystemsTest() : world_("test") {
        // Added in the wrong order on purpose: the renderer must still run second.
        renderer_ = world_.AddSystem<SpriteSheetRenderer>();
        world_.AddSystem<SpriteSheetAnimation_Animate>();
        renderer_->SetDrawSources(&quad_, &materials_);
        renderer_->SetFallbackView({0, 0, 5, 1});
    }
    eng::Entity Spawn(eng::Vec3 p) { return world_.Manager().CreateWith(eng::Translation{p}, Walker()); }

    eng::World world_;
    SpriteSheetRenderer* renderer_ = nullptr;
    eng::InstancedMesh quad_ = eng::InstancedMesh::Quad();
    std::vector<std::shared_ptr<const eng::InstancedMaterial>> materials_{eng::InstancedMaterial::Placeholder("a")};
};

TEST_F(SpriteSystemsTest, AnimatedSpritesAreDrawnTheSameFrame) {
    for (int i = 0; i < 2500; ++i) Spawn({-4.0f + (i % 50) * 0.16f, -4.0f + (i / 50) * 0.16f, 1});
    world_.Update(1.0f / 60);
    const auto& queue = eng::InstancedQueue::Main();
    ASSERT_EQ(queue.DrawCount(), 3);
    EXPECT_EQ(queue.Draws()[0].InstanceCount(), 1023);
    EXPECT_EQ(queue.Draws()[1].InstanceCount(), 1023);
    EXPECT_EQ(queue.Draws()[2].InstanceCount(), 454);
    // The animation ran first: no zero matrix reached the draws.
    for (const auto& d : queue.Draws())
        for (const auto& m : d.matrices) ASSERT_NE(m, glm::mat4(0.0f));

    world_.Update(1.0f / 60);  // the next frame replaces the draws
    EXPECT_EQ(eng::InstancedQueue::Main().InstanceCount(), 2500);
}

TEST_F(SpriteSystemsTest, PausedWorldHoldsFramesButMovesSprites) {
    const eng::Entity e = Spawn({0, 0, 1});
    world_.Update(1.0f / 60);
    const auto before = world_.Manager().Get<SpriteSheetAnimation_Data>(e);
    world_.Manager().Set(e, eng::Translation{{1, 2, 1}});
    for (int i = 0; i < 30; ++i) world_.Update(0);
    const auto after = world_.Manager().Get<SpriteSheetAnimation_Data>(e);
    EXPECT_EQ(after.currentFrame, before.currentFrame);
    EXPECT_FLOAT_EQ(after.matrix[3][0], 1);
    EXPECT_FLOAT_EQ(after.matrix[3][1], 2);
    ASSERT_EQ(eng::InstancedQueue::Main().DrawCount(), 1);
    EXPECT_FLOAT_EQ(eng::InstancedQueue::Main().Draws()[0].matrices[0][3][0], 1);
}

TEST_F(SpriteSystemsTest, TheMainCameraDecidesWhatIsInView) {
    eng::Scenes::ResetAll();
    Spawn({100, 0, 1});
    Spawn({0, 0, 1});
    eng::SceneObject* camera = eng::SceneObject::Create("Main Camera");
    camera->GetTransform().SetPosition({100, 0, -10});
    camera->AddComp<eng::Camera>()->SetOrthoSize(5);
    world_.Update(1.0f / 60);
    ASSERT_EQ(eng::InstancedQueue::Main().InstanceCount(), 1);
    EXPECT_FLOAT_EQ(eng::InstancedQueue::Main().Draws()[0].matrices[0][3][0], 100);

    eng::Scenes::ResetAll();  // no camera: the fallback view at the origin
    world_.Update(1.0f / 60);
    ASSERT_EQ(eng::InstancedQueue::Main().InstanceCount(), 1);
    EXPECT_FLOAT_EQ(eng::InstancedQueue::Main().Draws()[0].matrices[0][3][0], 0);
}

TEST(SpriteSystemsNoSourcesTest, WithoutAMeshNothingIsDrawnAndItIsSaidOnce) {
    eng::World world("no sources");
    world.AddSystem<SpriteSheetRenderer>();
    world.Manager().CreateWith(eng::Translation{{0, 0, 0}}, Walker());
    eng::LogCapture log;
    world.Update(1.0f / 60);
    world.Update(1.0f / 60);
    EXPECT_EQ(eng::InstancedQueue::Main().DrawCount(), 0);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no quad mesh"));
}

}  // namespace
