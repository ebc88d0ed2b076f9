/*
 * Checks which sprites two renderers queue, in what order and in how many draws, and what adding
 * the handler leaves in the default world. At builds sprites from bare heights, a renderer turns
 * them into draws on the main instanced queue, and DrawnHeights reads the heights back from the
 * matrices there. Scenes, default world and queue outlive a single test, so the fixture resets the
 * first two around each one and the rendering tests clear the queue before drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/world/GameHandler.h"
#include "battle/world/SpriteSheetAnimation_Animate.h"
#include "battle/world/SpriteSheetRenderer_Basic.h"
#include "battle/world/SpriteSheetRenderer_Old.h"
#include "engine/ecs/World.h"
#include "engine/render/InstancedQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

class DormantRenderersTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::World::DisposeDefault();
        // Nothing is stepped afterwards, so adding the component must by itself be enough to make
        // the walker that the first test counts.
        handler_ = eng::SceneObject::Create("GameHandler")->AddComp<GameHandler>();
        handler_->walkingSpriteSheetMaterial = eng::InstancedMaterial::Placeholder("walk");
    }
    void TearDown() override {
        eng::Scenes::ResetAll();
        eng::World::DisposeDefault();
    }
    // Sprites at the given heights, each with its height in its matrix.
    static SpriteSheetRenderer_Basic::Sprites At(const std::vector<float>& ys) {
        SpriteSheetRenderer_Basic::Sprites s;
        for (float y : ys) {
            SpriteSheetAnimation_Data d;
            d.uv = {1, 1, 0, y};
            d.matrix = glm::mat4(1.0f);
            // glm indexes the column first, so [3][1] is the y of the translation. DrawnHeights
            // reads the same cell back.
            d.matrix[3][1] = y;
            s.entities.push_back({1, 1});
            std::get<0>(s.columns).push_back(eng::Translation{{0, y, 0}});
            std::get<1>(s.columns).push_back(d);
        }
        return s;
    }
    static std::vector<float> DrawnHeights() {
        std::vector<float> ys;
        for (const auto& d : eng::InstancedQueue::Main().Draws())
            for (const auto& m : d.matrices) ys.push_back(m[3][1]);
        return ys;
    }
    GameHandler* handler_ = nullptr;
};

TEST_F(DormantRenderersTest, DemoHandlerMakesOneWalker) {
    EXPECT_EQ(GameHandler::instance, handler_);
    int walkers = 0;
    eng::World::Default().Manager().ForEach<const SpriteSheetAnimation_Data, const eng::Translation>(
        [&](const SpriteSheetAnimation_Data& d, const eng::Translation& t) {
            ++walkers;
            EXPECT_EQ(d.frameCount, 3);
            EXPECT_FLOAT_EQ(d.frameTimerCD, 100);
            EXPECT_TRUE((d.UvGrid_X == 32 && d.matIndex == 0) ||
                        (d.UvGrid_X == 1 && d.UvGrid_Y == 12 && d.matIndex == 1));
            EXPECT_LE(std::abs(t.value.x), 1.0f);
            EXPECT_LE(std::abs(t.value.y), 2.5f);
        });
    EXPECT_EQ(walkers, 1);
}

TEST_F(DormantRenderersTest, BasicDrawsTheUpperHalfFirstEachFromTheTop) {
    eng::InstancedQueue::Main().Clear();
    SpriteSheetRenderer_Basic basic;
    // With 0 and 5 passed, 5.5 and exactly -5 are dropped. The five left come out as 4, 3, 1 and
    // then -1, -4, in a single draw.
    basic.Render(0, 5, At({-1, 3, -5, 1, 5.5f, -4, 4}));
    EXPECT_EQ(DrawnHeights(), (std::vector<float>{4, 3, 1, -1, -4}));
    ASSERT_EQ(eng::InstancedQueue::Main().DrawCount(), 1);
    const auto& draw = eng::InstancedQueue::Main().Draws()[0];
    EXPECT_EQ(draw.material, handler_->walkingSpriteSheetMaterial);
    EXPECT_EQ(draw.properties.VectorArray("_MainTex_UV").size(), 5u);
    EXPECT_TRUE(draw.properties.VectorArray("_Color").empty());
}

TEST_F(DormantRenderersTest, OldSortsEverySpriteFromTheTopInChunks) {
    std::vector<float> ys;
    // Heights cycle through the 37 values from -18 to 18, so the input is unsorted and full of
    // ties. The 1100 sprites split into draws of 1023 and 77.
    for (int i = 0; i < 1100; ++i) ys.push_back(static_cast<float>(i % 37) - 18.0f);
    eng::InstancedQueue::Main().Clear();
    SpriteSheetRenderer_Old old;
    old.Render(At(ys));
    ASSERT_EQ(eng::InstancedQueue::Main().DrawCount(), 2);
    EXPECT_EQ(eng::InstancedQueue::Main().Draws()[0].InstanceCount(), 1023);
    const auto drawn = DrawnHeights();
    ASSERT_EQ(drawn.size(), 1100u);
    // Equal neighbours pass under std::greater. The heights of both draws are joined, so the order
    // must also hold across the seam.
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end(), std::greater<>()));
}

TEST_F(DormantRenderersTest, NothingIsDrawnWithoutTheHandlersMaterial) {
    handler_->walkingSpriteSheetMaterial = nullptr;
    eng::InstancedQueue::Main().Clear();
    SpriteSheetRenderer_Old().Render(At({1, 2}));
    SpriteSheetRenderer_Basic().Render(0, 5, At({1, 2}));
    EXPECT_EQ(eng::InstancedQueue::Main().DrawCount(), 0);
}

}  // namespace
