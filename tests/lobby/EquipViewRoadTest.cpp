// The equipment tab after a real start-up against the in-process local
// server, tapped where a player taps: items a reply adds join the grid in the
// order shown, the sort button reorders it and names the order, and a tap on
// a bagged or a worn cell opens the item's panel.
#include "Equip39Fixture.h"

#include "core/services/MultilingualManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using equiptest::GearChain;

std::vector<int> Ids(const std::vector<EquipItem*>& cells) {
    std::vector<int> ids;
    for (const EquipItem* cell : cells) ids.push_back(cell->ItemId);
    return ids;
}

// The starter kit: a worn necklace (E201), a second necklace (E202, 20) and a
// cuirass (E401) in the bag, necklace blueprints and coins for a few levels.
TEST_F(GearChain, TheStarterKitIsWornAndBaggedAsTheServerKeepsIt) {
    LobbyUIController* hub = IntoTheLobby();
    ASSERT_NE(hub, nullptr);
    EquipView& view = Shown();
    ServiceDeck* necklace = Deck(EquipType::Necklace);
    ASSERT_NE(necklace, nullptr);
    ASSERT_TRUE(necklace->BindEquip);
    EXPECT_EQ(necklace->BindEquip->WeaponId, "E201");
    EXPECT_TRUE(necklace->ObjEquip->Owner().ActiveInHierarchy());
    for (::EquipType slot : {EquipType::Gloves, EquipType::Cuirass, EquipType::Belt, EquipType::Shoes})
        EXPECT_FALSE(Deck(slot)->BindEquip) << int(slot);

    std::map<std::string, EquipItem*> bag;
    for (EquipItem* cell : BagCells()) bag[cell->WeaponId] = cell;
    ASSERT_EQ(bag.size(), 2u);
    ASSERT_TRUE(bag.count("E202") && bag.count("E401"));
    EXPECT_EQ(bag["E202"]->QualityType, QualityType::Superior) << "the server keeps qualities as the client reads them";
    EXPECT_FALSE(bag["E202"]->img_redDotForEquip->Owner().ActiveSelf()) << "the necklace slot is worn";
    EXPECT_TRUE(bag["E401"]->img_redDotForEquip->Owner().ActiveSelf()) << "the cuirass slot is empty";
    EXPECT_TRUE(view.CanEquip());

    // Enough coins and necklace blueprints: the worn necklace's arrow bounces.
    EXPECT_TRUE(RunUntilReal([necklace] { return necklace->ObjEquip->isShowUp; }, 20));
    EXPECT_TRUE(necklace->ObjEquip->img_up->Owner().ActiveInHierarchy());
    EXPECT_TRUE(view.GetCanUp());
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/EquipView/Drawings/DrawingItem2/number"),
              fmt::format("x {}", PlayerData::PropsData->GetDrawingsNumber(EquipType::Necklace)));
    EXPECT_EQ(view.text_atkValue->Text(), std::to_string(PlayerData::ATK));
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

    // Each tap the next order: its key never rises (slots never fall), and its label.
    struct Step {
        int label;
        int (*key)(const EquipItem&);
        int first, last;
    };
    const Step steps[] = {{732, [](const EquipItem& c) { return int(c.QualityType); }, 9002, 0},
                          {733, [](const EquipItem& c) { return -int(c.EquipType); }, 0, 9002}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        ASSERT_TRUE(eng::UiDriver::Tap("Canvas/EquipView/btn_sort"));
        RunUntilReal([] { return false; }, 0.2);
        EXPECT_EQ(eng::UiDriver::TextOf("Canvas/EquipView/btn_sort/Text"), MultilingualManager::GetValue(s.label));
        cells = BagCells();
        for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_GE(s.key(*cells[i - 1]), s.key(*cells[i]));
        if (s.first) {
            EXPECT_EQ(Ids(cells).front(), s.first);
        }
        if (s.last) {
            EXPECT_EQ(Ids(cells).back(), s.last) << "the shoes come last";
        }
    }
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
    ASSERT_TRUE(RunUntilReal([] { return PanelOpen(); }, 20)) << "after the press animation";
    hub->EquipInfoPanel->SetActive(false);

    // The starter kit wears one item; its slot's own cell opens the panel too.
    ServiceDeck* worn = nullptr;
    for (const auto& deck : hub->EquipView->ServiceDecks)
        if (deck && deck->BindEquip) worn = deck.Get();
    ASSERT_NE(worn, nullptr) << "the starter kit's worn item is bound to its slot";
    EXPECT_TRUE(worn->ObjEquip->Owner().ActiveInHierarchy());
    EXPECT_TRUE(worn->ObjEquip->IsUse);
    ASSERT_TRUE(eng::UiDriver::TapAt(eng::UiDriver::ScreenCentre(worn->ObjEquip->Btn_click->Owner())));
    EXPECT_TRUE(RunUntilReal([] { return PanelOpen(); }, 20));
}

}  // namespace
