// Base of the layout groups: padding inside the rectangle, how the children
// sit when they do not fill it (child alignment), and the two steps of the
// layout pass: the group's own min and preferred size on an axis, and the
// placing of its children along that axis.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <vector>

namespace eng {

class RectNode;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    float Start(int axis) const { return axis == 0 ? left : top; }
};

class LayoutGroup : public Component {
public:
    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding p) { padding_ = p; }
    TextAnchor ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) { alignment_ = a; }

    virtual float MinAlong(int axis) const = 0;
    virtual float PreferredAlong(int axis) const = 0;
    virtual void PlaceAlong(int axis) = 0;

protected:
    RectNode& Rect() const;
    std::vector<RectNode*> Children() const;
    // 0 start .. 1 end of the axis (x left to right, y top to bottom).
    float AlignmentOn(int axis) const;
    // Where the first child starts when the children need `required` (padding included).
    float StartOffset(int axis, float required) const;

private:
    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace eng
