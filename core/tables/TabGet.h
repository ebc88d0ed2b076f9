// Reverse lookups: the key of the row (or the keys of the rows) whose fields
// hold given values. Key 0 (or an empty list) means no row matched. The
// numbered scans read keys 1 to the row count, which the scanned tables keep
// without gaps; nothing is cached between calls.
#pragma once

#include <string>
#include <vector>

class TabGet {
public:
    static int Get_static_language_list_ORDERID(const std::string& languageId);
    static int Get_static_artifact_data_ORDERID(const std::string& weaponId, int level);
    static int Get_static_artifact_data_ORDERID(const std::string& weaponId);
    // Levels up to nowLevel that have an upgrade cost.
    static std::vector<int> Get_static_artifact_data_ORDERIDS(const std::string& weaponId, int nowLevel);
    static int Get_static_character_attribute_ORDERID(const std::string& charId);
    static int Get_static_gear_data_ORDERID(const std::string& weaponId);
    static int Get_static_upgrade_data_ORDERID(int equipType, int qualityType);
    static std::vector<int> Get_static_reward_data_ORDERIDs(int rewardid);
    static int Get_static_award_level_ORDERID(int levelid, int boxId);
    static int Get_static_award_level_ORDERID(int levelid);
    static int Get_static_item_data_ORDERID(int itemId);
    static int Get_static_combine_formula_ORDERID(int quality);
    // These two walk the products in table order and answer OrderId fields.
    static int Get_static_product_data_ORDERID(int productId);
    static std::vector<int> Get_static_product_data_ORDERID(int productType, int productSubtype);
    static int Get_static_fund_level_ORDERID(int level);
    // General talents (keys 1 to 200) of one player level.
    static std::vector<int> Get_static_dna_data_ORDERIDS(int level);
    // Keys 1 to 200, then the core talents 241 to 261.
    static int Get_static_dna_data_ORDERID(int evolveId);
    // General talents of the player's level (PlayerData::PlayerLevel), in table order.
    static std::vector<int> Get_static_dna_data_ORDERIDS();
    // The last core talent (241 to 260) whose level the player has reached;
    // 0 once the player is at or past row 261's level.
    static int Get_static_dna_data_ORDERID();
    static int Get_static_mission_data_ORDERID(int taskId);
    static int Get_static_checkin_cum_ORDERID(int day);
    static int Get_static_account_level_ORDERTD(int level);
    static int GetCommodityId(const std::string& productId);
    static int Get_static_buff_data_ORDERID(const std::string& weaponId);
    // The card's first-level row.
    static int Get_static_Weapon_attribute_ORDERID(const std::string& weaponId);
};
