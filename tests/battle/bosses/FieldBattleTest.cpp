// Elites and field objects in the battle scene: elites made by the spawner,
// held on their scene object by the binding system and cleared by the battle
// world like killed ones, each leaving its chest; the HUD's arrow toward a
// chest off the screen.
#include "../flow/BattleSceneFixture.h"

#include "battle/bosses/Elite1.h"
#include "battle/bosses/TargetIconController.h"
#include "battle/bosses/TreasureLogic.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/UIManager.h"
#include "battle/world/EliteTag.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/Spawner.h"
#include "engine/ui/RectNode.h"

namespace {

using battletest::BattleSceneTest;

std::vector<eng::Entity> EliteEntities() {
    std::vector<eng::Entity> out;
    eng::EntityManager& m = eng::World::Default().Manager();
    for (eng::Entity e : m.AllEntities())
        if (const EnemyComponent* ec = m.Find<EnemyComponent>(e); ec && ec->isElite && m.Has<EliteTag>(e))
            out.push_back(e);
    return out;
}

TEST_F(BattleSceneTest, ClearedElitesDieLikeKilledOnesAndEachLeavesAChest) {
    StartBattle();
    Spawner* spawner = Spawner::Instance.Get();
    ASSERT_NE(spawner, nullptr);
    HeroManager::Instance->InvincibleSwitch = true;
    const auto chestsBefore = eng::SceneObject::FindAll<TreasureLogic>(true).size();
    spawner->SpawnElite("E101", {4, 4, 0}, 60, 100, 5, "0|0.6|0.5|1", 1);
    spawner->SpawnElite("E104", {-4, 4, 0}, 60, 100, 5, "0|0.6|0.5|1", 1);
    const std::vector<eng::Entity> elites = EliteEntities();
    ASSERT_EQ(elites.size(), 2u);
    eng::Loop::RunFrames(30);

    // The hit body stands where the scene object is; the charger is invulnerable while it charges.
    eng::EntityManager& m = eng::World::Default().Manager();
    for (eng::Entity e : elites) {
        const eng::SceneObject* go = m.GetManaged<EliteTag>(e)->eliteTrans.Get();
        ASSERT_NE(go, nullptr);
        const eng::Vec3 at = go->GetTransform().Position();
        EXPECT_NEAR(m.Get<eng::Translation>(e).value.x, at.x, 0.05f);
        EXPECT_NEAR(m.Get<eng::Translation>(e).value.y, at.y, 0.05f);
        EXPECT_EQ(m.Get<EnemyComponent>(e).isInvi, go->GetComp<Elite1>() != nullptr);
    }

    spawner->ClearAllEnemies();
    eng::Loop::RunFrames(2);
    for (eng::Entity e : elites) EXPECT_FALSE(m.Exists(e));
    for (const EliteBase* elite : eng::SceneObject::FindAll<EliteBase>(true)) EXPECT_TRUE(elite->isDead);
    eng::Loop::RunFrames(60);
    EXPECT_EQ(eng::SceneObject::FindAll<TreasureLogic>(true).size(), chestsBefore + 2);
    EXPECT_TRUE(eng::SceneObject::FindAll<EliteBase>(true).empty());
}

TEST_F(BattleSceneTest, TheChestArrowPointsUpAtAChestAboveTheScreen) {
    StartBattle();
    UIManager* ui = UIManager::Instance.Get();
    ASSERT_TRUE(ui && ui->TargetTreasureRect && ui->TargetMagnetRect);
    Spawner::Instance->SpawnTreasure({0, 30, 0}, 1);
    eng::Loop::RunFrames(75);
    const eng::Vec2 arrow = ui->TargetTreasureRect->AnchoredPosition();
    EXPECT_NE(arrow.y, TargetIconController::kParkedAt);
    EXPECT_GT(arrow.y, 0);
    EXPECT_LT(arrow.y, 1280 / 2);
    EXPECT_NEAR(arrow.x, 0, 80);
}

}  // namespace
