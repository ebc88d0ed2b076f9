// The lobby scene built headless over the loaded tables (the build's scenes
// registered as the start-up fixture has them), with a player and a login
// reply whose unlock list each test picks; analytics are recorded.
#pragma once

#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/records/LoginRecords.h"
#include "core/tables/TabManager.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "lobby/shell/LobbyUIController.h"
#include "server/http/AccountManager.h"
#include "tests/server/startup/StartupFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace hubtest {

// Each test starts from what a fresh run has: earlier tests leave game time
// stopped (an open level-up pop-up), tweens (they outlive scene loads),
// preferences and the player's statics behind, and the lobby's entry acts on
// those (a level-1 player gets the patrol tip).
inline void FreshRunState() {
    eng::Time::SetScale(1);
    eng::Tweens::Clear();
    eng::Prefs::DeleteAll();
    PlayerData::Coin = PlayerData::Gem = PlayerData::Energy = 0;
    PlayerData::PlayerLevel = PlayerData::curExp = PlayerData::totalExp = 0;
    PlayerData::MonthCardLitter = PlayerData::MonthCardPro = 0;
    PlayerData::AllLevelMap.clear();
    PlayerData::NowSelectLevel = PlayerData::LockLevelCount = 1;
    PlayerData::NowUseRoleCharId.clear();
    PlayerData::TryRoleItem = nullptr;
    PlayerData::IsUnlockNewMap = PlayerData::IsDoubleGet = PlayerData::IsElite = false;
    PlayerData::IsFristOpenPatrol = PlayerData::IsFirstOpenNoviceTask = true;
    for (auto& [key, done] : PlayerData::NoviceGuide) done = 0;
}

// A level-1 player's first lobby visit announces the patrol; tests about
// something else put the tip away before its flight.
inline void PutAwayUnlockTip(LobbyUIController& hub) {
    if (hub.UnLockTipPanel && hub.UnLockTipPanel->ActiveSelf()) hub.UnLockTipPanel->SetActive(false);
}

class HubTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        FreshRunState();
        eng::App::SetScreenSleep(true);
        ASSERT_TRUE(TabManager::ThreadLoad([] {}));
        AccountManager::ResetInstance();
        GameData::PlayerData = std::make_shared<PlayerData>();
        PlayerData::NowUseRoleItem = nullptr;
    }
    void TearDown() override {
        // A request a screen sent (the codex asks each time it shows) answers
        // here, not in the next test.
        eng::HttpClient::Drain(1000);
        StartupTest::TearDown();
        AccountManager::ResetInstance();
        GameData::PlayerData.reset();
        eng::App::SetScreenSleep(true);
    }

    // The login reply with these unlock ids.
    static void Unlocks(std::vector<int32_t> ids) {
        auto login = std::make_shared<LoginData>();
        login->body = std::make_shared<LoginBody>();
        login->body->gameData = std::make_shared<LoginGameData>();
        login->body->gameData->systemUnlock = std::make_shared<std::vector<int32_t>>(std::move(ids));
        AccountManager::Instance()->LoginData = login;
    }
    // An owned record: slot 1 a hero, else equipment; status 2 worn.
    static std::shared_ptr<BackpackItemData> Own(int id, const std::string& nameId, int slot, int quality = 10,
                                                 int status = 1, int level = 1) {
        auto record =
            std::make_shared<BackpackItemData>(id, nameId, level, 1, slot == 1 ? 1 : 2, slot, quality, status);
        GameData::PlayerData->backpackItemDatas.push_back(record);
        return record;
    }
    static LobbyUIController* Load() {
        eng::Scenes::LoadNow("Lobby");
        return LobbyUIController::Instance();
    }
};

}  // namespace hubtest
