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
    // Some record M has as many materials as the merge formula of its quality
    // asks. A material is another record, never of a +1/+2 quality: by card
    // id (CostType 1) at M's quality, or by slot (CostType 2) at M's quality,
    // or at M's tier when M is itself +1/+2. A quality without a formula is
    // logged and never merges.
    static bool HasMerge(const Records& records);
    static bool IsPlusQuality(int quality) { return quality % 10 != 0; }
};
