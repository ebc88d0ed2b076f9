// The gold challenge and elite screens, two ways: headless on the lobby scene
// with the cached replies set by the test (ChallengeHub), and against the
// in-process local server after a real start-up with both clocks set
// (ChallengeChain): the player's highest level and level records written
// into the server's store, a fresh start to read them.
#pragma once

#include "HubFixture.h"
#include "SignMail43Fixture.h"

#include "app/localserver/PlayerStore.h"
#include "app/localserver/SqliteDb.h"
#include "core/player/GlabolData.h"
#include "core/player/PropsData.h"
#include "core/tables/KeyedTable.h"
#include "core/records/LevelRecords.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/Visual.h"
#include "lobby/activities/ChallengePanel.h"
#include "lobby/activities/ChallengeView.h"
#include "lobby/activities/EliteLevelInfoPanel.h"
#include "lobby/activities/EliteLevelItem.h"
#include "lobby/activities/EliteLevelTitle.h"
#include "lobby/activities/EliteView.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/TopInfo.h"
#include "server/http/AccountManager.h"
#include "server/http/HttpServerManager.h"

#include <memory>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

namespace challengetest {

using signmailtest::Shown;

inline constexpr const char* kView = "Canvas/ChallengeView/";
inline constexpr const char* kPanel = "Canvas/ChallengePanel/Body/";
inline constexpr const char* kEliteInfo = "Canvas/EliteLevelInfoPanel/Body/";

inline std::string Play(int n) { return std::string(kPanel) + "Level" + std::to_string(n) + "/btn_challenge"; }
inline std::string Sweep(int n) { return std::string(kPanel) + "Level" + std::to_string(n) + "/btn_sweep"; }

inline ChallengeView* View() {
    auto* hub = LobbyUIController::Instance();
    return hub && hub->ChallengeView ? hub->ChallengeView->GetComp<ChallengeView>() : nullptr;
}
inline ChallengePanel* Panel() {
    return LobbyUIController::FieldComp<ChallengePanel>(&LobbyUIController::ChallengePanel);
}
inline EliteView* Elite() {
    auto* hub = LobbyUIController::Instance();
    return hub && hub->EliteView ? hub->EliteView->GetComp<EliteView>() : nullptr;
}
inline EliteLevelInfoPanel* Info() {
    return LobbyUIController::FieldComp<EliteLevelInfoPanel>(&LobbyUIController::EliteLevelInfoPanel);
}
// The elite cells the view built, by map index (1-based; none at 0).
inline std::vector<EliteLevelItem*> Cells() {
    std::vector<EliteLevelItem*> out;
    for (EliteLevelItem* cell : eng::SceneObject::FindAll<EliteLevelItem>()) {
        if (cell->MapIndex < 1) continue;
        if (out.size() < std::size_t(cell->MapIndex)) out.resize(std::size_t(cell->MapIndex), nullptr);
        out[std::size_t(cell->MapIndex - 1)] = cell;
    }
    return out;
}
inline bool Usable(const std::string& path) {
    eng::SceneObject* o = eng::UiDriver::Find(path);
    const eng::Button* b = o ? o->GetComp<eng::Button>() : nullptr;
    return b && o->ActiveInHierarchy() && b->Interactable();
}
// Usable and grown to its full size (a popping button is not there yet).
inline bool Pressable(const std::string& path) {
    eng::SceneObject* o = eng::UiDriver::Find(path);
    return Usable(path) && o->GetTransform().LocalScale().x > 0.99f;
}
inline int32_t CachedChances() {
    const auto& data = AccountManager::Instance()->ChallengeData;
    return data && data->body ? data->body->goldLevel : -1;
}

// The cached challenge reply: chances and one record per listed level.
inline void SetChallenge(int chances, const std::vector<std::pair<int, std::string>>& levels) {
    auto data = std::make_shared<ChallengeData>();
    data->body = std::make_shared<ChallengeBody>();
    data->body->goldLevel = chances;
    data->body->LevelData = std::make_shared<std::vector<std::shared_ptr<LevelData>>>();
    int n = 0;
    for (const auto& [result, box] : levels) {
        auto l = std::make_shared<LevelData>();
        l->level = ++n;
        l->gameResult = result;
        l->box = box;
        data->body->LevelData->push_back(l);
    }
    AccountManager::Instance()->ChallengeData = data;
}
// The cached elite reply: (LevelId, gameResult) per open level.
inline void SetElite(const std::vector<std::pair<int, int>>& levels) {
    auto data = std::make_shared<EliteData>();
    data->body = std::make_shared<EliteBody>();
    data->body->LevelData = std::make_shared<std::vector<std::shared_ptr<EliteLevelData>>>();
    for (const auto& [level, result] : levels) {
        auto l = std::make_shared<EliteLevelData>();
        l->level = level;
        l->gameResult = result;
        data->body->LevelData->push_back(l);
    }
    AccountManager::Instance()->EliteData = data;
}

// The helpers without the way into the lobby (a window fixture takes its own).
class ChallengeSteps : public signmailtest::SignMailChain {
protected:
    void SetUp() override {
        SignMailChain::SetUp();
        GlabolData::CurMapKind = 1;
        GlabolData::CurMapID = 1;
    }
    void TearDown() override {
        server->Faults().ClearAll();
        SignMailChain::TearDown();
    }
    // The server's store: the player past main level `cleared`, and gold level
    // records (LevelId, gameResult, box).
    void Account(int cleared, const std::vector<std::tuple<int, int, std::string>>& gold = {}) {
        SqliteDb db;
        std::string error;
        ASSERT_TRUE(db.Open((dir / "server.db").string(), error)) << error;
        PlayerStore store(db);
        const int64_t uid = std::stoll(HttpServerManager::Uid);
        std::optional<PlayerProfile> player = store.LoadProfile(uid);
        ASSERT_TRUE(player);
        player->level = cleared + 1;
        store.SaveProfile(*player);
        for (const auto& [level, result, box] : gold) {
            LevelData l;
            l.level = level;
            l.gameResult = result;
            l.box = box;
            store.SaveLevel(uid, 2, l);
        }
    }
    // The gold challenge view as the home view's button opens it: fresh data, the bar hidden, the view.
    void OpenChallenge() {
        bool done = false;
        AccountManager::Instance()->GetChallengeData([&done] { done = true; });
        ASSERT_TRUE(RunUntilReal([&done] { return done; }, 20));
        if (hub->DownBtns) hub->DownBtns->Owner().SetActive(false);
        hub->OpenView(ViewType::Challenge);
        ASSERT_TRUE(Settle(0.2));
    }
    void OpenPanel() {
        ASSERT_NO_FATAL_FAILURE(OpenChallenge());
        ASSERT_TRUE(eng::UiDriver::Tap(std::string(kView) + "btn_challenge"));
        ASSERT_TRUE(RunUntilReal([] { return Shown(Panel()); }, 20));
        ASSERT_TRUE(Settle(0.6));  // the pop-up
    }
    // The elite view as the home view's button opens it.
    void OpenElite() {
        bool done = false;
        AccountManager::Instance()->GetEliteData([&done] { done = true; });
        ASSERT_TRUE(RunUntilReal([&done] { return done; }, 20));
        if (hub->TopInfos) hub->TopInfos->Owner().SetActive(false);
        if (hub->DownBtns) hub->DownBtns->Owner().SetActive(false);
        hub->OpenView(ViewType::Elite);
        ASSERT_TRUE(Settle(0.4));
    }
    // The elite cell of this map index, tapped where a finger would, and its info panel up.
    void OpenEliteLevel(int mapIndex) {
        const std::vector<EliteLevelItem*> cells = Cells();
        ASSERT_GE(cells.size(), std::size_t(mapIndex));
        EliteLevelItem* cell = cells[std::size_t(mapIndex - 1)];
        ASSERT_TRUE(cell && cell->btn_Select);
        const eng::Vec2 at = eng::UiDriver::ScreenCentre(cell->btn_Select->Owner());
        const eng::Visual* hit = eng::UiDriver::HitAt(at);
        ASSERT_TRUE(eng::UiDriver::TapAt(at));
        ASSERT_TRUE(RunUntilReal([] { return Shown(Info()); }, 20))
            << "tapped " << at.x << "," << at.y << " on " << (hit ? hit->Owner().Name() : std::string("nothing"))
            << ", cell usable " << cell->btn_Select->Interactable();
        ASSERT_TRUE(Settle(0.5));
    }
};

class ChallengeChain : public ChallengeSteps {
protected:
    void SetUp() override {
        ChallengeSteps::SetUp();
        Lobby();
    }
};

}  // namespace challengetest

namespace challengetest {

// A table's rows replaced for one test, keyed by OrderId; back as they were afterwards.
template <class Row>
class SwapRows {
public:
    explicit SwapRows(const std::vector<Row>& rows) : saved_(Row::Tables) {
        KeyedTable<std::int32_t, Row> table;
        for (const Row& row : rows) table.Add(row.OrderId, row);
        table.MarkLoaded();
        Row::Tables = table;
    }
    ~SwapRows() { Row::Tables = saved_; }

private:
    KeyedTable<std::int32_t, Row> saved_;
};

// The lobby scene without a server: the cached replies are the test's.
class ChallengeHub : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Unlocks({});
        PlayerData::PlayerLevel = 4;  // past the first visit's patrol tip
        PlayerData::PropsData = std::make_shared<::PropsData>();
        hub = Load();
        ASSERT_TRUE(hub && View() && Panel() && Elite() && Info());
        eng::Loop::RunFrames(2);
        hubtest::PutAwayUnlockTip(*hub);
    }
    void TearDown() override {
        PlayerData::PropsData.reset();
        HubTest::TearDown();
    }
    LobbyUIController* hub = nullptr;
};

}  // namespace challengetest
