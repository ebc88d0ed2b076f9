#include <gtest/gtest.h>

#include "battle/world/EnemyComponentAuthoring.h"
#include "battle/world/EnemyTagAuthoring.h"
#include "battle/world/EntitySceneObjectComponentAuthoring.h"
#include "battle/world/PoisonTagAuthoring.h"
#include "battle/world/WeaponComponentAuthoring.h"
#include "engine/ecs/EntityManager.h"

namespace {

TEST(AuthoringTest, ValueConvertersCopyFieldsAndConvertReferencedTemplates) {
    eng::EntityManager manager;
    eng::Conversion conversion(manager);

    PoisonTagAuthoring poisonTag;
    poisonTag.value.dmg = 4;
    eng::TemplateDescription poison{"Poison", {}, 0, {1, 1, 1}, {&poisonTag}};

    EnemyComponentAuthoring enemyData;
    enemyData.value.MaxHp = 30;
    enemyData.value.attackArea = 0.3f;
    enemyData.value.insPos = {1, 2, 3};
    enemyData.value.shieldEntity = {99, 9};  // an editor value in an entity field is never kept
    enemyData.poisonEntity = &poison;
    EnemyTagAuthoring enemyTag;
    eng::TemplateDescription enemy{"Enemy", {}, 0, {1, 1, 1}, {&enemyData, &enemyTag}};

    const eng::Entity e = conversion.Convert(enemy);
    ASSERT_TRUE(manager.Has<EnemyComponent>(e));
    EXPECT_TRUE(manager.Has<EnemyTag>(e));
    const EnemyComponent c = manager.Get<EnemyComponent>(e);
    EXPECT_EQ(c.MaxHp, 30);
    EXPECT_FLOAT_EQ(c.attackArea, 0.3f);
    EXPECT_EQ(c.insPos, eng::Vec3(1, 2, 3));
    EXPECT_TRUE(c.shieldEntity.IsNull());  // empty reference
    ASSERT_TRUE(manager.Exists(c.poisonEntity));
    EXPECT_TRUE(manager.Has<eng::Prototype>(c.poisonEntity));
    EXPECT_EQ(manager.Get<PoisonTag>(c.poisonEntity).dmg, 4);
}

TEST(AuthoringTest, AWeaponThatNamesItselfGetsItsOwnEntity) {
    eng::EntityManager manager;
    eng::Conversion conversion(manager);
    WeaponComponentAuthoring weapon;
    weapon.value.range = 0.5f;
    eng::TemplateDescription shot{"Shot", {}, 0, {1, 1, 1}, {&weapon}};
    weapon.self = &shot;
    const eng::Entity e = conversion.Convert(shot);
    EXPECT_EQ(manager.Get<WeaponComponent>(e).self, e);
    EXPECT_FLOAT_EQ(manager.Get<WeaponComponent>(e).range, 0.5f);
}

TEST(AuthoringTest, ManagedConvertersGiveEachTemplateItsOwnCopy) {
    eng::EntityManager manager;
    eng::Conversion conversion(manager);
    EntitySceneObjectComponentAuthoring link;
    link.value.desSelf = true;
    link.value.destroyTime = 2;
    eng::TemplateDescription fx{"Fx", {}, 0, {1, 1, 1}, {&link}};
    const eng::Entity a = conversion.Convert(fx);
    const eng::Entity b = conversion.Convert(fx);
    const auto ca = manager.GetManaged<EntitySceneObjectComponent>(a);
    const auto cb = manager.GetManaged<EntitySceneObjectComponent>(b);
    ASSERT_TRUE(ca && cb);
    EXPECT_NE(ca, cb);
    EXPECT_TRUE(ca->desSelf);
    EXPECT_FLOAT_EQ(ca->destroyTime, 2);
    EXPECT_TRUE(ca->sceneObject == nullptr);
}

}  // namespace
