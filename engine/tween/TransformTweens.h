// Tweens of a scene object's transform: moves, scales, turns, punches,
// shakes and paths. Each is bound to the object (it stops silently when the
// object is destroyed) and made for the transform as its target, so
// Tweens::StopOf(&transform) stops them all. They play at once, with the
// default ease unless told otherwise.
#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Path.h"
#include "engine/tween/TweenOf.h"

#include <memory>
#include <vector>

namespace eng {

// How a turn to an angle goes: the short way round, or exactly from the
// current angle to the one given (several turns when it is far).
enum class TurnMode { Shortest, Beyond360 };

class TransformTweens {
public:
    using Vec3Tween = std::shared_ptr<TweenOf<Vec3>>;
    using FloatTween = std::shared_ptr<TweenOf<float>>;

    static Vec3Tween Move(Transform& t, Vec3 end, float duration);       // world position
    static Vec3Tween MoveLocal(Transform& t, Vec3 end, float duration);  // local position
    // One axis only; the others stay free for other code to change.
    static FloatTween MoveX(Transform& t, float end, float duration);
    static FloatTween MoveY(Transform& t, float end, float duration);
    static FloatTween MoveLocalX(Transform& t, float end, float duration);
    static FloatTween MoveLocalY(Transform& t, float end, float duration);

    static Vec3Tween Scale(Transform& t, Vec3 end, float duration);  // local scale
    static Vec3Tween Scale(Transform& t, float end, float duration);

    static FloatTween Turn(Transform& t, float endDegrees, float duration, TurnMode mode = TurnMode::Shortest);
    static FloatTween TurnLocal(Transform& t, float endDegrees, float duration, TurnMode mode = TurnMode::Shortest);
    static FloatTween TurnBy(Transform& t, float degrees, float duration);  // local, added to the angle

    // Springs the scale out by `amount` and back, `vibrato` swings, the swings
    // back reaching `elasticity` (0..1) of the way; ends on the scale it began with.
    static TweenPtr PunchScale(Transform& t, Vec3 amount, float duration, int vibrato = 10, float elasticity = 1);
    // Random jolts of up to `strength` per axis, about `vibrato` a second, each
    // turning up to `randomness` degrees off straight back; ends where it began.
    static TweenPtr ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                                  bool fadeOut = true);
    static TweenPtr ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);

    // Along a path from where the object is when it starts (see Path).
    static TweenPtr FollowPath(Transform& t, std::vector<Vec3> points, float duration,
                               PathKind kind = PathKind::CatmullRom, int resolution = 10);
    static TweenPtr FollowPathLocal(Transform& t, std::vector<Vec3> points, float duration,
                                    PathKind kind = PathKind::CatmullRom, int resolution = 10);
};

}  // namespace eng
