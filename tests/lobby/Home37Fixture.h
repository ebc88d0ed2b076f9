// The lobby scene with the home view, over a fresh preference file, with a
// login reply whose user fields and unlock ids each test picks, and the
// player's level values restored afterwards.
#pragma once

#include "HubFixture.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/Loop.h"
#include "engine/tween/Tweens.h"
#include "lobby/shell/LobbyView.h"
#include "tests/fixtures/FreshDir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace hometest {

class HomeTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        eng::Tweens::Clear();
        dir_ = testdirs::Fresh("qm_home_", ++serial_);
        ASSERT_TRUE(eng::Prefs::Open(dir_ / "prefs.db"));
        PlayerData::IsFirstOpenFirstPurchase() = 0;
        PlayerData::LockLevelCount = 1;
        PlayerData::PlayerLevel = 1;
        PlayerData::curExp = 0;
        PlayerData::totalExp = 160;
        PlayerData::NowUseRoleCharId.clear();
        for (auto& [key, value] : PlayerData::NoviceGuide) value = 0;
        Unlocks({});
    }
    void TearDown() override {
        eng::Tweens::Clear();
        HubTest::TearDown();
        PlayerData::IsFirstOpenFirstPurchase() = 0;
        PlayerData::LockLevelCount = 1;
        PlayerData::PlayerLevel = 0;
        PlayerData::curExp = PlayerData::totalExp = 0;
        for (auto& [key, value] : PlayerData::NoviceGuide) value = 0;
        eng::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The login reply's user (made when absent).
    static User& LoginUser() {
        auto& body = *AccountManager::Instance()->LoginData->body;
        if (!body.user) body.user = std::make_shared<User>();
        return *body.user;
    }
    // The lobby loaded and its first frame run (the view's start step).
    static LobbyView* Home() {
        LobbyUIController* hub = Load();
        if (!hub) return nullptr;
        eng::Loop::RunFrames(1);
        return hub->LobbyView.Get();
    }
    // Shows the home view again, as a return from another tab does.
    static void ShowAgain() {
        LobbyUIController::Instance()->OpenView(ViewType::Shop);
        LobbyUIController::Instance()->OpenView(ViewType::Battle);
    }

private:
    std::filesystem::path dir_;
    static inline int serial_ = 0;
};

}  // namespace hometest
