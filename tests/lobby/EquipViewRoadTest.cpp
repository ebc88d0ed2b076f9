// The equipment tab after a real start-up against the in-process local
// server, tapped where a player taps: items a reply adds join the grid in the
// order shown, the sort button reorders it and names the order, and a tap on
// a bagged or a worn cell opens the item's panel.
#include "Equip39Fixture.h"

#include "core/services/MultilingualManager.h"
#include "engine/ui/UiDriver.h"

#include <gtest/gtest.h>

namespace {

using equiptest::GearChain;

std::vector<int> Ids(const std::vector<EquipItem*>& cells) {
    std::vector<int> ids;
    for (const EquipItem* cell : cells) ids.push_back(cell->ItemId);
    return ids;
}

TEST_F(GearChain, RepliedItemsJoinTheGridAndTheSortButtonReordersIt) {
    LobbyUIController* hub = IntoTheLobby();
    ASSERT_NE(hub, nullptr);
    EquipView& view = Shown();
    const std::size_t starter = view.InBackEquips.size();
    ASSERT_GE(starter, 1u) << "the starter kit has a bagged item";
    EXPECT_EQ(BagCells().size(), starter);

    Granted({Entry(9001, "E302", 3, 30, 7), Entry(9002, "E602", 6, 50, 2)});
    ASSERT_EQ(view.InBackEquips.size(), starter + 2);
    std::vector<EquipItem*> cells = BagCells();
    ASSERT_EQ(cells.size(), starter + 2) << "the grid, not only the list, has the new items";
    for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_GE(cells[i - 1]->level, cells[i]->level) << "by level";
    EXPECT_EQ(Ids(cells).front(), 9001);

    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/EquipView/btn_sort"));
    RunUntilReal([] { return false; }, 0.2);
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/EquipView/btn_sort/Text"), MultilingualManager::GetValue(732));
    cells = BagCells();
    for (std::size_t i = 1; i < cells.size(); ++i)
        EXPECT_GE(int(cells[i - 1]->QualityType), int(cells[i]->QualityType)) << "by quality";
    EXPECT_EQ(Ids(cells).front(), 9002);

    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/EquipView/btn_sort"));
    RunUntilReal([] { return false; }, 0.2);
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/EquipView/btn_sort/Text"), MultilingualManager::GetValue(733));
    cells = BagCells();
    for (std::size_t i = 1; i < cells.size(); ++i)
        EXPECT_LE(int(cells[i - 1]->EquipType), int(cells[i]->EquipType)) << "by slot";
    EXPECT_EQ(Ids(cells).back(), 9002) << "the shoes come last";
}

TEST_F(GearChain, TappingABaggedOrAWornCellOpensItsPanel) {
    LobbyUIController* hub = IntoTheLobby();
    ASSERT_NE(hub, nullptr);
    Shown();
    Granted({Entry(9001, "E302", 3, 30, 7)});
    EquipItem* bagged = nullptr;
    for (EquipItem* cell : BagCells())
        if (cell->ItemId == 9001) bagged = cell;
    ASSERT_NE(bagged, nullptr);
    ASSERT_FALSE(PanelOpen());
    ASSERT_TRUE(eng::UiDriver::TapAt(eng::UiDriver::ScreenCentre(bagged->Btn_click->Owner())));
    ASSERT_TRUE(RunUntilReal([] { return PanelOpen(); }, 2)) << "after the press animation";
    hub->EquipInfoPanel->SetActive(false);

    // The starter kit wears one item; its slot's own cell opens the panel too.
    ServiceDeck* worn = nullptr;
    for (const auto& deck : hub->EquipView->ServiceDecks)
        if (deck && deck->BindEquip) worn = deck.Get();
    ASSERT_NE(worn, nullptr) << "the starter kit's worn item is bound to its slot";
    EXPECT_TRUE(worn->ObjEquip->Owner().ActiveInHierarchy());
    EXPECT_TRUE(worn->ObjEquip->IsUse);
    ASSERT_TRUE(eng::UiDriver::TapAt(eng::UiDriver::ScreenCentre(worn->ObjEquip->Btn_click->Owner())));
    EXPECT_TRUE(RunUntilReal([] { return PanelOpen(); }, 2));
}

}  // namespace
