// The trial-hero offer and the hero codex, two ways: headless on the lobby
// scene with the login and codex replies a test writes (CodexHub), and
// against the in-process local server after a real start-up (TrialChain:
// the real battle scene behind the start button, a relaunch on the same
// database, the server's faults). Controls are tapped by their paths.
#pragma once

#include "HubFixture.h"
#include "Tabs38Fixture.h"

#include "battle/flow/GameScene.h"
#include "core/records/ActivityRecords.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_level_info.h"
#include "engine/host/JavaBridge.h"
#include "engine/net/HttpClient.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "lobby/gear/CharAdsFreePanel.h"
#include "lobby/gear/RoleMapItem.h"
#include "lobby/gear/RoleMapView.h"
#include "lobby/shell/LobbyUIController.h"
#include "server/http/AccountManager.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace trialtest {

inline constexpr const char* kStart = "Canvas/LobbyView/Btn_StartGame";
inline constexpr const char* kGet = "Canvas/CharAdsFreePanel/Frame/getBtn";
inline constexpr const char* kClose = "Canvas/CharAdsFreePanel/Frame/closeBtn";

// A shipped table with some rows changed for one test; back as it was afterwards.
template <class Row>
class RowChange {
public:
    using Table = decltype(Row::Tables);
    RowChange(const std::map<int, std::function<void(Row&)>>& changes) : saved_(Row::Tables) {
        Table table;
        for (const auto& key : saved_.Keys()) {
            Row row = *saved_.Find(key);
            if (const auto it = changes.find(key); it != changes.end()) it->second(row);
            table.Add(key, row);
        }
        table.MarkLoaded();
        Row::Tables = table;
    }
    ~RowChange() { Row::Tables = saved_; }
    RowChange(const RowChange&) = delete;
    RowChange& operator=(const RowChange&) = delete;

private:
    Table saved_;
};

// Level `level` names hero `heroId` (level 5, quality 20) as its trial hero.
inline std::unique_ptr<RowChange<Template::static_level_info>> TrialLevel(int level, const std::string& heroId) {
    return std::make_unique<RowChange<Template::static_level_info>>(
        std::map<int, std::function<void(Template::static_level_info&)>>{{level, [heroId](auto& row) {
                                                                              row.HeroId = heroId;
                                                                              row.HeroLevel = 5;
                                                                              row.HeroQuality = 20;
                                                                          }}});
}

inline RoleMapView* Codex() {
    const LobbyUIController* hub = LobbyUIController::Instance();
    return hub ? hub->RoleMapView.Get() : nullptr;
}
inline RoleMapItem* Cell(const std::string& charId) {
    if (RoleMapView* codex = Codex())
        for (const auto& cell : codex->AllMapItems)
            if (cell && cell->CharId == charId) return cell.Get();
    return nullptr;
}
// Where a finger taps the cell of `charId`.
inline std::string CellPath(const std::string& charId) {
    RoleMapItem* cell = Cell(charId);
    const char* block = cell && cell->IsS() ? "HeroS" : "HeroB";
    return std::string("Canvas/RoleMapView/heroView/Content/") + block + "/" + charId + "/btn_Click";
}
inline CharAdsFreePanel* Offer() {
    return LobbyUIController::FieldComp<CharAdsFreePanel>(&LobbyUIController::CharAdsFreePanel);
}
inline bool Usable(const eng::Ref<eng::Button>& b) { return b && b->Interactable(); }

// The codex reply the start-up would have cached: card id -> status.
inline void CachedCodex(const std::vector<std::pair<std::string, int>>& entries) {
    auto data = std::make_shared<CharacterMapData>();
    data->body = std::make_shared<CharacterMapBody>();
    data->body->characterMap = std::make_shared<std::vector<std::shared_ptr<CharacterMap>>>();
    for (const auto& [id, status] : entries) {
        auto entry = std::make_shared<CharacterMap>();
        entry->itemId = id;
        entry->status = status;
        data->body->characterMap->push_back(entry);
    }
    AccountManager::Instance()->CharacterMapData = data;
}

class CodexHub : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Unlocks({});
        PlayerData::PlayerLevel = 4;  // no patrol tip on the way in
    }
    static void RunSeconds(double seconds) { eng::Loop::RunFrames(int(seconds * 60 + 0.5)); }
};

class TrialChain : public tabstest::LobbyChain {
protected:
    void SetUp() override {
        LobbyChain::SetUp();
        eng::Settings::Set("ads.delay", "0.3");
        hub = IntoTheLobby();
        ASSERT_NE(hub, nullptr);
        GameScene::Register();  // the start button leads into the real battle
    }
    void TearDown() override {
        PlayerData::MonthCardPro = 0;
        // A request still on its way must not answer the next test.
        eng::HttpClient::Drain(2000);
        LobbyChain::TearDown();
    }
    // The codex shown and its reply applied.
    bool ShowCodex() {
        const auto before = AccountManager::Instance()->CharacterMapData;
        hub->OpenView(ViewType::RoleMap);
        return RunUntilReal([before] { return AccountManager::Instance()->CharacterMapData != before; });
    }
    void Refuse(const char* route) {
        server->Faults().Set(route, {.kind = RouteFault::Kind::Refuse, .code = 1003, .message = "No", .times = 1});
    }
    // The start button tapped once it can be, and the offer up and settled.
    bool OpenOffer() {
        if (!RunUntilReal([] { return eng::UiDriver::Find(kStart)->GetComp<eng::Button>()->Interactable(); }))
            return false;
        if (!eng::UiDriver::Tap(kStart)) return false;
        return RunUntilReal([] { return Offer() && Offer()->Owner().ActiveSelf() && Usable(Offer()->closeBtn); }, 3);
    }

    LobbyUIController* hub = nullptr;
};

}  // namespace trialtest
