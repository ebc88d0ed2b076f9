// Children stacked top to bottom.
#pragma once

#include "engine/ui/LinearLayout.h"

namespace eng {

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

}  // namespace eng
