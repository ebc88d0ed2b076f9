// WeaponReachGrid: the enemy hit test's spatial index over one frame's weapon
// snapshot. Each weapon's hit centre is binned into every cell of a uniform
// grid that its reach square touches (padded a little against rounding), so an
// enemy needs only the weapons of its own cell. A weapon with a range of 0 or
// less (or not a number) can touch nothing and is binned nowhere; one whose
// reach would cover too many cells, or whose centre or range is not finite,
// goes to a list that every enemy tests.
//
// The index only ever drops pairs that would fail the reach test: Gather hands
// back a superset of the weapons that reach a point, in ascending snapshot
// index, each once. The caller still runs the exact reach test on each.
//
// Only the cells that hold a weapon are stored, in a small open-addressed
// table keyed by cell number: a few weapons far out (thrown ones) stretch the
// grid over tens of thousands of cells, and a dense array of them cost a pass
// over a quarter megabyte each frame and a cache miss on every lookup.
#pragma once

#include "engine/scene/Math.h"

#include <cstdint>
#include <span>
#include <vector>

class WeaponReachGrid {
public:
    // centres[i] is weapon i's hit centre (position - touchOffset), ranges[i] its range.
    void Build(const std::vector<eng::Vec2>& centres, const std::vector<float>& ranges);
    // Appends to `out` (cleared first) the candidates for a point, ascending.
    void Gather(eng::Vec2 p, std::vector<int>& out) const;
    // The same candidates without a copy when no weapon is always tested
    // (`scratch` holds the merge otherwise); valid until the next Build.
    std::span<const int> Candidates(eng::Vec2 p, std::vector<int>& scratch) const;

    // Bullet cancelling: every weapon position with one reach; then whether
    // any lies within `reach` of p (at most, or strictly less).
    void BuildPoints(const std::vector<eng::Vec2>& points, float reach);
    bool AnyWithin(eng::Vec2 p, bool inclusive);

    float CellSize() const { return cell_; }
    int Columns() const { return cols_; }
    int Rows() const { return rows_; }
    int AlwaysTested() const { return int(always_.size()); }

    // A weapon whose reach spans more cells than this on one side is always tested.
    static constexpr int kMaxSpanCells = 24;
    // The grid never has more cells than this; the cell grows to fit.
    static constexpr int kMaxCells = 1 << 16;

private:
    // A stored cell: its number (-1: free) and its weapons, items_[begin .. end).
    struct Slot {
        std::int32_t cell;
        std::int32_t begin;
        std::int32_t end;
    };
    // The items of the cell around p (an empty range outside the grid).
    std::span<const int> CellItems(eng::Vec2 p) const;
    Slot& SlotOf(std::int32_t cell);
    std::size_t Home(std::int32_t cell) const {
        return std::size_t((std::uint32_t(cell) * 2654435761u) >> shift_) & mask_;
    }

    float cell_ = 1;
    eng::Vec2 origin_{0, 0};
    int cols_ = 0;
    int rows_ = 0;
    std::vector<Slot> slots_;  // power-of-two size, at most half full
    std::size_t mask_ = 0;
    int shift_ = 28;
    std::vector<int> items_;
    std::vector<int> always_;
    // Build's scratch, kept for the next frame.
    struct Span {
        int weapon, x0, x1, y0, y1;
    };
    std::vector<Span> spans_;
    std::vector<int> binned_;
    // For BuildPoints and AnyWithin.
    std::vector<eng::Vec2> points_;
    std::vector<float> reaches_;
    std::vector<int> scratch_;
};
