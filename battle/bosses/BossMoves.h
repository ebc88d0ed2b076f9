// Small steps the boss classes share: facing the hero, the hero's aim point
// on the boss plane, the re-aimed chase, the rush to an arena side and the
// warning line's telegraph.
#pragma once

#include "engine/scene/Math.h"
#include "engine/tween/TransformTweens.h"

#include "engine/tween/TweenOf.h"

#include <functional>
#include <memory>

namespace eng {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace eng

class BossMoves {
public:
    // Local scale (1, 1, 1) when the boss stands left of the hero, else (-1, 1, 1).
    static void FaceHero(eng::Transform& boss);
    // The hero's position (z -1 as the hero reports it); the origin without a hero.
    static eng::Vec3 HeroPos();
    // The arena's lower-left and upper-right corners (the origin without a HUD).
    static eng::Vec2 ArenaMin();
    static eng::Vec2 ArenaMax();
    // The unit vector from `from` toward `to` in the xy plane; `previous`
    // when the two coincide, so a zero-length aim keeps the old direction.
    static eng::Vec3 AimXY(eng::Vec3 from, eng::Vec3 to, eng::Vec3 previous);
    // The distance of two points in the xy plane (depths differ by design).
    static float DistanceXY(eng::Vec3 a, eng::Vec3 b);
    // A sound effect, when the sound service is up.
    static void PlaySound(int id);
    // A linear move toward the hero at `speed` units per second.
    static eng::TransformTweens::Vec3Tween Chase(eng::Transform& boss, float speed);
    // A rush: a value driver over 99 s (not the transform's, so the death
    // does not stop it) that moves `boss` along `direction` at `speed` u/s;
    // once `minDistance` from `start` and within `offset` of an arena side
    // (one end however many sides hold: a corner) it stops and calls `done`,
    // as it does when the 99 s run out. It lives as long as `owner`.
    static std::shared_ptr<eng::TweenOf<int>> Rush(eng::SceneObject& owner, eng::Transform& boss, eng::Vec3 direction,
                                                   float speed, eng::Vec3 start, float minDistance, float offset,
                                                   std::function<void()> done);
    // A warning line's growth: the line leaves its parent (staying where it
    // is), starts at `from` and grows to `to` (width, length) in `seconds`,
    // linear. Bound to the line: destroying it ends the growth.
    static std::shared_ptr<eng::TweenOf<eng::Vec2>> GrowLine(eng::SpriteRenderer& line, eng::Vec2 from, eng::Vec2 to,
                                                             float seconds);
    // A telegraph: the line grows as GrowLine does while, every update, the
    // aim from `boss` at the hero goes to `*direction` (a zero-length aim
    // keeps the last), `eachUpdate` may change it, and the line turns to
    // point along it; once grown the line is set back to `from`, returns to
    // `boss` and `aimed` runs.
    static std::shared_ptr<eng::TweenOf<eng::Vec2>> Telegraph(eng::SpriteRenderer& line, eng::Vec2 from, eng::Vec2 to,
                                                              float seconds, eng::SceneObject& boss,
                                                              eng::Vec3* direction, std::function<void()> aimed,
                                                              std::function<void()> eachUpdate = {});
};
