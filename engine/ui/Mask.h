// A mask that clips by the rectangle of its object's graphic; the graphic
// itself can be hidden while it still clips and takes touches.
#pragma once

#include "engine/ui/MaskBase.h"

namespace eng {

class Mask : public MaskBase {
public:
    bool ShowGraphic() const { return showGraphic_; }
    void SetShowGraphic(bool on) { showGraphic_ = on; }

private:
    bool showGraphic_ = true;
};

}  // namespace eng
