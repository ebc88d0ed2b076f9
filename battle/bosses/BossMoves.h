// Small steps the boss classes share: facing the hero, the hero's aim point
// on the boss plane, and the re-aimed chase.
#pragma once

#include "engine/scene/Math.h"
#include "engine/tween/TransformTweens.h"

#include <functional>

namespace eng {
class Transform;
}

class BossMoves {
public:
    // Local scale (1, 1, 1) when the boss stands left of the hero, else (-1, 1, 1).
    static void FaceHero(eng::Transform& boss);
    // The hero's position (z -1 as the hero reports it); the origin without a hero.
    static eng::Vec3 HeroPos();
    // The unit vector from `from` toward `to` in the xy plane; `previous`
    // when the two coincide, so a zero-length aim keeps the old direction.
    static eng::Vec3 AimXY(eng::Vec3 from, eng::Vec3 to, eng::Vec3 previous);
    // The distance of two points in the xy plane (depths differ by design).
    static float DistanceXY(eng::Vec3 a, eng::Vec3 b);
    // A sound effect, when the sound service is up.
    static void PlaySound(int id);
    // A linear move toward the hero at `speed` units per second.
    static eng::TransformTweens::Vec3Tween Chase(eng::Transform& boss, float speed);
};
