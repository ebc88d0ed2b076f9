// The small lobby the top bar lives in: "Canvas" at the 1080x1920 reference
// on a screen of that size, "EventSystem", the hub with its overlay (spinner
// first), the bar built under "Canvas/TopInfos" and the energy dialog under
// "Canvas/BuyTipPanel". The tables are loaded; config value "2" can be set
// per test and comes back afterwards. The server's clock, as the client reads
// it, runs with the frames: `now` at set-up plus the frame time since.
#pragma once

#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/tables/TabManager.h"
#include "core/tables/Template/static_config_value.h"
#include "engine/host/Attribution.h"
#include "engine/res/App.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shop/BuyTipPanel.h"
#include "server/http/AccountManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace topbartest {

// Gives each test a freshly built lobby and a controlled clock, then puts the shared state it
// touched back. SetUp loads the tables, keeps a copy of the config table, starts the clock at kNow
// and calls BuildLobby last, once the player values are in place. Tests then write static player
// data, a config row or a server reply, step frames with RunSeconds and read the labels through
// Text and Shown. Config table, account manager, clock and player values are static, so they
// outlive a test unless TearDown or the next SetUp resets them.
class TopbarTest : public ::testing::Test {
protected:
    // In milliseconds, the unit of the energyTimer fields written below.
    static constexpr int64_t kNow = 1798000000000;

    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Tweens::Clear();
        eng::Time::SetScale(1);
        eng::App::SetScreenSize(1080, 1920);
        eng::Attribution::Reset();
        eng::Attribution::SetRecording(true);
        eng::Attribution::Init("key", "");
        eng::Attribution::Start();
        ASSERT_TRUE(TabManager::ThreadLoad([] {}));
        // Taken after the load and before a test can call SetPeriodRow, so it holds the rows as
        // loaded.
        config_ = Template::static_config_value::Tables;
        AccountManager::ResetInstance();
        const double since = eng::Time::RealSinceStart();
        // Seconds since set-up become milliseconds: 1.5 s of frames gives kNow + 1500. The start
        // time is captured by value, so the clock doesn't depend on the fixture object.
        AccountManager::Clock = [since] { return kNow + int64_t((eng::Time::RealSinceStart() - since) * 1000); };
        PlayerData::Coin = PlayerData::Gem = 0;
        // Equal to the cap without the premium card, so a test that wants a count-down has to
        // lower it first.
        PlayerData::Energy = 30;
        PlayerData::MonthCardPro = 0;
        GameData::PlayerData = std::make_shared<PlayerData>();
        PlayerData::PropsData = std::make_shared<PropsData>();
        BuildLobby();
    }
    // Input and tweens are stopped before the scene they act on is cleared. The premium card goes
    // back to 0 because it would raise the energy cap from 30 to 50 for whatever runs next.
    void TearDown() override {
        eng::InputHub::CancelAll();
        eng::Tweens::Clear();
        eng::Scenes::ResetAll();
        AccountManager::Clock = nullptr;
        AccountManager::ResetInstance();
        Template::static_config_value::Tables = config_;
        PlayerData::MonthCardPro = 0;
        eng::Attribution::Reset();
    }

    // Can be called again within a test, but only after Scenes::ResetAll, or a second Canvas would
    // stand beside the first. It points the members below at the new objects.
    void BuildLobby() {
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComp<eng::Canvas>()->SetReferenceResolution({1080, 1920});
        eventSystem = eng::SceneObject::Create("EventSystem");
        eventSystem->AddComp<eng::InputHub>();
        lobby = eng::SceneObject::Create("Lobby")->AddComp<LobbyUIController>();
        lobby->EventSystem = eventSystem;
        lobby->canvas = canvas;
        top = TopInfo::Build(eng::RectNode::Create("TopInfos", canvas)->Owner());
        lobby->TopInfos = top;
        dialog = BuyTipPanel::Build(eng::RectNode::Create("BuyTipPanel", canvas)->Owner());
        lobby->BuyTipPanel = &dialog->Owner();
        eng::RectNode* overlay = eng::RectNode::Create("LoadingPanel", canvas);
        overlay->Stretch();
        overlay->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0.3f});
        eng::RectNode::Create("Spinner", overlay);
        lobby->LoadingPanel = overlay->Owner().AddComp<LoadingPanel>();
        // Starts hidden, so the lobby takes taps until a request shows it.
        overlay->Owner().SetActive(false);
    }

    // Config value "2" holding `value`, or no such row.
    static void SetPeriodRow(const std::optional<std::string>& value) {
        // Built from the saved copy, not the current table, so calls don't add up: after a call
        // with no value, a call with "2" brings the row back.
        KeyedTable<std::string, Template::static_config_value> table;
        for (const auto& key : config_.Keys()) {
            Template::static_config_value row = *config_.Find(key);
            if (key == "2") {
                if (!value) continue;
                row.Value = *value;
            }
            table.Add(key, row);
        }
        table.MarkLoaded();
        Template::static_config_value::Tables = table;
    }

    // The login reply's period start, `secondsAgo` before now.
    static void LoginPeriodStart(int secondsAgo) {
        auto login = std::make_shared<LoginData>();
        login->body = std::make_shared<LoginBody>();
        login->body->wallet = std::make_shared<Wallet>();
        // Counted from kNow, not from the running clock, so frames already run add to the elapsed
        // time. With 90 the start is kNow - 90000, which leaves 00:30 of a two-minute period.
        login->body->wallet->energyTimer = kNow - int64_t(secondsAgo) * 1000;
        // Stored on the current instance, so it has to be set again after ResetInstance.
        AccountManager::Instance()->LoginData = login;
    }
    // An energy reply's period start, `secondsAgo` before now.
    static void EnergyReplyPeriodStart(int secondsAgo) {
        auto reply = std::make_shared<RecoverEnergyData>();
        reply->body = std::make_shared<recoverEnergyBody>();
        reply->body->energyTimer = kNow - int64_t(secondsAgo) * 1000;
        // Copies the player's energy at the time of the call, so set PlayerData::Energy first.
        reply->body->energy = PlayerData::Energy;
        AccountManager::Instance()->RecoverEnergyData = reply;
    }

    // Assumes 60 frames a second and rounds to the nearest frame: 0.35 s gives 21 frames.
    static void RunSeconds(double seconds) { eng::Loop::RunFrames(int(seconds * 60 + 0.5)); }
    // A missing label gives a text that fails the comparison instead of a crash.
    static std::string Text(const eng::Ref<eng::Label>& label) { return label ? label->Text() : "<none>"; }
    // A hidden parent also counts as not shown, and so does a missing label.
    static bool Shown(const eng::Ref<eng::Label>& label) { return label && label->Owner().ActiveInHierarchy(); }
    static int EventCount(const std::string& name) {
        int n = 0;
        for (const auto& e : eng::Attribution::Recorded()) n += e.name == name;
        return n;
    }

    eng::SceneObject* eventSystem = nullptr;
    LobbyUIController* lobby = nullptr;
    TopInfo* top = nullptr;
    BuyTipPanel* dialog = nullptr;

private:
    // Static because the static SetPeriodRow reads it; each SetUp fills it anew.
    static inline KeyedTable<std::string, Template::static_config_value> config_;
};

}  // namespace topbartest
