// The lobby scene with the home view, over a fresh preference file, with a
// login reply whose user fields and unlock ids each test picks, and the
// player's level values restored afterwards.
#pragma once

#include "HubFixture.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/Loop.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/LobbyView.h"
#include "server/http/ServerTipPanel.h"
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
    // The lobby loaded, its first frame run (the view's start step) at the
    // test's level, and its entry (0.1 s in, the overlay up till then). The
    // entry would announce the patrol to a player of level 1 and ask a server
    // these tests do not have (the failed request stops the clock); it runs
    // at level 4, which announces nothing, well before the level bar's fill
    // ends, and the test plays on at its own level.
    static LobbyView* Home() {
        LobbyUIController* hub = Load();
        if (!hub) return nullptr;
        eng::Loop::RunFrames(1);
        const int level = PlayerData::PlayerLevel;
        PlayerData::PlayerLevel = 4;
        RunSeconds(0.2);
        PlayerData::PlayerLevel = level;
        return hub->LobbyView.Get();
    }
    // Taps a full-screen mask where nothing above it takes the finger: the
    // level map covers the screen's middle band, a player taps beside it.
    static bool TapMask(const std::string& path) {
        eng::SceneObject* mask = eng::UiDriver::Find(path);
        const auto* image = mask ? mask->GetComp<eng::Image>() : nullptr;
        if (!image) return false;
        const eng::UiRect box = mask->GetComp<eng::RectNode>()->WorldBox();
        for (float y = box.y + 20; y < box.y + box.height; y += 40)
            for (float x = box.x + 20; x < box.x + box.width; x += 40)
                if (eng::UiDriver::HitAt({x, y}) == image) return eng::UiDriver::TapAt({x, y});
        return false;
    }
    // Runs `seconds` of frames, answering each server tip with its exit as a
    // player would: these tests have no server, and the tip stops the clock.
    static void RunPastServerTips(double seconds) {
        for (int frame = 0; frame < int(seconds * 60 + 0.5); ++frame) {
            eng::Loop::RunFrames(1);
            for (ServerTipPanel* tip : eng::SceneObject::FindAll<ServerTipPanel>())
                if (tip->Owner().ActiveInHierarchy() && tip->btn_Exit) tip->btn_Exit->Press();
        }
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
