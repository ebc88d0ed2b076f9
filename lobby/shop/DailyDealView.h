// DailyDealView: the daily, weekly and monthly deals. So far its least form:
// what the home view's dot asks.
#pragma once

#include <functional>

class DailyDealView {
public:
    // Rebuilds the deal cells (none yet), then runs `callback`.
    static void Init(const std::function<void()>& callback);
    // Whether a deal has a free or ad claim left (none yet).
    static bool HasFree();
};
