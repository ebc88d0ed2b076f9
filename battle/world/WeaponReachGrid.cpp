#include "battle/world/WeaponReachGrid.h"

#include <algorithm>
#include <cmath>

namespace {

bool Finite(eng::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Widens a reach square so that no rounding of the distance test can put a
// touching enemy outside it.
float Pad(eng::Vec2 c, float r) { return 1e-4f * (1.0f + std::abs(c.x) + std::abs(c.y) + r); }

}  // namespace

void WeaponReachGrid::Build(const std::vector<eng::Vec2>& centres, const std::vector<float>& ranges) {
    always_.clear();
    items_.clear();
    start_.clear();
    cols_ = rows_ = 0;

    // Binned weapons and their mean reach, which sets the cell size.
    std::vector<int> binned;
    binned.reserve(centres.size());
    double sum = 0;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const float r = ranges[i];
        if (!(r > 0)) continue;  // reaches nothing (NaN included)
        if (!Finite(centres[i]) || !std::isfinite(r)) {
            always_.push_back(int(i));
            continue;
        }
        binned.push_back(int(i));
        sum += r;
    }
    if (binned.empty()) return;

    cell_ = std::clamp(float(2.0 * sum / double(binned.size())), 0.25f, 4.0f);
    // Very wide weapons are tested by everyone; the rest fix the grid's extent.
    eng::Vec2 lo{0, 0}, hi{0, 0};
    bool any = false;
    std::vector<int> kept;
    kept.reserve(binned.size());
    for (int i : binned) {
        const float r = ranges[std::size_t(i)] + Pad(centres[std::size_t(i)], ranges[std::size_t(i)]);
        if (2.0f * r > float(kMaxSpanCells) * cell_) {
            always_.push_back(i);
            continue;
        }
        const eng::Vec2 c = centres[std::size_t(i)];
        lo = any ? glm::min(lo, c - r) : c - r;
        hi = any ? glm::max(hi, c + r) : c + r;
        any = true;
        kept.push_back(i);
    }
    std::sort(always_.begin(), always_.end());
    if (!any) return;

    // Grow the cell until the grid fits its budget (weapons far apart).
    auto extent = [&](float s, int& c, int& r) {
        const double cx = std::floor(double(hi.x - lo.x) / s) + 1;
        const double cy = std::floor(double(hi.y - lo.y) / s) + 1;
        c = int(std::min(cx, 1e9));
        r = int(std::min(cy, 1e9));
        return cx * cy;
    };
    while (extent(cell_, cols_, rows_) > double(kMaxCells)) cell_ *= 2.0f;
    origin_ = lo;

    auto cellX = [&](float x) { return std::clamp(int(std::floor((x - origin_.x) / cell_)), 0, cols_ - 1); };
    auto cellY = [&](float y) { return std::clamp(int(std::floor((y - origin_.y) / cell_)), 0, rows_ - 1); };

    start_.assign(std::size_t(cols_) * std::size_t(rows_) + 1, 0);
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            for (std::size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
            items_.resize(std::size_t(start_.back()));
        }
        std::vector<int> fill;
        if (pass == 1) fill.assign(start_.begin(), start_.end() - 1);
        for (int i : kept) {
            const eng::Vec2 c = centres[std::size_t(i)];
            const float r = ranges[std::size_t(i)] + Pad(c, ranges[std::size_t(i)]);
            const int x0 = cellX(c.x - r), x1 = cellX(c.x + r);
            const int y0 = cellY(c.y - r), y1 = cellY(c.y + r);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const std::size_t cell = std::size_t(y) * std::size_t(cols_) + std::size_t(x);
                    if (pass == 0)
                        ++start_[cell + 1];
                    else
                        items_[std::size_t(fill[cell]++)] = i;
                }
        }
    }
}

void WeaponReachGrid::Gather(eng::Vec2 p, std::vector<int>& out) const {
    out.clear();
    const int* cellBegin = nullptr;
    const int* cellEnd = nullptr;
    if (cols_ > 0 && Finite(p)) {
        const float fx = std::floor((p.x - origin_.x) / cell_);
        const float fy = std::floor((p.y - origin_.y) / cell_);
        if (fx >= 0 && fy >= 0 && fx < float(cols_) && fy < float(rows_)) {
            const std::size_t cell = std::size_t(fy) * std::size_t(cols_) + std::size_t(fx);
            cellBegin = items_.data() + start_[cell];
            cellEnd = items_.data() + start_[cell + 1];
        }
    }
    if (always_.empty()) {
        if (cellBegin) out.assign(cellBegin, cellEnd);
        return;
    }
    if (!cellBegin) {
        out = always_;
        return;
    }
    out.resize(std::size_t(cellEnd - cellBegin) + always_.size());
    std::merge(cellBegin, cellEnd, always_.begin(), always_.end(), out.begin());
}

void WeaponReachGrid::BuildPoints(const std::vector<eng::Vec2>& points, float reach) {
    points_ = points;
    reaches_.assign(points.size(), reach);
    Build(points_, reaches_);
}

bool WeaponReachGrid::AnyWithin(eng::Vec2 p, bool inclusive) {
    Gather(p, scratch_);
    for (int i : scratch_) {
        const float d = glm::length(points_[std::size_t(i)] - p);
        const float r = reaches_[std::size_t(i)];
        if (inclusive ? d <= r : d < r) return true;
    }
    return false;
}
