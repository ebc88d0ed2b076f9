// Children as equal cells in rows and columns, filled row by row (or column
// by column) from the top left. The number of columns follows the width, or
// is fixed by a column or row count.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace eng {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
enum class GridAxis { Horizontal, Vertical };

class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize() const { return cell_; }
    void SetCellSize(Vec2 s) { cell_ = s; }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 s) { spacing_ = s; }
    GridAxis StartAxis() const { return startAxis_; }
    void SetStartAxis(GridAxis a) { startAxis_ = a; }
    GridConstraint Constraint() const { return constraint_; }
    int ConstraintCount() const { return count_; }
    void SetConstraint(GridConstraint c, int count = 1);

    // Columns and rows that the current children and width give.
    int ColumnCount() const;
    int RowCount() const;

    float MinAlong(int axis) const override;
    float PreferredAlong(int axis) const override;
    void PlaceAlong(int axis) override;

private:
    void Counts(int& cols, int& rows) const;
    Vec2 cell_{100, 100};
    Vec2 spacing_{0, 0};
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int count_ = 1;
};

}  // namespace eng
