#include "lobby/shop/MonthlyCardsView.h"

bool MonthlyCardsView::HasDailyReward() { return false; }
