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
    // Some record has as many partners (the same item at the same quality) as
    // the merge formula of its quality asks; a quality without a formula never merges.
    static bool HasMerge(const Records& records);
};
