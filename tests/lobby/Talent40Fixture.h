// The talent tab: headless on the lobby scene with a login talent record made
// up by the test (TalentHub), and after a real start-up against the local
// server (TalentChain) with the account's level, coins and gene set on the
// server's database.
#pragma once

#include "EquipInfoFixture.h"
#include "HubFixture.h"

#include "app/localserver/PlayerStore.h"
#include "app/localserver/SqliteDb.h"
#include "core/player/GameData.h"
#include "core/player/GlabolData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/records/LoginRecords.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "lobby/gear/TalentItem.h"
#include "lobby/gear/TalentView.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/ViewType.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace talenttest {

constexpr const char* kView = "Canvas/TalentView/";

inline TalentView* View() { return LobbyUIController::FieldComp<TalentView>(&LobbyUIController::TalentView); }

// The row of a level, null when none.
inline TalentItem* RowOf(int level) {
    if (!GameData::PlayerData) return nullptr;
    for (const auto& row : GameData::PlayerData->AllTalents)
        if (row && row->level == level) return row.Get();
    return nullptr;
}

inline MainTalentItem* CoreNode(int orderId) {
    if (!GameData::PlayerData) return nullptr;
    for (const auto& node : GameData::PlayerData->AllMainTalents)
        if (node && node->OrderId == orderId) return node.Get();
    return nullptr;
}

inline bool Shown(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }

inline void ResetTalentStatics() {
    PlayerData::AttackAdd = PlayerData::HpAdd = PlayerData::BlockAdd = PlayerData::HealAdd = 0;
    PlayerData::LoginTalent.reset();
    GlabolData::WeaponSkillList.clear();
}

class TalentHub : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        ResetTalentStatics();
        PlayerData::PropsData = std::make_shared<::PropsData>();
        Unlocks({3});
        talent = std::make_shared<Talent>();
        AccountManager::Instance()->LoginData->body->gameData->talent = talent;
        PlayerData::LoginTalent = talent;
        // The tutorials are done unless a test says otherwise.
        PlayerData::NoviceGuide["guide_talent"] = 1;
        PlayerData::NoviceGuide["guide_coretalent"] = 1;
    }
    void TearDown() override {
        ResetTalentStatics();
        HubTest::TearDown();
    }
    // The lobby with the talent tab open: the tree built from the record.
    TalentView& Open(int general, int core, int level, int coins, int gene = 0) {
        talent->general = general;
        talent->core = core;
        talent->gene = gene;
        PlayerData::PropsData->Gene = gene;
        PlayerData::Coin = coins;
        PlayerData::PlayerLevel = 4;
        LobbyUIController* hub = Load();
        Frames(0.2f);
        hubtest::PutAwayUnlockTip(*hub);
        PlayerData::PlayerLevel = level;
        hub->OpenView(ViewType::Function);
        Frames(0.1f);
        return *View();
    }
    static void Frames(float seconds) { eng::Loop::RunFrames(int(seconds * 60) + 1); }

    std::shared_ptr<Talent> talent;
};

// A real start-up; the account's level, coins and gene are set on the
// server's database and the game started again.
class TalentChain : public equipinfotest::EquipInfoChain {
protected:
    void SetUp() override {
        EquipInfoChain::SetUp();
        ResetTalentStatics();
    }
    void TearDown() override {
        ResetTalentStatics();
        EquipInfoChain::TearDown();
    }
    void SetAccount(int lv, int gold, int gene) {
        SqliteDb db;
        std::string error;
        ASSERT_TRUE(db.Open((dir / "server.db").string(), error)) << error;
        PlayerStore store(db);
        std::optional<PlayerProfile> player = store.LoadProfile(std::stoll(HttpServerManager::Uid));
        ASSERT_TRUE(player);
        player->lv = lv;
        player->gold = gold;
        player->gene = gene;
        store.SaveProfile(*player);
    }
    PlayerProfile ServerProfile() {
        SqliteDb db;
        std::string error;
        EXPECT_TRUE(db.Open((dir / "server.db").string(), error, true)) << error;
        PlayerStore store(db);
        return store.LoadProfile(std::stoll(HttpServerManager::Uid)).value_or(PlayerProfile{});
    }
    // Into the lobby at that level, coins and gene, the talent tab open.
    void EnterTalents(int lv, int gold, int gene) {
        hub = IntoTheLobby();
        ASSERT_TRUE(hub);
        SetAccount(lv, gold, gene);
        Relogin();
        hub = LobbyUIController::Instance();
        ASSERT_TRUE(hub);
        ASSERT_TRUE(RunUntilReal([this] { return !hub->LoadingPanel->Owner().ActiveSelf(); }, 20));
        RunGame(0.3);
        hubtest::PutAwayUnlockTip(*hub);
        hub->OpenView(ViewType::Function);
        RunGame(0.2);
        ASSERT_TRUE(View() && View()->Built());
    }
    // The talent state a player sees.
    struct Seen {
        int coins = 0, gene = 0, general = 0, core = 0;
        bool operator==(const Seen&) const = default;
    };
    static Seen Now() {
        return {PlayerData::Coin, PlayerData::PropsData ? PlayerData::PropsData->Gene : -1, TalentView::General(),
                TalentView::Core()};
    }
};

}  // namespace talenttest
