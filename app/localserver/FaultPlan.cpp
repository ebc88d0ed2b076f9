#include "app/localserver/FaultPlan.h"

#include <utility>

void FaultPlan::Set(const std::string& route, RouteFault fault) {
    std::lock_guard lock(mutex_);
    faults_[route] = std::move(fault);
}

void FaultPlan::Clear(const std::string& route) {
    std::lock_guard lock(mutex_);
    faults_.erase(route);
}

void FaultPlan::ClearAll() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<RouteFault> FaultPlan::Take(const std::string& route) {
    std::lock_guard lock(mutex_);
    const auto it = faults_.find(route);
    if (it == faults_.end()) return std::nullopt;
    RouteFault fault = it->second;
    if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
    return fault;
}
