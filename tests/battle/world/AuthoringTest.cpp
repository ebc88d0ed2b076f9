/*
 * Checks how authoring components on registered templates become entities with the matching
 * components. Each test registers a template by path with a function that fills its root object,
 * converts it through eng::Conversion and reads the result back from the entity manager. Plain
 * fields are copied, while entity fields are given as template paths and filled with the entities
 * converted from them.
 */
#include <gtest/gtest.h>

#include "battle/world/EnemyComponentAuthoring.h"
#include "battle/world/EnemyTagAuthoring.h"
#include "battle/world/EntitySceneObjectComponentAuthoring.h"
#include "battle/world/PoisonTagAuthoring.h"
#include "battle/world/WeaponComponentAuthoring.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

class AuthoringTest : public ::testing::Test {
protected:
    // Scenes and templates are global, so they are cleared on both sides of a test: names
    // registered by one test are not seen by the next.
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Templates::Clear();
    }
    void TearDown() override {
        eng::Scenes::ResetAll();
        eng::Templates::Clear();
    }
    // Declared before the conversion, which keeps a reference to it and so has to be built after
    // it and destroyed before it.
    eng::EntityManager manager_;
    eng::Conversion conversion_{manager_};
};

TEST_F(AuthoringTest, ValueConvertersCopyFieldsAndConvertReferencedTemplates) {
    eng::Templates::Register("Fx/Poison",
                             [](eng::SceneObject& root) { root.AddComp<PoisonTagAuthoring>()->value.dmg = 4; });
    eng::Templates::Register("Enemy", [](eng::SceneObject& root) {
        auto* data = root.AddComp<EnemyComponentAuthoring>();
        data->value.MaxHp = 30;
        data->value.attackArea = 0.3f;
        data->value.insPos = {1, 2, 3};
        data->value.shieldEntity = {99, 9};  // an editor value in an entity field is never kept
        data->poisonEntity = "Fx/Poison";
        root.AddComp<EnemyTagAuthoring>();
    });

    // Converting the enemy also converts the template it names, and that entity is marked as a
    // prototype.
    const eng::Entity e = conversion_.ConvertTemplate("Enemy");
    ASSERT_TRUE(manager_.Has<EnemyComponent>(e));
    EXPECT_TRUE(manager_.Has<EnemyTag>(e));
    const EnemyComponent c = manager_.Get<EnemyComponent>(e);
    EXPECT_EQ(c.MaxHp, 30);
    EXPECT_FLOAT_EQ(c.attackArea, 0.3f);
    EXPECT_EQ(c.insPos, eng::Vec3(1, 2, 3));
    EXPECT_TRUE(c.shieldEntity.IsNull());  // empty path
    ASSERT_TRUE(manager_.Exists(c.poisonEntity));
    EXPECT_TRUE(manager_.Has<eng::Prototype>(c.poisonEntity));
    EXPECT_EQ(manager_.Get<PoisonTag>(c.poisonEntity).dmg, 4);
}

TEST_F(AuthoringTest, AWeaponThatNamesItselfGetsItsOwnEntity) {
    eng::Templates::Register("Weapons/Shot", [](eng::SceneObject& root) {
        auto* w = root.AddComp<WeaponComponentAuthoring>();
        w->value.range = 0.5f;
        // The path names the template being converted. It has to resolve to the entity already in
        // the making, since converting it anew would meet the same path again without end.
        w->self = "Weapons/Shot";
    });
    const eng::Entity e = conversion_.ConvertTemplate("Weapons/Shot");
    EXPECT_EQ(manager_.Get<WeaponComponent>(e).self, e);
    EXPECT_FLOAT_EQ(manager_.Get<WeaponComponent>(e).range, 0.5f);
}

TEST_F(AuthoringTest, ManagedConvertersGiveEachTemplateItsOwnCopy) {
    eng::Templates::Register("Fx/Flash", [](eng::SceneObject& root) {
        auto* link = root.AddComp<EntitySceneObjectComponentAuthoring>();
        link->value.desSelf = true;
        link->value.destroyTime = 2;
    });
    const eng::Entity a = conversion_.ConvertTemplate("Fx/Flash");
    // A second Conversion on the same manager converts the template again, giving an entity of its
    // own.
    const eng::Entity b = eng::Conversion(manager_).ConvertTemplate("Fx/Flash");
    const auto ca = manager_.GetManaged<EntitySceneObjectComponent>(a);
    const auto cb = manager_.GetManaged<EntitySceneObjectComponent>(b);
    ASSERT_TRUE(ca && cb);
    // Compares the pointers, not the contents: a shared object would let a change through one
    // entity show up in the other.
    EXPECT_NE(ca, cb);
    EXPECT_TRUE(ca->desSelf);
    EXPECT_FLOAT_EQ(ca->destroyTime, 2);
    EXPECT_TRUE(ca->sceneObject == nullptr);
}

}  // namespace
