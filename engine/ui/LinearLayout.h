// Children in a row (horizontal) or a column (vertical, top down) with
// spacing between them. Without size control each child keeps its own size;
// with it, a child gets its preferred size plus a share of the space left
// by its flexible size (at least 1 with force-expand).
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace eng {

class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    bool ControlChildWidth() const { return control_[0]; }
    bool ControlChildHeight() const { return control_[1]; }
    void SetControlChildSize(bool width, bool height) { control_[0] = width, control_[1] = height; }
    bool ForceExpandWidth() const { return expand_[0]; }
    bool ForceExpandHeight() const { return expand_[1]; }
    void SetForceExpand(bool width, bool height) { expand_[0] = width, expand_[1] = height; }

    float MinAlong(int axis) const override;
    float PreferredAlong(int axis) const override;
    void PlaceAlong(int axis) override;

protected:
    explicit LinearLayout(int mainAxis) : main_(mainAxis) {}

private:
    // A child's min, preferred and flexible size on an axis, as this group reads it.
    void ChildSizes(const RectNode& child, int axis, float& min, float& pref, float& flex) const;
    float Total(int axis, bool preferred) const;

    int main_;
    float spacing_ = 0;
    bool control_[2] = {false, false};
    bool expand_[2] = {false, false};
};

}  // namespace eng
