// The level-up panel in the battle scene: a new player's first battle wears
// W001, W002, W006, W010 and their evolution cards; its first two draws are
// scripted, a tap applies the card and the battle's time comes back.
#include "BattleSceneFixture.h"

#include "battle/flow/CardItem.h"
#include "battle/flow/CardPoolData.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LvupController.h"
#include "battle/flow/UIManager.h"
#include "battle/world/Spawner.h"
#include "battle/world/WeaponComponent.h"
#include "core/player/GameData.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ui/UiDriver.h"

namespace {

using battletest::BattleSceneTest;

class LvupPanelTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        GameData::level_int = 0;
        PlayerData::NowUseTreasure.clear();
        int n = 0;
        for (const char* id : {"W001", "W002", "W006", "W010", "F001", "F002", "F005", "F010"})
            PlayerData::NowUseTreasure.emplace_back(++n, 1, id[0] == 'W' ? 1 : 2, id);
    }
    void TearDown() override {
        PlayerData::NowUseTreasure.clear();
        BattleSceneTest::TearDown();
    }
    static void LevelUp() {
        HeroBase* hero = HeroManager::Instance->HeroBaseProxy.Get();
        ASSERT_NE(hero, nullptr);
        UIManager::Instance->AddExp(0, 10, hero->CurLv() + 1, 0, true);
        eng::Loop::RunFrames(2);
    }
    static std::vector<std::string> Shown() { return LvupController::Instance->ShownCards(); }
    static int Balls() {
        int n = 0;
        eng::EntityManager& m = eng::World::Default().Manager();
        for (eng::Entity e : m.AllEntities())
            if (const WeaponComponent* w = m.Find<WeaponComponent>(e); w && w->weaponId == 1 && !m.Has<eng::Prototype>(e))
                ++n;
        return n;
    }
};

TEST_F(LvupPanelTest, FirstBattleDrawsAreScriptedAndATapAppliesTheCard) {
    StartBattle();
    ASSERT_TRUE(LvupController::Instance);
    LevelUp();
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/LvupPanel"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"W001", "W002", "J018"}));
    eng::Loop::RunFrames(60);  // the opening plays on real time
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/LvupPanel/Root/Reward/Card0"));
    EXPECT_EQ(Balls(), 2);
    eng::Loop::RunFrames(60);
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/LvupPanel"));
    EXPECT_EQ(eng::Time::Scale(), 1.0f);

    LevelUp();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"W006", "W002", "W010"}));
    eng::Loop::RunFrames(60);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/LvupPanel/Root/Reward/Card1"));
    eng::Loop::RunFrames(60);
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    EXPECT_EQ(CardItem::OwnedWeaponLv("W002"), 1);
}

}  // namespace
