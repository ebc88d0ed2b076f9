// GearRecords: what the hero and equipment views both read of the owned
// records: the list of one kind (heroes wear slot 1), whether a merge is
// possible in it and the merge views' rules (dots, one-key offer, grid order).
#pragma once

#include <memory>
#include <vector>

class BackpackItemData;
class PlayerData;
namespace Template {
class static_combine_formula;
}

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

    // The formula row of a quality, or null (logged).
    static const Template::static_combine_formula* Formula(int quality);
    // The next step of the quality ladder (10 20 30 40 41 42 50 51 52 60 61 62); 0 after 62 or off the ladder.
    static int NextQuality(int quality);
    // How many other records are `main`'s materials by HasMerge's rule.
    static int MaterialCount(const Records& records, const BackpackItemData& main);
    // Writes every record's IsCanSyn: its material count reaches its CostNum.
    static void SetSynRedDot(const Records& records);
    // The one-key merge has something to do. Equipment: mains of 10, 20, 30,
    // 42, 52 (the plus mains count base items of their tier); heroes: 10, 20, 30 only.
    static bool CanOnceSyn(const Records& records, bool heroes);
    // Grid order while `main` is chosen: its candidates, the main, then the
    // other qualities; `sorted` is already ordered by quality, highest first.
    static Records ListSort(const Records& sorted, const BackpackItemData& main);
};
