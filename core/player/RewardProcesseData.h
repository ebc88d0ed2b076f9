// RewardProcesseData: merges several rewards into one, for the home view's
// single pop-up over several claims.
#pragma once

#include "core/records/ReplyCommon.h"

#include <vector>

class RewardProcesseData {
public:
    // Sums of the counts, and every item entry of every reward in order (the
    // same entry objects). Absent rewards and item lists add nothing.
    static eng::Shared<Reward> GetAllReward(const std::vector<eng::Shared<Reward>>& rewards);
};
