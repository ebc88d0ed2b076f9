// The level-up panel in a new player's first battle, reached the way a player
// reaches it: the whole start against the local server in process, whose new
// player wears W001, W002, W006, W010 and their evolution cards. The first two
// draws are scripted, a tap applies the card and the battle's time comes back.
#include "tests/server/startup/StartupChainFixture.h"

#include "battle/flow/CardItem.h"
#include "battle/flow/GameScene.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LvupController.h"
#include "battle/flow/UIManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/WeaponComponent.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiDriver.h"

#include <set>

namespace {

class LvupPanelTest : public startuptest::StartupChain {
protected:
    void SetUp() override {
        StartupChain::SetUp();
        GameScene::Register();  // the real battle in place of the start-up's placeholder
        PlayerData::NowUseTreasure.clear();
    }
    void TearDown() override {
        eng::Scenes::ResetAll();
        eng::Tweens::Clear();
        eng::World::DisposeDefault();
        eng::Time::SetScale(1);
        PlayerData::NowUseTreasure.clear();
        StartupChain::TearDown();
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
    eng::Scenes::LoadNow("Start");
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Game"); })) << "stuck in " << ActiveScene();
    std::set<std::string> worn;
    for (const Treasure& t : PlayerData::NowUseTreasure) worn.insert(t.CharId);
    EXPECT_EQ(worn, (std::set<std::string>{"W001", "W002", "W006", "W010", "F001", "F002", "F005", "F010"}));
    ASSERT_TRUE(RunUntilReal([] {
        return LvupController::Instance && UIManager::Instance && HeroManager::Instance &&
               HeroManager::Instance->HeroBaseProxy;
    }));
    eng::Loop::RunFrames(2);
    // The first battle opens on the control tip; the second tap on its mask closes it.
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/GameGuidePanel/Mask"));
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/GameGuidePanel/Mask"));
    // The first-battle script needs a player who has started no battle yet.
    EXPECT_EQ(GameData::level_int, 0);

    LevelUp();
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/lvupGO"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"W001", "W002", "J018"}));
    eng::Loop::RunFrames(60);  // the opening plays on real time
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/lvupGO/Root/Reward/Card0"));
    EXPECT_EQ(Balls(), 2);
    eng::Loop::RunFrames(60);
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/lvupGO"));
    EXPECT_EQ(eng::Time::Scale(), 1.0f);

    LevelUp();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"W006", "W002", "W010"}));
    eng::Loop::RunFrames(60);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/lvupGO/Root/Reward/Card1"));
    eng::Loop::RunFrames(60);
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    EXPECT_EQ(CardItem::OwnedWeaponLv("W002"), 1);
}

}  // namespace
