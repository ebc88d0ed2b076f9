// The hero screens: headless on the lobby scene (HeroHub: owned heroes made
// up by the test, no server) and a way to edit a config table for one test.
#pragma once

#include "HubFixture.h"
#include "Tabs38Fixture.h"

#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/tables/KeyedTable.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "lobby/gear/RoleInfoPanel.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/gear/RoleView.h"
#include "lobby/shell/LobbyUIController.h"

#include <functional>
#include <string>
#include <vector>

namespace herotest {

// A table with some rows changed (or added) for one test; back as it was afterwards.
template <class Row>
class TableRows {
public:
    using Edit = std::function<void(int key, Row& row)>;
    explicit TableRows(const Edit& edit, const std::vector<std::pair<int, Row>>& added = {}) : saved_(Row::Tables) {
        KeyedTable<std::int32_t, Row> table;
        for (const auto& key : saved_.Keys()) {
            Row row = *saved_.Find(key);
            if (edit) edit(key, row);
            table.Add(key, row);
        }
        for (const auto& [key, row] : added) table.Add(key, row);
        table.MarkLoaded();
        Row::Tables = table;
    }
    ~TableRows() { Row::Tables = saved_; }
    TableRows(const TableRows&) = delete;
    TableRows& operator=(const TableRows&) = delete;

private:
    KeyedTable<std::int32_t, Row> saved_;
};

using tabstest::EventValues;

class HeroHub : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        PlayerData::PropsData = std::make_shared<::PropsData>();
        PlayerData::NowUseRoleItemId = 0;
        RoleView::OpenFirstPurchase = nullptr;
        RoleItem::SynMain = nullptr;
        Unlocks({9, 10});
    }
    void TearDown() override {
        RoleView::OpenFirstPurchase = nullptr;
        RoleItem::SynMain = nullptr;
        PlayerData::NowUseRoleItemId = 0;
        PlayerData::NowUseRoleItem = nullptr;
        HubTest::TearDown();
    }
    // Loads the lobby with `inUse` as the hero in use, at level 4 (no
    // first-visit tip), its entry run.
    LobbyUIController* LoadLobby() {
        PlayerData::NowUseRoleItemId = inUse ? inUse->ItemId : 0;
        PlayerData::NowUseRoleCharId = inUse ? inUse->NameId : "";
        const int level = PlayerData::PlayerLevel;
        PlayerData::PlayerLevel = 4;
        LobbyUIController* hub = Load();
        Frames(0.2f);
        PlayerData::PlayerLevel = level;
        return hub;
    }
    static void Frames(float seconds) { eng::Loop::RunFrames(int(seconds * 60) + 1); }
    static RoleView& View() { return *LobbyUIController::Instance()->RoleView; }
    static RoleInfoPanel& Panel() {
        return *LobbyUIController::FieldComp<RoleInfoPanel>(&LobbyUIController::RoleInfoPanel);
    }
    static std::string Text(const std::string& path) { return eng::UiDriver::TextOf(path); }

    std::shared_ptr<BackpackItemData> inUse;
};

}  // namespace herotest
