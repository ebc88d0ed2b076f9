// GearRecords: what the hero and equipment views both read of the owned
// records: the list of one kind (heroes wear slot 1) and whether a merge is
// possible in it.
#pragma once

#include <memory>
#include <vector>

class BackpackItemData;
class PlayerData;

class GearRecords {
public:
    using Records = std::vector<std::shared_ptr<BackpackItemData>>;

    // The player's hero records (heroes true) or equipment records, in backpack order.
    static Records Gather(const PlayerData& player, bool heroes);
    // Some record (worn ones too) has as many merge materials as the formula of
    // its quality asks: by card id (CostType 1) or by slot (2, the same tier for
    // a "+1"/"+2" main); "+1"/"+2" records are never materials. A quality
    // without a formula is logged and never merges.
    static bool HasMerge(const Records& records);
};
