// The skeletal animation of a UI figure (the level-up panel's character, the
// patrol button's figure): the same tracks and timing as Skeleton, kept as
// its own kind so UI code can tell a widget's figure from a world skeleton.
#pragma once

#include "engine/anim2d/Skeleton.h"

namespace eng {

class UiSkeleton : public Skeleton {
public:
    UiSkeleton() = default;
    explicit UiSkeleton(std::string_view dataName);
};

}  // namespace eng
