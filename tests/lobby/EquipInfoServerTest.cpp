// The equipment detail and reset panels against the in-process local server
// after a real start-up, their buttons tapped where a player taps them: wear,
// take off, replace, one level, one click and reset. After each, a new start
// on the same database must show what the screen showed; and each route
// refused leaves the screen and the state as they were, the button usable.
#include "EquipInfoFixture.h"

#include "core/services/MultilingualManager.h"
#include "core/tables/Template/static_gear_paper.h"
#include "lobby/shell/RewardOnLobbyPanel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace equipinfotest;

namespace {

RouteFault Refused() { return {.kind = RouteFault::Kind::Refuse, .code = 2, .message = "refused by the test"}; }

RewardOnLobbyPanel* Rewards() {
    return LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
}

}  // namespace

class EquipInfoServer : public EquipInfoChain {};

// Into an empty slot: the slot shows the item at once, the server hears one
// wear, and the next start has it worn.
TEST_F(EquipInfoServer, WearIntoAnEmptySlot) {
    Enter();
    int slot = 0;
    for (int s = 2; s <= 6 && !slot; ++s)
        if (Find(s, 1) && !Find(s, 2)) slot = s;
    ASSERT_NE(slot, 0) << "the starter kit has a bagged item for an empty slot";
    const auto record = Find(slot, 1);
    const int id = record->ItemId;
    eng::LogCapture log;
    OpenFull(*record);
    ASSERT_TRUE(TapInfo("btn_use"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown(Info())) << "wearing closes the panel";
    EXPECT_EQ(Sent(log, "updateGearStatus"), 1);
    EXPECT_EQ(record->Status, 2);
    ASSERT_TRUE(Deck(slot) && Deck(slot)->BindEquip);
    EXPECT_EQ(Deck(slot)->BindEquip->ItemId, id);
    EXPECT_TRUE(Deck(slot)->BindEquip->Owner().ActiveSelf());
    const Owned shown = Owned::Now();
    EXPECT_EQ(Relogin(), shown);
    EXPECT_EQ(Owned::Now().items.at(id).status, 2);
}

// Taking off the worn item: the copy flies off, the slot empties, the item
// is back in the bag, and so it stays after a new start.
TEST_F(EquipInfoServer, TakeOffEmptiesTheSlot) {
    Enter();
    const int slot = WornSlot();
    ASSERT_NE(slot, 0) << "the starter kit has a worn item";
    const auto record = Find(slot, 2);
    const int id = record->ItemId;
    OpenFull(*record);
    ASSERT_TRUE(TapInfo("btn_use"));
    RunGame(0.3);
    EXPECT_TRUE(Deck(slot)->BindEquip) << "the slot empties when the flight lands";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(record->Status, 1);
    EXPECT_FALSE(Deck(slot)->BindEquip);
    bool inBag = false;
    for (const auto& r : hub->EquipView->InBackEquips) inBag = inBag || r->ItemId == id;
    EXPECT_TRUE(inBag);
    const Owned shown = Owned::Now();
    EXPECT_EQ(Relogin(), shown);
    EXPECT_EQ(Owned::Now().items.at(id).status, 1);
}

// Into an occupied slot: the take-off goes first, the wear about 0.5 s later
// (once the take-off is answered and the flight has landed).
TEST_F(EquipInfoServer, ReplaceTakesOffFirstAndWearsAfterTheFlight) {
    Enter();
    const int slot = SlotWithBoth();
    ASSERT_NE(slot, 0) << "the starter kit has a worn and a bagged item of one slot";
    const auto worn = Find(slot, 2);
    const auto bagged = Find(slot, 1);
    eng::LogCapture log;
    OpenFull(*bagged);
    ASSERT_TRUE(TapInfo("btn_use"));
    // Frames of game time until each request shows on the log.
    int frame = 0, first = -1, second = -1;
    while (frame < 300 && second < 0) {
        eng::Loop::Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the take-off's answer comes in real time
        ++frame;
        const int sent = Sent(log, "updateGearStatus");
        if (sent >= 1 && first < 0) first = frame;
        if (sent >= 2) second = frame;
    }
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_GE(second - first, 0.45 * 60) << "the wear waits for the flight";
    EXPECT_LE(second - first, 0.7 * 60);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(log, "updateGearStatus"), 2);
    EXPECT_EQ(worn->Status, 1);
    EXPECT_EQ(bagged->Status, 2);
    ASSERT_TRUE(Deck(slot)->BindEquip);
    EXPECT_EQ(Deck(slot)->BindEquip->ItemId, bagged->ItemId);
    const Owned shown = Owned::Now();
    EXPECT_EQ(Relogin(), shown);
    EXPECT_EQ(Owned::Now().items.at(worn->ItemId).status, 1);
    EXPECT_EQ(Owned::Now().items.at(bagged->ItemId).status, 2);
}

// One level: the coins and blueprints of the level's cost row go, the level
// rises by one, and the server agrees after a new start.
TEST_F(EquipInfoServer, OneLevelPaysTheCostRow) {
    Enter();
    const int slot = WornSlot();
    ASSERT_NE(slot, 0) << "the starter kit has a worn item";
    const auto record = Find(slot, 2);
    const int level = record->Level;
    const auto* row = Template::static_gear_paper::GetTable(level);
    ASSERT_TRUE(row);
    const Owned before = Owned::Now();
    ASSERT_GE(before.coins, row->Gold) << "the starter kit pays one level";
    ASSERT_GE(before.blueprints.at(slot), row->Amount);
    OpenFull(*record);
    ASSERT_TRUE(TapInfo("btn_upgrade"));
    ASSERT_TRUE(Settle(0.3));
    EXPECT_TRUE(Info()->btn_upgrade->Interactable());
    EXPECT_EQ(hub->LastOtherTip(), MultilingualManager::GetValue(1103));
    const Owned shown = Owned::Now();
    EXPECT_EQ(shown.coins, before.coins - row->Gold);
    EXPECT_EQ(shown.blueprints.at(slot), before.blueprints.at(slot) - row->Amount);
    EXPECT_EQ(shown.items.at(record->ItemId).level, level + 1);
    EXPECT_EQ(EquipInfoPanel::CellLevel(*Info()->OpenEquip), level + 1);
    EXPECT_EQ(TextOf(Info()->text_Level.Get()),
              EquipInfoPanel::LevelText(level + 1, EquipInfoPanel::CellCap(*Info()->OpenEquip)));
    EXPECT_EQ(Relogin(), shown);
}

// One click: as many levels as the server grants; the panel shows the reply's
// level, the next level's cost and the reply's blueprint total.
TEST_F(EquipInfoServer, OneClickShowsWhatTheServerGranted) {
    Enter();
    const int slot = WornSlot();
    ASSERT_NE(slot, 0) << "the starter kit has a worn item";
    const auto record = Find(slot, 2);
    const int level = record->Level;
    const Owned before = Owned::Now();
    OpenFull(*record);
    ASSERT_TRUE(TapInfo("btn_OCUpgrade"));
    ASSERT_TRUE(Settle(0.3));
    EXPECT_TRUE(Info()->btn_OCUpgrade->Interactable());
    const Owned shown = Owned::Now();
    const int reached = shown.items.at(record->ItemId).level;
    EXPECT_GT(reached, level);
    EXPECT_EQ(EquipInfoPanel::CellLevel(*Info()->OpenEquip), reached);
    const auto* next = Template::static_gear_paper::GetTable(reached);
    ASSERT_TRUE(next);
    EXPECT_EQ(Info()->needCoin, next->Gold);
    EXPECT_EQ(Info()->needDrawings, next->Amount);
    int paidCoins = 0, paidBlueprints = 0;
    for (int lv = level; lv < reached; ++lv) {
        paidCoins += Template::static_gear_paper::GetTable(lv)->Gold;
        paidBlueprints += Template::static_gear_paper::GetTable(lv)->Amount;
    }
    EXPECT_EQ(shown.coins, before.coins - paidCoins) << "the server charges the cost rows the panel shows";
    EXPECT_EQ(shown.blueprints.at(slot), before.blueprints.at(slot) - paidBlueprints);
    EXPECT_EQ(Relogin(), shown);
}

// Reset after a level-up: the reset panel's refund is what the server gives
// back; the item is at level 1 after a new start.
TEST_F(EquipInfoServer, ResetRefundsTheLevels) {
    Enter();
    const int slot = WornSlot();
    ASSERT_NE(slot, 0) << "the starter kit has a worn item";
    const auto record = Find(slot, 2);
    OpenFull(*record);
    ASSERT_TRUE(TapInfo("btn_upgrade"));
    ASSERT_TRUE(Settle(0.3));
    const int level = record->Level;
    ASSERT_GE(level, 2);
    Info()->ClosePanel();
    const Owned before = Owned::Now();
    OpenFull(*record);
    ASSERT_TRUE(Shown(Info()->btn_res.Get()));
    ASSERT_TRUE(TapInfo("btn_res"));
    ASSERT_TRUE(RunUntilReal([] { return Shown(Demotion()); }, 20));
    RunGame(0.5);
    const auto refund = DemotionPanel::GearRefund(level);
    EXPECT_EQ(Demotion()->coinNumber, refund.coins);
    EXPECT_EQ(Demotion()->drawingsNumber, refund.materials);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/DemotionPanel/Window/btn_down"));
    ASSERT_TRUE(Settle(0.5));
    EXPECT_FALSE(Shown(Demotion())) << "the reward pop-up closes it";
    EXPECT_FALSE(Shown(Info()));
    ASSERT_TRUE(Shown(Rewards()));
    const Owned shown = Owned::Now();
    EXPECT_EQ(shown.items.at(record->ItemId).level, 1);
    EXPECT_EQ(shown.coins, before.coins + refund.coins) << "the server refunds what the panel showed";
    EXPECT_EQ(shown.blueprints.at(slot), before.blueprints.at(slot) + refund.materials);
    EXPECT_EQ(Relogin(), shown);
}

// Every route refused: the screen and the state stay as they were and the
// button that was pressed is usable again; the server kept nothing either.
TEST_F(EquipInfoServer, RefusalsChangeNothing) {
    Enter();
    int worn = 0, empty = 0;
    for (int s = 2; s <= 6; ++s) {
        if (!worn && Find(s, 2)) worn = s;
        if (!empty && Find(s, 1) && !Find(s, 2)) empty = s;
    }
    const int both = SlotWithBoth();
    ASSERT_TRUE(worn && empty && both);
    const auto bindings = [this] {
        std::vector<int> ids;
        for (const auto& deck : hub->EquipView->ServiceDecks) ids.push_back(deck->BindEquip ? deck->BindEquip->ItemId : 0);
        return ids;
    };
    struct Case {
        const char* name;
        const char* route;
        std::shared_ptr<BackpackItemData> record;
        const char* button;
    };
    // The reset needs a level to undo: one level first, on the worn item.
    {
        OpenFull(*Find(worn, 2));
        ASSERT_TRUE(TapInfo("btn_upgrade"));
        ASSERT_TRUE(Settle(0.3));
        Info()->ClosePanel();
    }
    const Case cases[] = {
        {"wear", "updateGearStatus", Find(empty, 1), "btn_use"},
        {"take off", "updateGearStatus", Find(worn, 2), "btn_use"},
        {"replace", "updateGearStatus", Find(both, 1), "btn_use"},
        {"one level", "itemUpgrade", Find(worn, 2), "btn_upgrade"},
        {"one click", "itemUpgrade", Find(worn, 2), "btn_OCUpgrade"},
        {"reset", "itemUpgrade", Find(worn, 2), "btn_res"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.record);
        hub->CloseUnLockTip();
        const Owned before = Owned::Now();
        const auto slots = bindings();
        const int atk = PlayerData::ATK, hp = PlayerData::HP;
        server->Faults().Set(c.route, Refused());
        OpenFull(*c.record);
        ASSERT_TRUE(TapInfo(c.button));
        if (std::string(c.button) == "btn_res") {
            ASSERT_TRUE(RunUntilReal([] { return Shown(Demotion()); }, 20));
            RunGame(0.5);
            ASSERT_TRUE(eng::UiDriver::Tap("Canvas/DemotionPanel/Window/btn_down"));
        }
        ASSERT_TRUE(Settle(0.8));
        server->Faults().Clear(c.route);
        EXPECT_EQ(Owned::Now(), before);
        EXPECT_EQ(bindings(), slots);
        EXPECT_EQ(PlayerData::ATK, atk);
        EXPECT_EQ(PlayerData::HP, hp);
        EXPECT_EQ(hub->LastOtherTip(), "refused by the test");
        EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
        if (std::string(c.button) == "btn_res") {
            EXPECT_TRUE(Shown(Demotion()));
            EXPECT_TRUE(Demotion()->btn_down->Interactable());
            Demotion()->ClosePanel();
        } else if (std::string(c.button) == "btn_use") {
            EXPECT_FALSE(Shown(Info()));
            EXPECT_TRUE(Info()->btn_use->Interactable());
        } else {
            EXPECT_TRUE(Shown(Info()));
            EXPECT_TRUE(Info()->btn_upgrade->Interactable() && Info()->btn_OCUpgrade->Interactable());
        }
        if (Shown(Info())) Info()->ClosePanel();
    }
    const Owned shown = Owned::Now();
    EXPECT_EQ(Relogin(), shown);
}
