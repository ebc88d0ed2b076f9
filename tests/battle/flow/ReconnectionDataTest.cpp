// The resume snapshot: the owned-card text and the one check that keeps a bad
// snapshot away from every reader.
#include "BattleSceneFixture.h"

#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "engine/scene/SceneObject.h"

namespace {

using battletest::BattleSceneTest;

TEST(ReconnectionCards, ReadsTheWritersFormat) {
    const auto cards = ReconnectionData::ParseCards("J018-2-40:W003-2-150:F011-3-7:");
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->weapons.size(), 2u);
    EXPECT_EQ(cards->weapons[0]->WeaponID, "J018");
    EXPECT_EQ(cards->weapons[1]->WeaponID, "W003");
    EXPECT_EQ(cards->weapons[1]->Lv, 2);
    EXPECT_EQ(cards->weapons[1]->TotalDmg, 150);
    ASSERT_EQ(cards->buffs.size(), 1u);
    EXPECT_EQ(cards->buffs[0]->WeaponID, "F011");
    EXPECT_EQ(cards->buffs[0]->Lv, 3);
    EXPECT_EQ(cards->buffs[0]->TotalDmg, 0);  // a passive card deals nothing
    EXPECT_TRUE(ReconnectionData::ParseCards("")->weapons.empty());
}

TEST(ReconnectionCards, RefusesAMalformedTextWhole) {
    for (const char* text : {
             "W003-2:",                                             // a field missing
             "W003-x-150:",                                         // a level that is no number
             "W003-2-15a:",                                         // a total that is no number
             "W019-1-0:",                                           // no such card
             "J020-1-0:",                                           // no such hero weapon
             "F007x-1-0:",                                          // not a card id
             "X001-1-0:",                                           // an unknown kind
             "W003-7-0:",                                           // above a weapon's top level
             "F001-6-0:",                                           // above a passive card's top level
             "W003-0-0:",                                           // below level 1
             "W003-1--5:",                                          // a negative total
             "W003-1-0:W003-2-0:",                                  // one card twice
             "J018-1-0:W001-1-0:W002-1-0:W003-1-0:W004-1-0:W006-1-0:W007-1-0:",  // seven weapons
             "F001-1-0:F002-1-0:F003-1-0:F004-1-0:F005-1-0:F006-1-0:F008-1-0:",  // seven passive cards
         })
        EXPECT_FALSE(ReconnectionData::ParseCards(text)) << text;
}

TEST_F(BattleSceneTest, AMalformedSnapshotIsDroppedAtItsFirstRead) {
    StoreSnapshot("W003-2-150:F011-x-0:");
    EXPECT_FALSE(ReconnectionData::ChooseReconnect());
    EXPECT_EQ(ReconnectionData::GetValue(ReconnectEnum::ReConnect), 0);
    EXPECT_EQ(ReconnectionData::GetValue(ReconnectEnum::ReConnectTimes), 0);
    EXPECT_FALSE(ReconnectionData::ChooseReconnect());
}

TEST_F(BattleSceneTest, ASnapshotWithAnImpossibleLevelOrCounterIsDropped) {
    StoreSnapshot("W003-2-150:");
    ReconnectionData::SetValue(ReconnectEnum::ReLevel, 0);
    ReconnectionData::BeginBattle();
    EXPECT_FALSE(ReconnectionData::ChooseReconnect());

    StoreSnapshot("W003-2-150:");
    ReconnectionData::SetValue(ReconnectEnum::ReCurWave, -1);
    ReconnectionData::BeginBattle();
    EXPECT_FALSE(ReconnectionData::ChooseReconnect());
}

TEST_F(BattleSceneTest, OnlyAMainLevelResumes) {
    StoreSnapshot("W003-2-150:");
    ReconnectionData::BeginBattle();
    EXPECT_TRUE(ReconnectionData::ChooseReconnect());
    GlabolData::CurMapKind = 2;
    EXPECT_FALSE(ReconnectionData::ChooseReconnect());
}

TEST_F(BattleSceneTest, TheCardTextListsWeaponsThenPassiveCards) {
    auto* manager = eng::SceneObject::Create("HeroManager")->AddComp<HeroManager>();
    EXPECT_EQ(manager->GetOwnerWeaponData(), "");
    manager->HeroWeapons.push_back(std::make_shared<LvupItem>("W003", 2, 1500));
    manager->HeroBuffs.push_back(std::make_shared<LvupItem>("F001", 1, 0));
    EXPECT_EQ(manager->GetOwnerWeaponData(), "W003-2-1500:F001-1-0:");
}

}  // namespace

namespace {

using battletest::BattleSceneTest;

TEST_F(BattleSceneTest, ASavedBattleResumesWithItsCardsAndCounts) {
    StartBattle();
    HeroManager& m = *HeroManager::Instance;
    m.HeroWeapons.push_back(std::make_shared<LvupItem>("W003", 2, 150));
    m.HeroBuffs.push_back(std::make_shared<LvupItem>("F011", 3, 0));
    LevelManager::Instance->curIndex = 0;
    LevelManager::Instance->reconnect();  // the first wave: nothing is saved
    EXPECT_EQ(ReconnectionData::GetValue(ReconnectEnum::ReConnect), 0);
    LevelManager::Instance->curIndex = 2;
    GameManager::Instance->enemyDeadNum = 7;
    LevelManager::Instance->reconnect();
    EXPECT_EQ(ReconnectionData::GetValue(ReconnectEnum::ReConnect), 1);
    EXPECT_EQ(ReconnectionData::GetValue(ReconnectEnum::ReConnectTimes), 1);
    EXPECT_EQ(ReconnectionData::GetValueString(ReconnectEnum::ReRWeapons), "J018-1-0:W003-2-150:F011-3-0:");

    GameManager::Instance->EndGame();
    eng::Scenes::LoadNow("Lobby");
    StartBattle();
    HeroManager& resumed = *HeroManager::Instance;
    ASSERT_EQ(resumed.HeroWeapons.size(), 2u);
    EXPECT_EQ(resumed.HeroWeapons[1]->WeaponID, "W003");
    EXPECT_EQ(resumed.HeroWeapons[1]->TotalDmg, 150);
    EXPECT_EQ(GlabolData::MagnetLv, 3);
    EXPECT_EQ(GameManager::Instance->enemyDeadNum, 7);
    EXPECT_EQ(LevelManager::Instance->curIndex, 2);
    EXPECT_EQ(LevelManager::Instance->ReConnectTimes, 1);
}

TEST_F(BattleSceneTest, NothingIsSavedOnceTheBattleIsOver) {
    StartBattle();
    LevelManager::Instance->curIndex = 2;
    GameManager::GameStateProxy = GameState::Over;
    GameManager::Instance->AutoSave(0);
    EXPECT_EQ(ReconnectionData::GetValue(ReconnectEnum::ReConnect), 0);
}

}  // namespace
