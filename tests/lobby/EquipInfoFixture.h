// The equipment detail and reset panels, two ways: headless on the lobby
// scene over the shipped tables (EquipInfoHub: a player's records and
// counts set by the test, no server), and against the in-process local
// server after a real start-up (EquipInfoChain, in EquipInfoServerTest).
#pragma once

#include "HubFixture.h"
#include "Tabs38Fixture.h"

#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "engine/log/Log.h"
#include "engine/scene/Loop.h"
#include "engine/ui/UiDriver.h"
#include "lobby/gear/ServiceDeck.h"
#include "server/http/AccountManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/DemotionPanel.h"
#include "lobby/gear/EquipInfoPanel.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/EquipView.h"
#include "lobby/shell/LobbyUIController.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace equipinfotest {

inline EquipInfoPanel* Info() {
    return LobbyUIController::FieldComp<EquipInfoPanel>(&LobbyUIController::EquipInfoPanel);
}
inline DemotionPanel* Demotion() {
    return LobbyUIController::FieldComp<DemotionPanel>(&LobbyUIController::DemotionPanel);
}
inline bool Shown(const eng::Component* c) { return c && c->Owner().ActiveInHierarchy(); }
inline bool Shown(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }
inline eng::Vec2 SizeOf(const eng::Component* c) {
    const auto* rect = c ? c->Owner().GetComp<eng::RectNode>() : nullptr;
    return rect ? rect->SizeDelta() : eng::Vec2(-1, -1);
}
inline eng::Vec2 SizeOf(const eng::SceneObject* o) {
    const auto* rect = o ? o->GetComp<eng::RectNode>() : nullptr;
    return rect ? rect->SizeDelta() : eng::Vec2(-1, -1);
}
inline std::string TextOf(const eng::Label* label) { return label ? label->Text() : std::string("<none>"); }

class EquipInfoHub : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Unlocks({});
        PlayerData::PropsData = std::make_shared<::PropsData>();
        PlayerData::PlayerLevel = 4;  // past the first visit's patrol tip
        hub = Load();
        ASSERT_TRUE(hub && Info() && Demotion());
        eng::Loop::RunFrames(2);
        hubtest::PutAwayUnlockTip(*hub);
    }
    void TearDown() override {
        PlayerData::PropsData.reset();
        HubTest::TearDown();
    }
    // A cell for the record, as the bag grid fills one.
    EquipItem* Cell(const std::shared_ptr<BackpackItemData>& record) {
        EquipItem* cell = EquipItem::Make(EquipItem::kTemplate, *hub->canvas);
        if (cell) cell->UpdateContent(EquipItemData(0, record));
        return cell;
    }
    static void Blueprints(int slot, int count) {
        PlayerData::PropsData->changeDrawings(::EquipType(slot), count - PlayerData::PropsData->GetDrawingsNumber(
                                                                             ::EquipType(slot)));
    }

    LobbyUIController* hub = nullptr;
};

// What a player owns of the equipment screen, as the records say: coins,
// blueprints per slot, and per item its level, quality and status.
struct Owned {
    int coins = 0;
    std::map<int, int> blueprints;  // slots 2..6
    struct Item {
        int level, quality, status;
        bool operator==(const Item&) const = default;
    };
    std::map<int, Item> items;  // equipment by item id
    bool operator==(const Owned&) const = default;

    static Owned Now() {
        Owned o;
        o.coins = PlayerData::Coin;
        for (int slot = 2; slot <= 6; ++slot)
            o.blueprints[slot] = PlayerData::PropsData ? PlayerData::PropsData->GetDrawingsNumber(::EquipType(slot)) : -1;
        if (GameData::PlayerData)
            for (const auto& r : GameData::PlayerData->backpackItemDatas)
                if (r && int(r->EquipType) != 1) o.items[r->ItemId] = {r->Level, int(r->QualityType), r->Status};
        return o;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Owned& o) {
    out << "coins " << o.coins << ", blueprints";
    for (const auto& [slot, n] : o.blueprints) out << " " << slot << ":" << n;
    for (const auto& [id, i] : o.items) out << "; item " << id << " lv " << i.level << " q " << i.quality << " st " << i.status;
    return out;
}

// The lobby after a real start-up against the local server, with the
// equipment view's worn slots (laid here when the view has none yet) and a
// fresh login on the same database to read back what the server kept.
class EquipInfoChain : public tabstest::LobbyChain {
protected:
    static constexpr const char* kInfo = "Canvas/EquipInfoPanel/Window/";

    void Enter() {
        hub = IntoTheLobby();
        ASSERT_TRUE(hub && Info() && Demotion());
        Decks();
        ::EquipView* view = hub->EquipView.Get();
        view->RefreshEquipItems(view->sortIndex, nullptr);
        Bind();
    }
    // Five slots (2..6) with a hidden cell each, when the view lays none.
    void Decks() {
        ::EquipView* view = hub->EquipView.Get();
        if (!view->ServiceDecks.empty()) return;
        for (int slot = 2; slot <= 6; ++slot) {
            eng::RectNode* rect = eng::RectNode::Create("Deck" + std::to_string(slot), &view->Owner());
            rect->SetSizeDelta({160, 160});
            rect->SetAnchoredPosition({-400.f + 200.f * float(slot - 2), 300});
            auto* deck = rect->Owner().AddComp<ServiceDeck>();
            EquipItem* own = EquipItem::Make(view->equipItemPre, rect->Owner());
            if (own) own->Owner().SetActive(false);
            view->ServiceDecks.emplace_back(deck);
        }
    }
    // Worn records bound to their slots, as the view's rebuild binds them.
    void Bind() {
        ::EquipView* view = hub->EquipView.Get();
        for (std::size_t i = 0; i < view->ServiceDecks.size(); ++i) {
            ServiceDeck* deck = view->ServiceDecks[i].Get();
            const int slot = int(i) + 2;
            EquipItem* own = deck->Owner().GetCompInChildren<EquipItem>(true);
            if (deck->BindEquip || !own) continue;
            for (const auto& r : GameData::PlayerData->backpackItemDatas)
                if (r && int(r->EquipType) == slot && r->Status == 2) {
                    own->InitData(r->ItemId, r->NameId, true, r->Level, int(r->QualityType), false);
                    own->Owner().SetActive(true);
                    deck->BindEquip = own;
                }
        }
        PlayerData().UpdataAttributeData();
    }
    static ::PlayerData& PlayerData() { return *GameData::PlayerData; }
    // The first equipment record of the slot with that status, or null.
    static std::shared_ptr<BackpackItemData> Find(int slot, int status) {
        for (const auto& r : GameData::PlayerData->backpackItemDatas)
            if (r && int(r->EquipType) == slot && r->Status == status) return r;
        return nullptr;
    }
    // The first slot with a worn item, or 0.
    static int WornSlot() {
        for (int slot = 2; slot <= 6; ++slot)
            if (Find(slot, 2)) return slot;
        return 0;
    }
    // A slot with one worn and one bagged item, or 0.
    static int SlotWithBoth() {
        for (int slot = 2; slot <= 6; ++slot)
            if (Find(slot, 2) && Find(slot, 1)) return slot;
        return 0;
    }
    ServiceDeck* Deck(int slot) const {
        ::EquipView* view = hub->EquipView.Get();
        for (std::size_t i = 0; i < view->ServiceDecks.size(); ++i)
            if (view->ServiceDecks[i] && int(i) + 2 == slot) return view->ServiceDecks[i].Get();
        return nullptr;
    }
    // The cell a tap on the item would open the panel for: the worn slot's, or a bag cell.
    EquipItem* CellOf(const BackpackItemData& record) {
        if (record.Status == 2)
            if (ServiceDeck* deck = Deck(int(record.EquipType)); deck && deck->BindEquip &&
                                                                 deck->BindEquip->ItemId == record.ItemId)
                return deck->BindEquip.Get();
        for (EquipItem* cell : eng::SceneObject::FindAll<EquipItem>())
            if (cell->ItemId == record.ItemId && cell->Owner().ActiveInHierarchy() &&
                !cell->Owner().GetCompInParent<ServiceDeck>())
                return cell;
        EquipItem* cell = EquipItem::Make(EquipItem::kTemplate, hub->EquipView->Owner());
        bag_.emplace_back(cell);
        cell->UpdateContent(EquipItemData(0, std::make_shared<BackpackItemData>(record)));
        cell->ItemId = record.ItemId;
        return cell;
    }
    void OpenFull(const BackpackItemData& record) {
        EquipItem* cell = CellOf(record);
        ASSERT_TRUE(cell);
        Info()->OpenPanel(*cell);
        ASSERT_TRUE(RunUntilReal([] { return Shown(Info()); }, 20));
        RunGame(0.5);  // the window's pop-up
    }
    // Taps a button of the detail panel where a player would.
    static bool TapInfo(const std::string& name) { return eng::UiDriver::Tap(std::string(kInfo) + name); }
    // Game time (frames of 1/60 s), while the server answers in real time.
    static void RunGame(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
            eng::Loop::Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    // Runs `seconds` of game time (presses, flights), then until no request is under way.
    static bool Settle(double seconds = 1.0) {
        RunGame(seconds);
        const bool idle = RunUntilReal([] { return !AccountManager::Instance()->Lock; }, 10);
        RunGame(0.1);
        return idle && !AccountManager::Instance()->Lock;
    }
    // A new start of the game on the same database, into the lobby; what the
    // server kept, as the new login shows it.
    Owned Relogin() {
        eng::Scenes::ResetAll();
        eng::JavaBridge::Reset();
        AccountManager::ResetInstance();
        // Nothing of this run may leak into what the new start shows.
        PlayerData::Coin = -1;
        PlayerData::PropsData.reset();
        GameData::PlayerData.reset();
        eng::Scenes::LoadNow("Start");
        Owned out;
        if (!RunUntilReal([] { return SceneIs("Lobby"); })) {
            ADD_FAILURE() << "no lobby after the new start, stuck in " << ActiveScene();
            return out;
        }
        RunUntilReal([] { return GameData::PlayerData && PlayerData::PropsData; }, 5);
        return Owned::Now();
    }
    // Requests of the route the Network channel logged.
    static int Sent(const eng::LogCapture& log, const std::string& route) {
        const auto all = Requests(log);
        return int(std::count(all.begin(), all.end(), "/game/" + route));
    }

    LobbyUIController* hub = nullptr;
    std::vector<eng::Ref<EquipItem>> bag_;
};

}  // namespace equipinfotest
