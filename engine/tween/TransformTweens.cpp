/*
 * Makes the tweens that move, turn, scale, punch, shake or lead a transform along a path. Plain
 * value changes are a getter and a setter handed to Tweens::ToOn through Value; motions that need
 * their own state are small tween classes registered through Bound. Those classes take their
 * starting pose in Begin, when the tween starts and not when it is made, and compute the pose
 * afresh from it in Apply, so no error builds up between updates.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/log/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;

// The tween classes and the accessors of turns hold a plain reference to the transform. Binding
// the tween to the owner's life is what lets GoTo and Stop find the owner gone before they use
// that reference, so a new kind of tween must pass through here or be bound in the same way. The
// concrete type is returned so that callers can keep a typed tween.
template <class T>
std::shared_ptr<T> Bound(Transform& t, std::shared_ptr<T> tween) {
    tween->LiveWith(t.Owner()).ForTarget(&t);
    Tweens::Add(tween);
    return tween;
}

// V has to be named at the call, as in Value<float>: a lambda converts to std::function, but V
// cannot be deduced from it.
template <class V>
std::shared_ptr<TweenOf<V>> Value(Transform& t, std::function<V()> get, std::function<void(const V&)> set, V end,
                                  float duration) {
    return Tweens::ToOn<V>(t.Owner(), &t, std::move(get), std::move(set), end, duration);
}

// A turn to an angle: the end is fitted once the start angle is known.
class TurnTween : public TweenOf<float> {
public:
    TurnTween(Getter get, Setter set, float end, float duration, TurnMode mode)
        : TweenOf<float>(std::move(get), std::move(set), end, duration), mode_(mode) {}

protected:
    // fmod drops whole turns and leaves d between -360 and 360; the two corrections bring it to
    // -180..180. From 350 to 10, d is -340, then 20, so the end becomes 370 and the turn runs
    // forward through 360. A difference of exactly 180 keeps its sign.
    void Fit(float& from, float& to) override {
        if (mode_ != TurnMode::Shortest) return;
        float d = std::fmod(to - from, 360.0f);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        to = from + d;
    }

private:
    TurnMode mode_;
};

// A sine over the whole way, fading linearly. swings_ counts half waves, one more than vibrato:
// with vibrato 1 the scale peaks at 0.75 of the amount at way 0.25 and at 0.25 of it, times
// elasticity, on the other side at way 0.75.
class PunchTween : public Tween {
public:
    PunchTween(Transform& t, Vec3 amount, float duration, int vibrato, float elasticity)
        : Tween(duration),
          t_(t),
          amount_(amount),
          swings_(float(std::max(1, vibrato) + 1)),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

protected:
    void Begin() override { base_ = t_.LocalScale(); }
    void Apply(float way) override {
        float s = std::sin(kPi * swings_ * way);
        if (s < 0) s *= elasticity_;
        // The factor 1 - way is 0 at the end, so the scale lands on base_ exactly even though the
        // sine there is only nearly 0.
        t_.SetLocalScale(base_ + amount_ * ((1 - way) * s));
    }

private:
    Transform& t_;
    Vec3 amount_;
    float swings_;
    float elasticity_;
    Vec3 base_{1, 1, 1};
};

// Draws a list of offsets in Begin and slides between them in Apply. The list starts and ends with
// zero, which brings the object back to base_. jolts_ is fixed at construction, 10 a second over
// 0.5 s giving 5, so a later change of length spreads the same number of jolts over the new time.
class ShakeTween : public Tween {
public:
    ShakeTween(Transform& t, bool scale, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut)
        : Tween(duration),
          t_(t),
          scale_(scale),
          strength_(strength),
          randomness_(std::clamp(randomness, 0.0f, 180.0f)),
          fadeOut_(fadeOut),
          jolts_(std::max(1, int(std::lround(float(vibrato) * duration)))) {}

protected:
    void Begin() override {
        base_ = scale_ ? t_.LocalScale() : t_.LocalPosition();
        points_.assign(1, Vec3(0));
        float angle = Random::Range(0.0f, 360.0f);
        for (int i = 0; i < jolts_; ++i) {
            // Half a turn sends the jolt straight back across the centre; randomness_ then bends
            // it. At 90 the turn is between 90 and 270 degrees.
            if (i > 0) angle += 180 + Random::Range(-randomness_, randomness_);
            // With 5 jolts the fading strengths are 1, 0.8, 0.6, 0.4 and 0.2.
            const float amp = fadeOut_ ? float(jolts_ - i) / float(jolts_) : 1.0f;
            const float a = angle * kPi / 180;
            const Vec3 dir{std::cos(a), std::sin(a), strength_.z != 0 ? Random::Range(-1.0f, 1.0f) : 0.0f};
            points_.push_back(dir * strength_ * amp);
        }
        points_.push_back(Vec3(0));
    }
    void Apply(float way) override {
        // Eases such as InBack leave 0..1, which would index outside the list, hence the clamp.
        const float f = std::clamp(way, 0.0f, 1.0f) * float(points_.size() - 1);
        // At way 1, f is the last index; stopping i one short of it keeps i + 1 valid, and the mix
        // then gives the last point in full.
        const int i = std::min(int(f), int(points_.size()) - 2);
        const Vec3 offset = glm::mix(points_[i], points_[i + 1], f - float(i));
        if (scale_)
            t_.SetLocalScale(base_ + offset);
        else
            t_.SetLocalPosition(base_ + offset);
    }

private:
    Transform& t_;
    bool scale_;
    Vec3 strength_;
    float randomness_;
    bool fadeOut_;
    int jolts_;
    Vec3 base_{0};
    std::vector<Vec3> points_;
};

// The path can only be built in Begin, as its first node is where the object stands at that
// moment. Start calls Begin before Distance, so a speed-based tween already has a length to divide
// by its speed.
class PathTween : public Tween {
public:
    PathTween(Transform& t, bool local, std::vector<Vec3> points, float duration, PathKind kind, int resolution)
        : Tween(duration), t_(t), local_(local), points_(std::move(points)), kind_(kind), resolution_(resolution) {}

protected:
    void Begin() override {
        const Vec3 start = local_ ? t_.LocalPosition() : t_.Position();
        path_ = Path::Make(kind_, start, points_, resolution_);
        // A linear path without points has no segments and is never refused, so Apply can rely on
        // path_ being set; it just holds the start.
        if (!path_) path_ = Path::Make(PathKind::Linear, start, {});
    }
    float Distance() const override { return path_ ? path_->Length() : 0.0f; }
    void Apply(float way) override {
        const Vec3 p = path_->At(way);
        if (local_)
            t_.SetLocalPosition(p);
        else
            t_.SetPosition(p);
    }

private:
    Transform& t_;
    bool local_;
    std::vector<Vec3> points_;
    PathKind kind_;
    int resolution_;
    std::optional<Path> path_;
};

// Builds a throwaway path only to check the number of points, so that a mistake is logged when the
// tween is made and not when it starts. Clearing the points leaves a valid path of zero length:
// the tween still runs its time and its callbacks.
TweenPtr MakePath(Transform& t, bool local, std::vector<Vec3> points, float duration, PathKind kind, int resolution) {
    std::string error;
    if (!Path::Make(kind, Vec3(0), points, 1, &error)) {
        Log::Error("tween: " + error + "; the object stays where it is");
        points.clear();
    }
    return Bound(t, std::make_shared<PathTween>(t, local, std::move(points), duration, kind, resolution));
}

// One axis of the world or local position; the other axes are read fresh on every update.
std::shared_ptr<TweenOf<float>> MoveAxis(Transform& t, int axis, bool local, float end, float duration) {
    // Because only one component is replaced, MoveX and MoveY can run on the same transform
    // together, with different lengths and eases.
    return Value<float>(
        t, [&t, axis, local] { return (local ? t.LocalPosition() : t.Position())[axis]; },
        [&t, axis, local](const float& v) {
            Vec3 p = local ? t.LocalPosition() : t.Position();
            p[axis] = v;
            if (local)
                t.SetLocalPosition(p);
            else
                t.SetPosition(p);
        },
        end, duration);
}

}  // namespace

// The setter writes all three axes on every update, so a tween of a single axis running at the
// same time would be overwritten or overwrite it.
TransformTweens::Vec3Tween TransformTweens::Move(Transform& t, Vec3 end, float duration) {
    return Value<Vec3>(
        t, [&t] { return t.Position(); }, [&t](const Vec3& v) { t.SetPosition(v); }, end, duration);
}

TransformTweens::Vec3Tween TransformTweens::MoveLocal(Transform& t, Vec3 end, float duration) {
    return Value<Vec3>(
        t, [&t] { return t.LocalPosition(); }, [&t](const Vec3& v) { t.SetLocalPosition(v); }, end, duration);
}

TransformTweens::FloatTween TransformTweens::MoveX(Transform& t, float end, float duration) {
    return MoveAxis(t, 0, false, end, duration);
}

TransformTweens::FloatTween TransformTweens::MoveY(Transform& t, float end, float duration) {
    return MoveAxis(t, 1, false, end, duration);
}

TransformTweens::FloatTween TransformTweens::MoveLocalX(Transform& t, float end, float duration) {
    return MoveAxis(t, 0, true, end, duration);
}

TransformTweens::FloatTween TransformTweens::MoveLocalY(Transform& t, float end, float duration) {
    return MoveAxis(t, 1, true, end, duration);
}

TransformTweens::Vec3Tween TransformTweens::Scale(Transform& t, Vec3 end, float duration) {
    return Value<Vec3>(
        t, [&t] { return t.LocalScale(); }, [&t](const Vec3& v) { t.SetLocalScale(v); }, end, duration);
}

TransformTweens::Vec3Tween TransformTweens::Scale(Transform& t, float end, float duration) {
    return Scale(t, Vec3(end), duration);
}

// Goes through Bound with its own class, not through Value, because the end has to be fitted to
// the start angle.
TransformTweens::FloatTween TransformTweens::Turn(Transform& t, float endDegrees, float duration, TurnMode mode) {
    return Bound(t, std::make_shared<TurnTween>([&t] { return t.EulerZ(); }, [&t](const float& z) { t.SetEulerZ(z); },
                                                endDegrees, duration, mode));
}

TransformTweens::FloatTween TransformTweens::TurnLocal(Transform& t, float endDegrees, float duration, TurnMode mode) {
    return Bound(
        t, std::make_shared<TurnTween>([&t] { return t.LocalEulerZ(); }, [&t](const float& z) { t.SetLocalEulerZ(z); },
                                       endDegrees, duration, mode));
}

// Uses the plain float tween without the shortest-way fitting, so 720 degrees stays two full
// turns.
TransformTweens::FloatTween TransformTweens::TurnBy(Transform& t, float degrees, float duration) {
    auto tween = Value<float>(
        t, [&t] { return t.LocalEulerZ(); }, [&t](const float& z) { t.SetLocalEulerZ(z); }, degrees, duration);
    tween->Relative();
    return tween;
}

TweenPtr TransformTweens::PunchScale(Transform& t, Vec3 amount, float duration, int vibrato, float elasticity) {
    return Bound(t, std::make_shared<PunchTween>(t, amount, duration, vibrato, elasticity));
}

TweenPtr TransformTweens::ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                                        bool fadeOut) {
    return Bound(t, std::make_shared<ShakeTween>(t, false, duration, strength, vibrato, randomness, fadeOut));
}

TweenPtr TransformTweens::ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                                     bool fadeOut) {
    return Bound(t, std::make_shared<ShakeTween>(t, true, duration, strength, vibrato, randomness, fadeOut));
}

TweenPtr TransformTweens::FollowPath(Transform& t, std::vector<Vec3> points, float duration, PathKind kind,
                                     int resolution) {
    return MakePath(t, false, std::move(points), duration, kind, resolution);
}

TweenPtr TransformTweens::FollowPathLocal(Transform& t, std::vector<Vec3> points, float duration, PathKind kind,
                                          int resolution) {
    return MakePath(t, true, std::move(points), duration, kind, resolution);
}

}  // namespace eng
