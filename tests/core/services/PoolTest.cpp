/*
 * Exercises the object pool and the explosion effects built on it. Copies are made from registered
 * templates by the end of the first frame, and a request finds a free copy by tag, growing the
 * pool only for items marked expandable. The caller gets the copy inactive and must activate it,
 * or the same copy still counts as free; CreateExplosion does this itself. Templates and the
 * FXManager instance are static, so the fixture clears them before and after each test.
 */
#include "core/services/FXManager.h"
#include "core/services/ObjectPooler.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Templates::Clear();
        FXManager::Instance.Reset();
        eng::Templates::Register("Fx/Boom", [](eng::SceneObject& o) { o.SetTag("Explosion"); });
        eng::Templates::Register("Fx/Spark", [](eng::SceneObject& o) { o.SetTag("Spark"); });
    }
    void TearDown() override {
        eng::Scenes::ResetAll();
        eng::Templates::Clear();
        FXManager::Instance.Reset();
    }
};

TEST_F(PoolTest, ExpandsOnlyExpandableItems) {
    auto* fx = eng::SceneObject::Create("fx")->AddComp<FXManager>("Fx/Boom");
    // Must be added before the first frame, which fills the pool: 40 explosions plus this one
    // spark make 41.
    fx->itemsToPool.push_back({"Fx/Spark", 1, false});
    eng::Loop::RunFrames(1);
    ASSERT_EQ(fx->pooledObjects.size(), 41u);
    for (int i = 0; i < 40; ++i) fx->CreateExplosion({float(i), 0, 0});
    // The 40 explosions are in use, so the request adds a copy, making 42, and hands it back still
    // inactive.
    eng::SceneObject* extra = fx->GetPooledObject("Explosion");
    ASSERT_NE(extra, nullptr);
    EXPECT_FALSE(extra->ActiveSelf());
    EXPECT_EQ(fx->pooledObjects.size(), 42u);

    eng::SceneObject* spark = fx->GetPooledObject("Spark");
    ASSERT_NE(spark, nullptr);
    spark->SetActive(true);
    EXPECT_EQ(fx->GetPooledObject("Spark"), nullptr);  // not expandable
}

TEST_F(PoolTest, FreeMeansInactiveInTheHierarchyAndTagsAreCurrent) {
    auto* pool = eng::SceneObject::Create("pool")->AddComp<ObjectPooler>(
        std::vector<ObjectPoolItem>{{"Fx/Spark", 1, false}});
    eng::Loop::RunFrames(1);
    eng::SceneObject* copy = pool->pooledObjects.at(0).Get();
    eng::SceneObject* parent = eng::SceneObject::Create("parent");
    copy->SetParent(parent);
    copy->SetActive(true);
    parent->SetActive(false);
    EXPECT_EQ(pool->GetPooledObject("Spark"), copy);  // active, but its parent is not
    // The tag is read from the object at each request, not remembered from when the pool was
    // filled.
    copy->SetTag("Other");
    EXPECT_EQ(pool->GetPooledObject("Spark"), nullptr);
}

TEST_F(PoolTest, SecondFxManagerRemovesItself) {
    auto* first = eng::SceneObject::Create("a")->AddComp<FXManager>();
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
    eng::Ref<eng::SceneObject> second = eng::SceneObject::Create("b");
    second->AddComp<FXManager>();
    eng::Loop::RunFrames(1);
    EXPECT_EQ(FXManager::Instance.Get(), first);
    EXPECT_FALSE(second);
}

TEST_F(PoolTest, ExplosionMovesToThePoint) {
    auto* fx = eng::SceneObject::Create("fx")->AddComp<FXManager>("Fx/Boom");
    eng::Loop::RunFrames(1);
    fx->CreateExplosion({3, 4, 0});
    int active = 0;
    for (auto& r : fx->pooledObjects)
        if (r->ActiveSelf()) {
            ++active;
            EXPECT_FLOAT_EQ(r->GetTransform().Position().x, 3);
        }
    EXPECT_EQ(active, 1);
}

}  // namespace
