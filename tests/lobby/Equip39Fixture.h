// The equipment cell and view: the lobby built headless over the shipped
// tables (GearTest) or reached by a real start-up against the local server
// (GearChain), a table with some rows replaced for a test's life (RowsPut),
// and the cells of the bag grid.
#pragma once

#include "HubFixture.h"
#include "Tabs38Fixture.h"

#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/records/ReplyCommon.h"
#include "core/tables/KeyedTable.h"
#include "engine/res/App.h"
#include "engine/scene/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/EquipView.h"
#include "lobby/gear/ServiceDeck.h"
#include "lobby/shell/GridView.h"
#include "lobby/shell/LobbyUIController.h"
#include "server/http/AccountManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace equiptest {

// `Row`'s table with the given rows put in (replacing or adding by key); back as it was afterwards.
template <class Row>
class RowsPut {
public:
    explicit RowsPut(const std::map<int, Row>& rows) : saved_(Row::Tables) {
        KeyedTable<std::int32_t, Row> table;
        for (const auto& key : saved_.Keys()) {
            const auto it = rows.find(key);
            table.Add(key, it != rows.end() ? it->second : *saved_.Find(key));
        }
        for (const auto& [key, row] : rows)
            if (!saved_.Contains(key)) table.Add(key, row);
        table.MarkLoaded();
        Row::Tables = table;
    }
    ~RowsPut() { Row::Tables = saved_; }
    RowsPut(const RowsPut&) = delete;
    RowsPut& operator=(const RowsPut&) = delete;

private:
    KeyedTable<std::int32_t, Row> saved_;
};

class GearTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        EquipItem::Merge = {};
        PlayerData::PropsData = std::make_shared<PropsData>();
    }
    void TearDown() override {
        EquipItem::Merge = {};
        PlayerData::PropsData.reset();
        eng::App::SetSafeArea({});
        HubTest::TearDown();
    }
    // The lobby with its entry run and its overlay gone (a level-4 player: no first-visit tips).
    static LobbyUIController* Lobby() {
        PlayerData::PlayerLevel = 4;
        LobbyUIController* hub = Load();
        RunSeconds(0.2);
        return hub;
    }
    // The equipment tab shown, its first frame run.
    static EquipView& Shown() {
        LobbyUIController::Instance()->OpenView(ViewType::Equip);
        eng::Loop::RunFrames(2);
        return View();
    }
    static EquipView& View() { return *LobbyUIController::Instance()->EquipView; }
    // The bag grid's shown cells, in grid order.
    static std::vector<EquipItem*> BagCells() {
        std::vector<EquipItem*> out;
        for (EquipItem* cell : View().gridView->Owner().GetCompsInChildren<EquipItem>())
            if (cell->Owner().ActiveSelf()) out.push_back(cell);
        std::sort(out.begin(), out.end(), [](const EquipItem* a, const EquipItem* b) { return a->Index < b->Index; });
        return out;
    }
    static std::vector<int> BagIds() {
        std::vector<int> ids;
        for (const auto& record : View().InBackEquips) ids.push_back(record->ItemId);
        return ids;
    }
    static std::string SortLabel() { return View().btn_sort->Owner().Child(0)->GetComp<eng::Label>()->Text(); }
    // A cell from the template, not in any view.
    static EquipItem* Cell(const std::string& gear, int quality, int level = 1, bool worn = false, int id = 1) {
        eng::SceneObject* parent = eng::SceneObject::Create("Cells");
        EquipItem* cell = EquipItem::Make(EquipItem::kTemplate, *parent);
        cell->InitData(id, gear, worn, level, quality, false);
        return cell;
    }
};

// The equipment tab after a real start-up against the local server: the
// starter kit's worn and bagged items, and items added as a reply adds them.
class GearChain : public tabstest::LobbyChain {
protected:
    static eng::Shared<Backpack> Entry(int id, const std::string& gear, int slot, int quality, int lv) {
        auto entry = std::make_shared<Backpack>();
        entry->id = id;
        entry->itemId = gear;
        entry->type = 2;
        entry->subtype = slot;
        entry->quality = quality;
        entry->lv = lv;
        entry->amount = 1;
        entry->status = 1;
        return entry;
    }
    // What a reply granting these items does on the client.
    static void Granted(std::initializer_list<eng::Shared<Backpack>> entries) {
        AccountManager::Instance()->UpdataBackpack(std::make_shared<std::vector<eng::Shared<Backpack>>>(entries),
                                                   false);
    }
    static EquipView& Shown() {
        LobbyUIController::Instance()->OpenView(ViewType::Equip);
        RunUntilReal([] { return false; }, 0.2);
        return *LobbyUIController::Instance()->EquipView;
    }
    static std::vector<EquipItem*> BagCells() {
        std::vector<EquipItem*> out;
        for (EquipItem* cell :
             LobbyUIController::Instance()->EquipView->gridView->Owner().GetCompsInChildren<EquipItem>())
            out.push_back(cell);
        std::sort(out.begin(), out.end(), [](const EquipItem* a, const EquipItem* b) { return a->Index < b->Index; });
        return out;
    }
    // The worn slot of `slot`.
    static ServiceDeck* Deck(::EquipType slot) {
        for (const auto& deck : LobbyUIController::Instance()->EquipView->ServiceDecks)
            if (deck && deck->EquipType == slot) return deck.Get();
        return nullptr;
    }
    static bool PanelOpen() {
        const auto& panel = LobbyUIController::Instance()->EquipInfoPanel;
        return panel && panel->ActiveSelf();
    }
};

}  // namespace equiptest
