/*
 * Builds a curve from keys, given directly or as JSON, and evaluates it between the two keys
 * around a time. The constructor sorts the keys, and At depends on that order for its binary
 * search. Outside the keys the curve holds its first or last value.
 */
#include "engine/tween/Curve.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace eng {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // Stable, so keys that share a time keep their given order and can form a step.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

// Slopes of 1 on both ends make the cubic a straight line, so At(t) is t from 0 to 1.
Curve Curve::Linear() { return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

std::optional<Curve> Curve::FromJson(const nlohmann::json& json, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<Curve> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!json.is_object() || !json.contains("keys") || !json["keys"].is_array())
        return fail("curve: no \"keys\" array");
    std::vector<CurveKey> keys;
    for (const auto& k : json["keys"]) {
        if (!k.is_object() || !k.contains("time") || !k.contains("value"))
            return fail("curve: a key lacks time or value");
        auto num = [&](const char* name, float& out) {
            // A missing field keeps the key's default. Time and value were checked above, so this
            // concerns only the slopes.
            if (!k.contains(name)) return true;
            if (!k[name].is_number()) return false;
            out = k[name].get<float>();
            return std::isfinite(out);
        };
        CurveKey key;
        if (!num("time", key.time) || !num("value", key.value) || !num("in", key.inSlope) || !num("out", key.outSlope))
            return fail("curve: a key holds a value that is not a finite number");
        keys.push_back(key);
    }
    // An empty array is accepted; At then returns 0.
    return Curve(std::move(keys));
}

float Curve::At(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // For a time strictly between the first and last key this finds the first later key, so both
    // neighbours exist. On a step between them, the last key at that time becomes a.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    // Cubic Hermite with the keys' slopes scaled to the span.
    const float u = (time - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // At u = 0 only h00 is 1 and at u = 1 only h01, so the curve meets both keys. Slopes are per
    // unit of time, hence the factor span. Keys (0, 0) and (2, 4) with flat slopes give 2 at time
    // 1, where h01 is 0.5.
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    return h00 * a.value + h10 * span * a.outSlope + h01 * b.value + h11 * span * b.inSlope;
}

}  // namespace eng
