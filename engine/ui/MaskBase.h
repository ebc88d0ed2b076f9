// Clips everything below its object to its rectangle, for drawing and for
// touches: `Mask` pairs with the object's graphic (which it may hide while
// still clipping), `RectMask` clips by the rectangle alone. Both clip to the
// rectangle's screen box.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace eng {

class MaskBase : public Component {
public:
    // The screen box that descendants are clipped to.
    UiRect ClipBox() const;
};

}  // namespace eng
