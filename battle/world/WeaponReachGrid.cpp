/*
 * Builds a hashed uniform grid over circles of reach and answers which of them may touch a point.
 * Build splits the weapons into binned and always-tested ones, picks a cell size, counts the items
 * of each cell and packs them into one shared array. CellItems finds a point's cell with the same
 * hash probe that filled the table. Gather and Candidates merge that cell with the always-tested
 * list, and AnyWithin adds the exact distance test. Queries answer from the latest build.
 */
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
    slots_.clear();
    mask_ = 0;
    // With no columns CellItems returns nothing, so the early returns below leave a usable index
    // that holds just the always-tested weapons.
    cols_ = rows_ = 0;

    // Binned weapons and their mean reach, which sets the cell size.
    binned_.clear();
    double sum = 0;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const float r = ranges[i];
        if (!(r > 0)) continue;  // reaches nothing (NaN included)
        if (!Finite(centres[i]) || !std::isfinite(r)) {
            always_.push_back(int(i));
            continue;
        }
        binned_.push_back(int(i));
        sum += r;
    }
    if (binned_.empty()) return;

    // Twice the mean reach makes an average weapon about one cell wide: reaches of 0.2 and 0.6
    // give a cell of 0.8.
    cell_ = std::clamp(float(2.0 * sum / double(binned_.size())), 0.25f, 4.0f);
    // Very wide weapons are tested by everyone; the rest fix the grid's extent.
    eng::Vec2 lo{0, 0}, hi{0, 0};
    bool any = false;
    spans_.clear();
    for (int i : binned_) {
        const float r = ranges[std::size_t(i)] + Pad(centres[std::size_t(i)], ranges[std::size_t(i)]);
        // With a cell of 0.25 the limit is a padded width of 6 units.
        if (2.0f * r > float(kMaxSpanCells) * cell_) {
            always_.push_back(i);
            continue;
        }
        const eng::Vec2 c = centres[std::size_t(i)];
        lo = any ? glm::min(lo, c - r) : c - r;
        hi = any ? glm::max(hi, c + r) : c + r;
        any = true;
        spans_.push_back(Span{i, 0, 0, 0, 0});
    }
    // The wide weapons were appended after the non-finite ones, and the merge in Gather needs
    // ascending input.
    std::sort(always_.begin(), always_.end());
    if (!any) return;

    // Grow the cell until the grid fits its budget (weapons far apart).
    auto extent = [&](float s, int& c, int& r) {
        // The cap keeps a huge count within int, while the uncapped product decides whether the
        // cell must grow.
        const double cx = std::floor(double(hi.x - lo.x) / s) + 1;
        const double cy = std::floor(double(hi.y - lo.y) / s) + 1;
        c = int(std::min(cx, 1e9));
        r = int(std::min(cy, 1e9));
        return cx * cy;
    };
    while (extent(cell_, cols_, rows_) > double(kMaxCells)) cell_ *= 2.0f;
    origin_ = lo;

    // The clamp catches a coordinate on the far edge that rounding would put one cell outside.
    auto cellX = [&](float x) { return std::clamp(int(std::floor((x - origin_.x) / cell_)), 0, cols_ - 1); };
    auto cellY = [&](float y) { return std::clamp(int(std::floor((y - origin_.y) / cell_)), 0, rows_ - 1); };

    std::size_t incidences = 0;
    for (Span& s : spans_) {
        const eng::Vec2 c = centres[std::size_t(s.weapon)];
        const float r = ranges[std::size_t(s.weapon)] + Pad(c, ranges[std::size_t(s.weapon)]);
        s.x0 = cellX(c.x - r);
        s.x1 = cellX(c.x + r);
        s.y0 = cellY(c.y - r);
        s.y1 = cellY(c.y + r);
        incidences += std::size_t(s.x1 - s.x0 + 1) * std::size_t(s.y1 - s.y0 + 1);
    }
    // At most half the slots are ever taken, so a probe always ends.
    const std::size_t cells = std::min(incidences, std::size_t(cols_) * std::size_t(rows_));
    std::size_t size = 16;
    // The hash keeps its top bits: 4 of them for 16 slots, one more for each doubling. 20 cells
    // need 64 slots and a shift of 26.
    shift_ = 28;
    while (size < 2 * cells) {
        size *= 2;
        --shift_;
    }
    slots_.assign(size, Slot{-1, 0, 0});
    mask_ = size - 1;

    // Count each cell's weapons (in `end`), lay the cells out one after the
    // other, then fill them in ascending weapon order.
    auto eachCell = [&](const Span& s, auto&& f) {
        for (int y = s.y0; y <= s.y1; ++y)
            for (int x = s.x0; x <= s.x1; ++x) f(SlotOf(std::int32_t(y * cols_ + x)));
    };
    for (const Span& s : spans_) eachCell(s, [](Slot& slot) { ++slot.end; });
    std::int32_t at = 0;
    for (Slot& slot : slots_) {
        if (slot.cell < 0) continue;
        const std::int32_t count = slot.end;
        // Cells with 2, 1 and 3 items begin at 0, 2 and 3. From here `end` is the write position
        // of the fill, which leaves it one past the cell's last item.
        slot.begin = slot.end = at;
        at += count;
    }
    items_.resize(std::size_t(at));
    for (const Span& s : spans_) eachCell(s, [&](Slot& slot) { items_[std::size_t(slot.end++)] = s.weapon; });
}

// Finds a cell's slot by linear probing, or claims the first free one. The table must already have
// its final size, since a slot's place depends on it.
WeaponReachGrid::Slot& WeaponReachGrid::SlotOf(std::int32_t cell) {
    std::size_t h = Home(cell);
    while (slots_[h].cell != cell && slots_[h].cell >= 0) h = (h + 1) & mask_;
    slots_[h].cell = cell;
    return slots_[h];
}

std::span<const int> WeaponReachGrid::CellItems(eng::Vec2 p) const {
    if (cols_ > 0 && Finite(p)) {
        const float fx = std::floor((p.x - origin_.x) / cell_);
        const float fy = std::floor((p.y - origin_.y) / cell_);
        // Tested as floats, before the conversion to int, because a far point could exceed int's
        // range.
        if (fx >= 0 && fy >= 0 && fx < float(cols_) && fy < float(rows_)) {
            const auto cell = std::int32_t(int(fy) * cols_ + int(fx));
            for (std::size_t h = Home(cell);; h = (h + 1) & mask_) {
                const Slot& s = slots_[h];
                if (s.cell == cell) return {items_.data() + s.begin, items_.data() + s.end};
                // Slots are never freed within a build, so a free one proves that the cell holds
                // no weapon.
                if (s.cell < 0) break;
            }
        }
    }
    return {};
}

void WeaponReachGrid::Gather(eng::Vec2 p, std::vector<int>& out) const {
    const std::span<const int> cell = CellItems(p);
    if (always_.empty()) {
        out.assign(cell.begin(), cell.end());
        return;
    }
    out.resize(cell.size() + always_.size());
    // Build puts a weapon into one list or the other, so the merge yields no duplicates: {1, 4}
    // and {2} give 1, 2, 4.
    std::merge(cell.begin(), cell.end(), always_.begin(), always_.end(), out.begin());
}

std::span<const int> WeaponReachGrid::Candidates(eng::Vec2 p, std::vector<int>& scratch) const {
    if (always_.empty()) return CellItems(p);
    Gather(p, scratch);
    return scratch;
}

void WeaponReachGrid::BuildPoints(const std::vector<eng::Vec2>& points, float reach) {
    // Copied because AnyWithin measures against these points later, when the caller's vector may
    // have changed.
    points_ = points;
    reaches_.assign(points.size(), reach);
    Build(points_, reaches_);
}

bool WeaponReachGrid::AnyWithin(eng::Vec2 p, bool inclusive) {
    // The candidates go into a member, so calls on the same grid must not run at the same time.
    Gather(p, scratch_);
    for (int i : scratch_) {
        const float d = glm::length(points_[std::size_t(i)] - p);
        const float r = reaches_[std::size_t(i)];
        if (inclusive ? d <= r : d < r) return true;
    }
    return false;
}
