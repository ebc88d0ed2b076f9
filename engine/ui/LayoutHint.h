// Overrides the sizes that layout groups and size fitters read for its
// object (negative: not set), or takes the object out of layout entirely.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {

class LayoutHint : public Component {
public:
    bool IgnoreLayout() const { return ignore_; }
    void SetIgnoreLayout(bool on) { ignore_ = on; }
    Vec2 MinSize() const { return min_; }
    void SetMinSize(Vec2 s) { min_ = s; }
    Vec2 PreferredSize() const { return preferred_; }
    void SetPreferredSize(Vec2 s) { preferred_ = s; }
    Vec2 FlexibleSize() const { return flexible_; }
    void SetFlexibleSize(Vec2 s) { flexible_ = s; }

private:
    bool ignore_ = false;
    Vec2 min_{-1, -1};
    Vec2 preferred_{-1, -1};
    Vec2 flexible_{-1, -1};
};

}  // namespace eng
