// Replies of the item operations: upgrades and merges of owned items.
#pragma once

#include "core/records/ReplyCommon.h"

// "itemUpgrade": the coin change and the changed item entries.
struct ItemUpgradeBody {
    ENG_RECORD(ItemUpgradeBody, (int32_t, gold), (eng::List<eng::Shared<Backpack>>, backpack))
};
QM_REPLY_RECORD(ItemUpgradeData, ItemUpgradeBody);

// A merge: the coin change, the resulting entries and the server ids consumed.
struct Complex {
    ENG_RECORD(Complex, (int32_t, gold), (eng::List<eng::Shared<Backpack>>, backpack),
               (eng::List<int32_t>, consumeItem))
};

// "complex".
struct ComplexBody {
    ENG_RECORD(ComplexBody, (eng::Shared<Complex>, complex))
};
QM_REPLY_RECORD(ComplexData, ComplexBody);
