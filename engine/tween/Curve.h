// A keyframed curve, as editors draw them: keys of (time, value) with an in
// and an out slope, cubic between keys, flat before the first and after the
// last. Panels use one as the ease of a tween (time and value both 0..1 by
// convention, though any range works).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace eng {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);  // sorted by time here

    // The straight line from (0, 0) to (1, 1).
    static Curve Linear();
    // {"keys": [{"time": 0, "value": 0, "in": 0, "out": 1}, ...]}; slopes
    // default to 0. Absent (with `error` set) when the shape is wrong.
    static std::optional<Curve> FromJson(const nlohmann::json& json, std::string* error = nullptr);

    float At(float time) const;  // 0 for a curve without keys
    bool Empty() const { return keys_.empty(); }
    const std::vector<CurveKey>& Keys() const { return keys_; }

private:
    std::vector<CurveKey> keys_;
};

}  // namespace eng
