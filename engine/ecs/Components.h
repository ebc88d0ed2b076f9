// The framework's own components: the transform of an entity (translation,
// rotation, non-uniform scale) and the marker of template entities.
#pragma once

#include "engine/scene/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace eng {

using Quat = glm::quat;

struct Translation {
    Vec3 value{0, 0, 0};
};

struct Rotation {
    Quat value{1, 0, 0, 0};  // identity (w first)
};

struct Scale {
    Vec3 value{1, 1, 1};
};

// Marks a template entity: queries skip it (unless they ask for templates),
// and Instantiate leaves it off the copy.
struct Prototype {};

}  // namespace eng
