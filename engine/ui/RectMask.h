// A mask by rectangle alone, with no graphic of its own (scroll viewports).
#pragma once

#include "engine/ui/MaskBase.h"

namespace eng {

class RectMask : public MaskBase {};

}  // namespace eng
