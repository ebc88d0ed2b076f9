// Children side by side, left to right.
#pragma once

#include "engine/ui/LinearLayout.h"

namespace eng {

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

}  // namespace eng
