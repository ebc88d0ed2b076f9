// MonthlyCardsView: the month cards. So far its least form: the home view's dot.
#pragma once

class MonthlyCardsView {
public:
    // Whether an owned month card has not had today's reward (none yet).
    static bool HasDailyReward();
};
