// Consumables, owned-item records and merged rewards.
#include "core/player/BackpackItemData.h"
#include "core/player/PropsData.h"
#include "core/player/RewardProcesseData.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// One PropsData goes through all the cases, so each row holds a slot, a change and the running
// counts after it. The last row takes 8 from the 5 necklace blueprints and expects -3, as counts
// may fall below zero.
TEST(PropsData, BlueprintsCountPerSlotAndAlwaysNotify) {
    PropsData props;
    int raised = 0;
    const int id = props.SubscribeUpdataDrawings([&] { ++raised; });
    struct Case {
        int slot;
        int value;
        int necklace, gloves, cuirass, belt, shoes;
    };
    const Case cases[] = {
        {2, 5, 5, 0, 0, 0, 0}, {3, 2, 5, 2, 0, 0, 0}, {4, 1, 5, 2, 1, 0, 0}, {5, 7, 5, 2, 1, 7, 0},
        {6, 9, 5, 2, 1, 7, 9}, {1, 4, 5, 2, 1, 7, 9}, {7, 4, 5, 2, 1, 7, 9}, {2, -8, -3, 2, 1, 7, 9},
    };
    int expectedRaised = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        props.changeDrawings(static_cast<EquipType>(c.slot), c.value);
        EXPECT_EQ(raised, ++expectedRaised);  // slots 1 and 7 change no count but still notify
        EXPECT_EQ(props.NecklaceDrawings, c.necklace);
        EXPECT_EQ(props.GetDrawingsNumber(EquipType::Gloves), c.gloves);
        EXPECT_EQ(props.CuirassDrawings, c.cuirass);
        EXPECT_EQ(props.BeltDrawings, c.belt);
        EXPECT_EQ(props.GetDrawingsNumber(EquipType::Shoes), c.shoes);
    }
    // A slot that has no blueprints reads as 0 and does not fail.
    EXPECT_EQ(props.GetDrawingsNumber(static_cast<EquipType>(1)), 0);
    props.UnsubscribeUpdataDrawings(id);
    // After unsubscribing, a change still alters the count but no longer calls the handler, so
    // raised keeps its value.
    props.changeDrawings(EquipType::Belt, 1);
    EXPECT_EQ(raised, expectedRaised);
}

TEST(PropsData, CountChangesAreUnboundedButNeverWrap) {
    // The constructor takes bare numbers in a fixed order: the third is the exp bottles (10),
    // followed by resurrection coins (2), Aries keys (3) and black keys (4). The checks below
    // count from these.
    PropsData props(0, 1, 10, 2, 3, 4, 0, 0, 0, 0, 0);
    props.changeExpBottle(-3);
    EXPECT_EQ(props.ExpBottle, 7);
    EXPECT_EQ(props.ChangeExpBottleValue, 3);
    props.changeExpBottle(INT_MIN);
    // ChangeExpBottleValue holds the size of the last change without its sign. The size of INT_MIN
    // does not fit in an int, so it stops at INT_MAX.
    EXPECT_EQ(props.ChangeExpBottleValue, INT_MAX);
    props.changeExpBottle(-10);
    // The count stood at 7 + INT_MIN, and ten less would pass the lower end, so it stays at
    // INT_MIN.
    EXPECT_EQ(props.ExpBottle, INT_MIN);
    props.changeGene(INT_MAX);
    props.changeGene(INT_MAX);
    EXPECT_EQ(props.Gene, INT_MAX);
    props.changeAriesChestKey(-5);
    props.changeBlackChestKey(2);
    props.changeResurrectionCoin(1);
    EXPECT_EQ(props.AriesChestKey, -2);
    EXPECT_EQ(props.BlackChestKey, 6);
    EXPECT_EQ(props.ResurrectionCoin, 3);
}

// IsCanSyn is not among the arguments of RefreshData, so a refresh with new server values must
// leave it as it was. The numbers 2, 4 and 41 are the item type, the slot and the quality, which
// the constructor turns into enum values.
TEST(BackpackItemData, RefreshKeepsTheMergeMark) {
    BackpackItemData item(7, "E101", 3, 1, 2, 4, 41, 1);
    EXPECT_FALSE(item.IsCanSyn);
    EXPECT_EQ(item.EquipType, EquipType::Cuirass);
    EXPECT_EQ(item.BackpackItemType, BackpackItemType::Equip);
    EXPECT_EQ(item.QualityType, QualityType::Outstanding_1);
    item.IsCanSyn = true;
    item.RefreshData(7, "E102", 4, 1, 2, 4, 42, 2);
    EXPECT_TRUE(item.IsCanSyn);
    EXPECT_EQ(item.NameId, "E102");
    EXPECT_EQ(item.Level, 4);
    EXPECT_EQ(item.Status, 2);
}

// Even with no rewards the result is an object with an empty item list, so a caller can walk the
// list without a null check. Null rewards and rewards without a list are passed over.
TEST(RewardProcesseData, MergesCountsAndSharesItemEntries) {
    EXPECT_EQ(RewardProcesseData::GetAllReward({})->gold, 0);
    ASSERT_TRUE(RewardProcesseData::GetAllReward({})->backpack);
    EXPECT_TRUE(RewardProcesseData::GetAllReward({})->backpack->empty());

    auto a = std::make_shared<Reward>();
    a->gold = 10;
    a->gene = 1;
    a->backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>();
    a->backpack->push_back(std::make_shared<Backpack>());
    auto b = std::make_shared<Reward>();  // no item list
    b->gold = INT_MAX;
    b->blackSheepKey = 2;
    auto c = std::make_shared<Reward>();
    // Both places of this list hold the same Backpack pointer, and the merge keeps both: 1 + 0 + 2
    // gives three entries.
    c->backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>(2, std::make_shared<Backpack>());

    const auto all = RewardProcesseData::GetAllReward({a, nullptr, b, c});
    EXPECT_EQ(all->gold, INT_MAX);  // saturated
    EXPECT_EQ(all->gene, 1);
    EXPECT_EQ(all->blackSheepKey, 2);
    ASSERT_EQ(all->backpack->size(), 3u);
    // The merged list points at the source entries, so changing an item through it also changes
    // the reward it came from.
    EXPECT_EQ((*all->backpack)[0], (*a->backpack)[0]);  // the same entry object
    EXPECT_EQ((*all->backpack)[2], (*c->backpack)[1]);
}

}  // namespace
