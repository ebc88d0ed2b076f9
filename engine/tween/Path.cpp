/*
 * Builds paths and finds points on them by length. Make lays out the nodes and walks the curve
 * once, storing the running length at its samples; At looks a wanted length up in that table and
 * turns it into a segment and a curve parameter for OnSegment. The table must match segments_ and
 * resolution_, since At derives the segment from a sample's index.
 */
#include "engine/tween/Path.h"

#include <algorithm>

namespace eng {

std::optional<Path> Path::Make(PathKind kind, Vec3 start, const std::vector<Vec3>& points, int resolution,
                               std::string* error) {
    if (kind == PathKind::CubicBezier && points.size() % 3 != 0) {
        if (error) *error = "path: cubic Bezier points come in threes (control, control, end)";
        return std::nullopt;
    }
    Path path;
    path.kind_ = kind;
    // A straight leg is measured exactly by its two ends, so one sample is enough.
    path.resolution_ = kind == PathKind::Linear ? 1 : std::max(1, resolution);
    path.nodes_.reserve(points.size() + 1);
    path.nodes_.push_back(start);
    path.nodes_.insert(path.nodes_.end(), points.begin(), points.end());
    path.segments_ = kind == PathKind::CubicBezier ? int(points.size() / 3) : int(points.size());

    const int samples = path.segments_ * path.resolution_;
    path.lengths_.assign(1, 0.0f);
    path.lengths_.reserve(samples + 1);
    Vec3 last = start;
    for (int i = 1; i <= samples; ++i) {
        // u runs from 1 / resolution_ to 1, never 0, so a segment's end is sampled on that segment
        // and no node past the last is read. At resolution 10, i = 10 is segment 0 at u = 1 and i
        // = 11 is segment 1 at u = 0.1.
        const Vec3 p =
            path.OnSegment((i - 1) / path.resolution_, float((i - 1) % path.resolution_ + 1) / float(path.resolution_));
        path.lengths_.push_back(path.lengths_.back() + glm::length(p - last));
        last = p;
    }
    return path;
}

Vec3 Path::OnSegment(int segment, float u) const {
    switch (kind_) {
        case PathKind::Linear:
            return glm::mix(nodes_[segment], nodes_[segment + 1], u);
        case PathKind::CubicBezier: {
            const Vec3& a = nodes_[segment * 3];
            const Vec3& c1 = nodes_[segment * 3 + 1];
            const Vec3& c2 = nodes_[segment * 3 + 2];
            const Vec3& b = nodes_[segment * 3 + 3];
            const float v = 1 - u;
            return v * v * v * a + 3 * v * v * u * c1 + 3 * v * u * u * c2 + u * u * u * b;
        }
        case PathKind::CatmullRom: {
            // The ends repeat themselves as the outer control points.
            const int last = int(nodes_.size()) - 1;
            const Vec3& p0 = nodes_[std::max(0, segment - 1)];
            const Vec3& p1 = nodes_[segment];
            const Vec3& p2 = nodes_[segment + 1];
            const Vec3& p3 = nodes_[std::min(last, segment + 2)];
            const float u2 = u * u;
            const float u3 = u2 * u;
            return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                           (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
        }
    }
    return nodes_[segment];
}

Vec3 Path::At(float fraction) const {
    if (segments_ == 0) return nodes_.front();
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction >= 1) return nodes_.back();
    const float total = Length();
    if (total <= 0) return nodes_.back();
    const float want = fraction * total;
    // The sample bracket holding that length, then the curve parameter inside it.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), want);
    // With lengths 0, 3, 4 and fraction 0.5, want is 2: hi = 1, lo = 0 and within = 2/3. The clamp
    // covers a want that rounding lifts to the total, where upper_bound returns the end.
    const int hi = std::clamp(int(it - lengths_.begin()), 1, int(lengths_.size()) - 1);
    const int lo = hi - 1;
    const float span = lengths_[hi] - lengths_[lo];
    const float within = span > 0 ? (want - lengths_[lo]) / span : 0.0f;
    const int segment = lo / resolution_;
    const float u = (float(lo % resolution_) + within) / float(resolution_);
    return OnSegment(segment, u);
}

}  // namespace eng
