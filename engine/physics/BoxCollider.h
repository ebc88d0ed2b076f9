// A box collider on an entity, in the entity's own space: centre, orientation
// (about z), full size and the bevel radius that rounds its corners. Entities
// with a collider and a Translation take part in the crowd's physics step;
// without a Body they are fixed obstacles.
#pragma once

#include "engine/ecs/Components.h"

#include <algorithm>
#include <cmath>

namespace eng {

struct BoxCollider {
    Vec2 center{0, 0};
    float angle = 0;  // radians about z
    Vec2 size{1, 1};
    float bevelRadius = 0;

    // From a 3D box description; the battle plane keeps x and y, and the
    // bevel is clamped to half the smaller side.
    static BoxCollider Make(Vec3 center, Quat orientation, Vec3 size, float bevelRadius) {
        BoxCollider box;
        box.center = Vec2(center.x, center.y);
        box.angle = 2.0f * std::atan2(orientation.z, orientation.w);
        box.size = Vec2(std::max(size.x, 0.0f), std::max(size.y, 0.0f));
        box.bevelRadius = std::clamp(bevelRadius, 0.0f, 0.5f * std::min(box.size.x, box.size.y));
        return box;
    }
};

// A movable body. An inverse mass of 0 makes it immovable: other bodies are
// pushed off it and it is never pushed. Game code may write it at any time.
struct Body {
    float inverseMass = 1;
};

}  // namespace eng
