// A path for path tweens: straight legs, a Catmull-Rom curve through the
// points, or cubic Bezier segments. A tween runs along it by length, so at a
// linear ease it moves at a constant speed. Lengths are measured on
// `resolution` samples per segment.
#pragma once

#include "engine/scene/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class PathKind { Linear, CatmullRom, CubicBezier };

class Path {
public:
    // `start` is where the path begins (a tween passes the object's position
    // when it starts); `points` are the rest. CubicBezier takes them in threes
    // per segment: first control, second control, segment end. Absent (with
    // `error` set) when the points do not fit the kind.
    static std::optional<Path> Make(PathKind kind, Vec3 start, const std::vector<Vec3>& points, int resolution = 10,
                                    std::string* error = nullptr);

    // The point at a fraction (0..1) of the length.
    Vec3 At(float fraction) const;
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    int Segments() const { return segments_; }
    Vec3 End() const { return At(1); }

private:
    Path() = default;
    Vec3 OnSegment(int segment, float u) const;  // exact curve, u in 0..1

    PathKind kind_ = PathKind::Linear;
    std::vector<Vec3> nodes_;  // start first
    int segments_ = 0;
    int resolution_ = 1;
    std::vector<float> lengths_;  // running length at each sample (segments_ * resolution_ + 1)
};

}  // namespace eng
