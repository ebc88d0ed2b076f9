#include "lobby/shop/DailyDealView.h"

void DailyDealView::Init(const std::function<void()>& callback) {
    if (callback) callback();
}

bool DailyDealView::HasFree() { return false; }
