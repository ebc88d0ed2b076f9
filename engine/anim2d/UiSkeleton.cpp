/*
 * Passes the data name to Skeleton, which loads it on construction.
 */
#include "engine/anim2d/UiSkeleton.h"

namespace eng {

UiSkeleton::UiSkeleton(std::string_view dataName) : Skeleton(dataName) {}

}  // namespace eng
