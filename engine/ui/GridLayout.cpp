/*
 * Works out how many columns and rows the children need and puts each child in its cell. Counts
 * holds the rule for both numbers and serves the two count queries, PlaceAlong and, outside one
 * flexible case, PreferredAlong; MinAlong counts from the constraint alone. PlaceAlong handles one
 * axis per call, so a full placement takes a call for each.
 */
#include "engine/ui/GridLayout.h"

#include "engine/ui/RectNode.h"

#include <algorithm>
#include <cmath>

namespace eng {

void GridLayout::SetConstraint(GridConstraint c, int count) {
    constraint_ = c;
    // Kept at 1 or more because Counts and MinAlong divide by it.
    count_ = std::max(1, count);
}

void GridLayout::Counts(int& cols, int& rows) const {
    int n = int(Children().size());
    Vec2 size = Rect().Rect().Size();
    auto fit = [&](int axis) {
        // The last cell needs no gap after it, so one spacing is added to the room. Width 320
        // without padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns; the 0.001 keeps
        // rounding from turning that into 2.
        float step = cell_[axis] + spacing_[axis];
        if (step <= 0) return 1;
        return std::max(1, int(std::floor((size[axis] - GetPadding().Along(axis) + spacing_[axis] + 0.001f) / step)));
    };
    switch (constraint_) {
        case GridConstraint::FixedColumnCount:
            cols = count_;
            // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
            rows = std::max(1, (n + cols - 1) / cols);
            break;
        case GridConstraint::FixedRowCount:
            rows = count_;
            cols = std::max(1, (n + rows - 1) / rows);
            break;
        default:
            if (startAxis_ == GridAxis::Horizontal) {
                cols = fit(0);
                rows = std::max(1, (n + cols - 1) / cols);
            } else {
                rows = fit(1);
                cols = std::max(1, (n + rows - 1) / rows);
            }
    }
}

int GridLayout::ColumnCount() const {
    int c, r;
    Counts(c, r);
    return c;
}

int GridLayout::RowCount() const {
    int c, r;
    Counts(c, r);
    return r;
}

float GridLayout::MinAlong(int axis) const {
    int n = int(Children().size());
    // A flexible grid keeps this single cell as its minimum on both axes.
    int cells = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) cells = axis == 0 ? count_ : (n + count_ - 1) / count_;
    if (constraint_ == GridConstraint::FixedRowCount) cells = axis == 1 ? count_ : (n + count_ - 1) / count_;
    cells = std::max(cells, 1);
    return GetPadding().Along(axis) + (cell_[axis] + spacing_[axis]) * cells - spacing_[axis];
}

float GridLayout::PreferredAlong(int axis) const {
    int n = int(Children().size());
    int cells;
    // The wish does not depend on the present width but aims at a near square: 10 children ask for
    // 4 columns.
    if (constraint_ == GridConstraint::Flexible && axis == 0 && startAxis_ == GridAxis::Horizontal)
        cells = int(std::ceil(std::sqrt(float(n))));
    else {
        int cols, rows;
        Counts(cols, rows);
        cells = axis == 0 ? cols : rows;
    }
    cells = std::max(cells, 1);
    return GetPadding().Along(axis) + (cell_[axis] + spacing_[axis]) * cells - spacing_[axis];
}

void GridLayout::PlaceAlong(int axis) {
    auto children = Children();
    if (children.empty()) return;
    int cols, rows;
    Counts(cols, rows);
    int n = int(children.size());
    int perMain = startAxis_ == GridAxis::Horizontal ? cols : rows;
    // Only occupied cells count for the alignment: 3 children in a grid of 5 columns are aligned
    // as a block 3 wide.
    int usedX = startAxis_ == GridAxis::Horizontal ? std::min(cols, n) : std::min(cols, (n + perMain - 1) / perMain);
    int usedY = startAxis_ == GridAxis::Horizontal ? std::min(rows, (n + perMain - 1) / perMain) : std::min(rows, n);
    int used = axis == 0 ? usedX : usedY;
    float required = used * cell_[axis] + (used - 1) * spacing_[axis] + GetPadding().Along(axis);
    float start = StartOffset(axis, required);
    for (int i = 0; i < n; ++i) {
        // With 3 cells per line, child 5 lands at column 2, row 1 when filling by rows, and at
        // column 1, row 2 when filling by columns.
        int x = startAxis_ == GridAxis::Horizontal ? i % perMain : i / perMain;
        int y = startAxis_ == GridAxis::Horizontal ? i / perMain : i % perMain;
        int at = axis == 0 ? x : y;
        children[i]->PlaceOnAxisFromStart(axis, start + (cell_[axis] + spacing_[axis]) * at, cell_[axis]);
    }
}

}  // namespace eng
