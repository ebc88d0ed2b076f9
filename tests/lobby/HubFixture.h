// The lobby scene built headless over the loaded tables, with a player and a
// login reply whose unlock list each test picks; analytics are recorded.
#pragma once

#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/records/LoginRecords.h"
#include "core/tables/TabManager.h"
#include "engine/host/Attribution.h"
#include "engine/res/App.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputHub.h"
#include "lobby/shell/LobbyCanvas.h"
#include "lobby/shell/LobbyUIController.h"
#include "server/http/AccountManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hubtest {

class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::App::SetScreenSize(720, 1280);
        eng::App::SetScreenSleep(true);
        eng::Attribution::Reset();
        eng::Attribution::SetRecording(true);
        eng::Attribution::Init("key", "");
        eng::Attribution::Start();
        ASSERT_TRUE(TabManager::ThreadLoad([] {}));
        AccountManager::ResetInstance();
        GameData::PlayerData = std::make_shared<PlayerData>();
        PlayerData::NowUseRoleItem = nullptr;
        LobbyCanvas::Register();
    }
    void TearDown() override {
        eng::InputHub::CancelAll();
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::Attribution::Reset();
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
        auto record = std::make_shared<BackpackItemData>(id, nameId, level, 1, slot == 1 ? 1 : 2, slot, quality,
                                                         status);
        GameData::PlayerData->backpackItemDatas.push_back(record);
        return record;
    }
    static LobbyUIController* Load() {
        eng::Scenes::LoadNow("Lobby");
        return LobbyUIController::Instance();
    }
    static void RunSeconds(double seconds) { eng::Loop::RunFrames(int(seconds * 60 + 0.5)); }
    static int EventCount(const std::string& name) {
        int n = 0;
        for (const auto& e : eng::Attribution::Recorded()) n += e.name == name;
        return n;
    }
};

}  // namespace hubtest
