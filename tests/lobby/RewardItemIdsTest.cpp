// The shipped item, reward and draw-box rows name items by the reward item
// ids the client code and the server speak: 2 gems, 3 coins, 4 gene, 5 exp
// bottle, 6-10 blueprints, 11 revive coin, 12/13 keys, 14 exp, 15 energy, 16
// a blueprint of no slot, 17-22 equipment, 23/24 patrol income. The local
// server reads the same rows the same way.
#include "app/localserver/BattleContent.h"
#include "app/localserver/ServerTables.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_drawbox_data.h"
#include "core/tables/Template/static_item_data.h"
#include "core/tables/Template/static_language_list.h"
#include "core/tables/Template/static_paper_data.h"
#include "core/tables/Template/static_product_data.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/render/Sprite.h"
#include "tests/fixtures/ShippedTables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace Template;

class RewardItemIdsTest : public ShippedTablesTest {
protected:
    static std::string English(const std::string& key) {
        const auto* row = static_language_list::Tables.Get(TabGet::Get_static_language_list_ORDERID(key));
        return row ? row->En : "(no text " + key + ")";
    }
    static int32_t ItemOf(const static_reward_data& row) { return std::stoi(row.ItemId); }
};

TEST_F(RewardItemIdsTest, ItemRowsFollowTheRewardIds) {
    struct Case {
        int32_t id;
        const char* name;
        const char* pic;
    };
    const Case cases[] = {
        {2, "Gem", "gem"},
        {3, "Gold", "gold"},
        {4, "Gene", "gene"},
        {5, "Exp bottle", "expbottle"},
        {6, "Necklace blueprint", "bp2"},
        {7, "Gloves blueprint", "bp3"},
        {8, "Cuirass blueprint", "bp4"},
        {9, "Belt blueprint", "bp5"},
        {10, "Shoes blueprint", "bp6"},
        {11, "Revive coin", "revive"},
        {12, "White key", "key0"},
        {13, "Black key", "key1"},
        {14, "Exp", "exp"},
        {15, "Energy", "energy"},
        {16, "Random blueprint", "bp0"},
        {17, "Weapon", "equip1"},
        {18, "Necklace", "equip2"},
        {19, "Gloves", "equip3"},
        {20, "Cuirass", "equip4"},
        {21, "Belt", "equip5"},
        {22, "Shoes", "equip6"},
        {23, "Patrol gold", "patrolgold"},
        {24, "Patrol exp", "patrolexp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.id));
        // Looked up by item id or by row id (the reward cell and tooltip do both): the same row.
        ASSERT_EQ(TabGet::Get_static_item_data_ORDERID(c.id), c.id);
        const auto* row = static_item_data::Tables.Get(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->ItemId, c.id);
        EXPECT_EQ(English(row->ItemName), c.name);
        EXPECT_EQ(row->Pic, c.pic);
        EXPECT_TRUE(eng::Sprite::Resolve("Sprite/" + row->Pic)) << row->Pic << " has no picture";
        // Blueprints of slots 2..6 are items 6..10: subtype + 4.
        if (c.id >= 6 && c.id <= 10) {
            EXPECT_EQ(row->SubType + 4, c.id);
        }
    }
    // Patrol income rows hold the minutes one unit stands for.
    EXPECT_GT(static_item_data::Tables.Get(23)->PatrolGold, 0);
    EXPECT_GT(static_item_data::Tables.Get(24)->PatrolExp, 0);
    // The blueprint of no slot is the paper table's random blueprint.
    ASSERT_NE(static_paper_data::Tables.Get(1), nullptr);
    EXPECT_EQ(static_paper_data::Tables.Get(1)->PaperId, 16);
}

TEST_F(RewardItemIdsTest, RewardRowsNameCoinsExpAndEnergyByTheirIds) {
    struct Case {
        int32_t rewardId;
        const char* itemId;
        int32_t amount;
    };
    const Case cases[] = {
        {101, "3", 250}, {101, "14", 120}, {140, "3", 2200}, {140, "14", 900}, {203, "3", 3000}, {306, "2", 120},
        {400, "2", 50},  {511, "3", 2000}, {511, "2", 100},  {800, "3", 5000}, {801, "15", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("reward " + std::to_string(c.rewardId) + " item " + c.itemId);
        bool found = false;
        for (int rowId : TabGet::Get_static_reward_data_ORDERIDs(c.rewardId)) {
            const auto* row = static_reward_data::Tables.Get(rowId);
            if (row->ItemId != c.itemId) continue;
            found = true;
            EXPECT_EQ(row->ItemMinNum, c.amount);
        }
        EXPECT_TRUE(found);
    }
    // Every item a reward names (item type 1) has its row, and none the unused id 1.
    for (const auto& row : static_reward_data::Tables) {
        if (row.ItemType != 1) continue;
        SCOPED_TRACE("reward row " + std::to_string(row.OrderId));
        EXPECT_NE(TabGet::Get_static_item_data_ORDERID(ItemOf(row)), 0);
        EXPECT_NE(ItemOf(row), 1);
    }
}

TEST_F(RewardItemIdsTest, DrawBoxesShopPricesAndTextsUseTheNewIds) {
    // Keys: box 1 the white key, box 2 the black key; gems pay otherwise.
    const std::pair<int32_t, int32_t> keys[] = {{1, 12}, {2, 13}};
    for (const auto& [box, key] : keys) {
        SCOPED_TRACE("box " + std::to_string(box));
        ASSERT_NE(static_drawbox_data::Tables.Get(box), nullptr);
        EXPECT_EQ(static_drawbox_data::Tables.Get(box)->CostKey, key);
    }
    for (const auto& row : static_drawbox_data::Tables) EXPECT_EQ(row.CostId, 2) << "box " << row.Id;
    // Shop prices are in gems (2) or coins (3), never the unused id 1.
    for (const auto& row : static_product_data::Tables)
        EXPECT_TRUE(row.CostId == 2 || row.CostId == 3) << "product " << row.ProductId << " costs " << row.CostId;

    const std::map<int32_t, std::string> texts = {{840, "Level up! Lv."}, {1036, "Open x1"}, {1037, "Open x10"}};
    for (const auto& [id, text] : texts) {
        ASSERT_NE(static_language_list::Tables.Get(id), nullptr) << id;
        EXPECT_EQ(static_language_list::Tables.Get(id)->En, text) << id;
    }
}

TEST_F(RewardItemIdsTest, TheLocalServerReadsTheSameRowsAsTheClient) {
    // Elite completion rewards: what the server grants is what the client's rows say.
    const BattleContent& content = BattleContent::Get();
    ASSERT_FALSE(content.Levels(BattleContent::kElite).empty());
    for (const auto& level : content.Levels(BattleContent::kElite)) {
        SCOPED_TRACE("elite level " + std::to_string(level.level));
        std::map<int32_t, int32_t> client;  // a later row of an item replaces the earlier amount
        for (int rowId : TabGet::Get_static_reward_data_ORDERIDs(level.rewardId)) {
            const auto* row = static_reward_data::Tables.Get(rowId);
            if (row->ItemType == 1) client[ItemOf(*row)] = row->ItemMinNum;
        }
        const BattleContent::Completion server = content.CompletionReward(level.rewardId);
        EXPECT_EQ(server.diamond, client[2]);
        EXPECT_EQ(server.gene, client[4]);
        EXPECT_EQ(server.blackKey, client[13]);
        EXPECT_GT(server.diamond + server.gene + server.blackKey, 0);
    }
    // Draw boxes: the server's gem prices are the client's.
    const auto& boxes = ServerTables::Get().Boxes();
    ASSERT_EQ(int(boxes.size()), static_drawbox_data::Tables.Count());
    for (const auto& box : boxes) {
        const auto* row = static_drawbox_data::Tables.Get(box.id);
        ASSERT_NE(row, nullptr) << box.id;
        EXPECT_EQ(box.oneCost, row->OneCostNum);
        EXPECT_EQ(box.tenCost, row->TenCostNum);
    }
    // Daily goods: the server charges the price the client shows, in the currency it shows.
    for (const auto& goods : ServerTables::Get().DailyGoods()) {
        const auto* row = static_product_data::Tables.Get(TabGet::Get_static_product_data_ORDERID(goods.productId));
        ASSERT_NE(row, nullptr) << goods.productId;
        EXPECT_EQ(goods.costId, row->CostId) << goods.productId;
        EXPECT_EQ(goods.costNum, row->CostNum);
        EXPECT_FALSE(goods.rewards.empty()) << goods.productId;
    }
}

}  // namespace
