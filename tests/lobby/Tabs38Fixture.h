// The tab bar and the tutorials, two ways: headless on the lobby scene
// (TabsHub: no server, no tutorial manager unless a test makes one) and
// against the in-process local server from the start-up on (LobbyChain: a
// new player past the movement tutorial starts again into the lobby, the
// tutorial manager made by the first scene). Tabs are tapped where a player
// would tap them.
#pragma once

#include "HubFixture.h"
#include "tests/server/startup/StartupChainFixture.h"

#include "core/player/PlayerData.h"
#include "core/tables/Template/static_mission_data.h"
#include "engine/host/Attribution.h"
#include "engine/host/JavaBridge.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shop/ShopView.h"
#include "server/http/AccountManager.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tabstest {

// The tab buttons, in ClickBtnType order.
inline constexpr const char* kTabPaths[DownBtns::kTabs] = {
    "Canvas/DownBtns/Btns/Battle/BtnBattle", "Canvas/DownBtns/Btns/Shop/BtnShop", "Canvas/DownBtns/Btns/Equip/BtnEquip",
    "Canvas/DownBtns/Btns/Base/BtnBase", "Canvas/DownBtns/Btns/Talent/BtnTalent"};

inline const char* TabPath(ClickBtnType type) { return kTabPaths[static_cast<int>(type)]; }

// The values of `key` in the recorded events called `name`, in order.
inline std::vector<std::string> EventValues(const std::string& name, const std::string& key) {
    std::vector<std::string> out;
    for (const auto& e : eng::Attribution::Recorded())
        if (e.name == name)
            if (const std::string* v = e.values.Find(key)) out.push_back(*v);
    return out;
}
inline std::vector<std::string> ButtonClicks() { return EventValues("gt_all_button_click", "button_name"); }
inline std::vector<std::string> GuideIds() { return EventValues("gt_guide", "guide_id"); }

// The first level's entry with its best survival (the level map's own build comes with the map).
inline void FirstLevelRecord(int seconds) {
    if (PlayerData::AllLevelMap.empty()) PlayerData::AllLevelMap.push_back(std::make_shared<ItemData>(1));
    PlayerData::AllLevelMap[0]->Record = seconds;
}

// The mission table with some rows' destination changed; back as it was afterwards.
class MissionRows {
public:
    using Change = std::pair<std::string, int>;  // Goto, TargetType
    explicit MissionRows(const std::map<int, Change>& changes) : saved_(Template::static_mission_data::Tables) {
        KeyedTable<std::int32_t, Template::static_mission_data> table;
        for (const auto& key : saved_.Keys()) {
            Template::static_mission_data row = *saved_.Find(key);
            if (const auto it = changes.find(key); it != changes.end()) {
                row.Goto = it->second.first;
                row.TargetType = it->second.second;
            }
            table.Add(key, row);
        }
        table.MarkLoaded();
        Template::static_mission_data::Tables = table;
    }
    ~MissionRows() { Template::static_mission_data::Tables = saved_; }

private:
    KeyedTable<std::int32_t, Template::static_mission_data> saved_;
};

class TabsHub : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        eng::Prefs::DeleteAll();
        for (const char* key : PlayerData::NoviceGuideKeys) PlayerData::NoviceGuide[key] = 0;
        PlayerData::LockLevelCount = 1;
        PlayerData::PlayerLevel = 1;
        PlayerData::AllLevelMap.clear();
        FirstLevelRecord(0);
        ShopView::GuideDrawType = 0;
        Unlocks({});
    }
    void TearDown() override {
        HubTest::TearDown();
        PlayerData::AllLevelMap.clear();
        eng::Prefs::DeleteAll();
    }
    // The lobby once its entry has run (the overlay stays up its first 0.1 s).
    // The entry would announce the patrol to a player of level 1 (and ask a
    // server these tests do not have); the bar's tests enter at level 4,
    // which announces nothing, and then play at their own level.
    static LobbyUIController* Load() {
        const int level = PlayerData::PlayerLevel;
        PlayerData::PlayerLevel = 4;
        LobbyUIController* hub = HubTest::Load();
        RunSeconds(0.2);
        PlayerData::PlayerLevel = level;
        return hub;
    }
    static DownBtns* Bar() { return LobbyUIController::Instance()->DownBtns.Get(); }
    static eng::Button* Tab(ClickBtnType type) { return Bar()->Btn(type); }
    static bool Current(ClickBtnType type) { return Bar()->nowClickBtnTra == &Tab(type)->Owner(); }
};

class LobbyChain : public startuptest::StartupChain {
protected:
    void SetUp() override {
        StartupChain::SetUp();
        eng::Prefs::DeleteAll();
        PlayerData::AllLevelMap.clear();
        ShopView::GuideDrawType = 0;
    }
    void TearDown() override {
        // A request a screen sent last (the novice sign-in asks each time it
        // opens) is answered while the server is up, not in the next test.
        eng::HttpClient::Drain(2000);
        StartupChain::TearDown();
        PlayerData::AllLevelMap.clear();
        eng::Prefs::DeleteAll();
    }
    // A new player plays the first battle past the movement tutorial and
    // starts the game again: into the lobby, its overlay closed.
    LobbyUIController* IntoTheLobby() {
        eng::Scenes::LoadNow("Start");
        if (!RunUntilReal([] { return SceneIs("Game"); })) return nullptr;
        bool marked = false;
        AccountManager::Instance()->NoviceGuide("guide_control", [&] { marked = true; });
        if (!RunUntilReal([&] { return marked; })) return nullptr;
        return Relaunch();
    }
    // A fresh launch of the game on the same account, into the lobby with its
    // overlay closed; none when it gets stuck. A level-1 player's first visit
    // announces the patrol; the tip is put away before its flight.
    LobbyUIController* Relaunch() {
        eng::Scenes::ResetAll();
        eng::JavaBridge::Reset();
        AccountManager::ResetInstance();
        eng::Scenes::LoadNow("Start");
        if (!RunUntilReal([] { return SceneIs("Lobby"); })) return nullptr;
        LobbyUIController* hub = LobbyUIController::Instance();
        if (!hub || !RunUntilReal([hub] { return !hub->LoadingPanel->Owner().ActiveSelf(); })) return nullptr;
        eng::Loop::RunFrames(1);  // the lobby's first frame, where its buttons get their listeners
        hubtest::PutAwayUnlockTip(*hub);
        return hub;
    }
    static DownBtns* Bar() { return LobbyUIController::Instance()->DownBtns.Get(); }
    static bool Current(ClickBtnType type) { return Bar()->nowClickBtnTra == &Bar()->Btn(type)->Owner(); }
    // Runs until the tab animation has settled on `type`.
    static bool SettlesOn(ClickBtnType type) {
        return RunUntilReal([type] { return Current(type) && Bar()->Btn(type)->Interactable(); }, 3);
    }
};

}  // namespace tabstest
