/*
 * Keeps each count as "stat" marks whose key names the target and the period, so a new day or week
 * counts under a new key without a reset.
 */
#include "app/localserver/TaskProgress.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// Target 3 on day 20000 gives "3@d20000"; its total is plain "3".
std::string KeyOf(RouteContext& ctx, int32_t target, TaskProgress::Scope scope) {
    switch (scope) {
        case TaskProgress::Scope::Day:
            return std::to_string(target) + "@d" + std::to_string(ctx.Day());
        case TaskProgress::Scope::Week:
            return std::to_string(target) + "@w" + std::to_string(ctx.Week());
        case TaskProgress::Scope::Total:
            break;
    }
    return std::to_string(target);
}

}  // namespace

void TaskProgress::Add(RouteContext& ctx, Target target, int32_t amount) {
    if (amount <= 0) return;
    for (Scope scope : {Scope::Day, Scope::Week, Scope::Total}) {
        const std::string key = KeyOf(ctx, target, scope);
        // Summed in 64 bits, then capped so Value can narrow it without loss.
        const int64_t now = ctx.Mark("stat", key) + amount;
        ctx.SetMark("stat", key, std::min<int64_t>(now, std::numeric_limits<int32_t>::max()));
    }
}

int32_t TaskProgress::Value(RouteContext& ctx, int32_t target, Scope scope) {
    return int32_t(ctx.Mark("stat", KeyOf(ctx, target, scope)));
}
