/*
 * Turns joystick reports into hero movement and into an aiming angle. Both sticks feed
 * JoystickExecuted, which works out the next position from the Mover's place, limits it and hands
 * it to HeroManager, then calls the idle or move action. DirectionAngle is separate: it asks the
 * first stick for its last deflection when called.
 */
#include "battle/heroes/JoystickDriver.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroBase.h"
#include "core/player/GlabolData.h"
#include "core/services/ZarnAlgo.h"
#include "engine/input/Joystick.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace {

// Cancels kSceneSpeed: with Speed 4, spd 3 and a 0.02 s frame, a full deflection moves 4 x 0.02 x
// 3 x 0.25 = 0.06 units.
constexpr float kStepFactor = 0.25f;
constexpr float kHexSide = 3.0f;
// The angle's own constant, not pi: aiming heroes are tuned to it.
constexpr float kHalfTurn = 3.1415f;

}  // namespace

void JoystickDriver::OnFirstFrame() {
    Listen(JoystickScript.Get(), listenerId_);
    Listen(JoystickScript2.Get(), listenerId2_);
}

void JoystickDriver::OnDestroyed() {
    // An id of -1 means the driver never began listening to that stick.
    if (eng::Joystick* stick = JoystickScript.Get(); stick && listenerId_ >= 0) stick->RemoveListener(listenerId_);
    if (eng::Joystick* stick = JoystickScript2.Get(); stick && listenerId2_ >= 0) stick->RemoveListener(listenerId2_);
}

void JoystickDriver::Listen(eng::Joystick* stick, int& id) {
    if (!stick) return;
    // The stick keeps this callback, so it holds a reference that is checked on each report and
    // not a bare `this`.
    eng::Ref<JoystickDriver> self(this);
    id = stick->AddListener([self](eng::Joystick& source, eng::Vec2 amount) {
        if (JoystickDriver* driver = self.Get()) driver->JoystickExecuted(&source, amount);
    });
}

void JoystickDriver::SetLimit(eng::Vec2 _leftDown, eng::Vec2 _rightUp) {
    leftDown = _leftDown;
    rightUp = _rightUp;
}

void JoystickDriver::CancleLimit() {
    leftDown = {-1e9f, -1e8f};
    rightUp = {1e9f, 1e8f};
}

void JoystickDriver::RegisteEvent(Action _idle, Action _move) {
    onIdleAction = std::move(_idle);
    onMoveAction = std::move(_move);
}

void JoystickDriver::SetMoverPos(eng::Vec3 _pos) {
    if (eng::SceneObject* mover = Mover.Get()) mover->GetTransform().SetPosition(_pos);
}

bool JoystickDriver::InsideHex(eng::Vec3 centre, eng::Vec2 point) {
    return ZarnAlgo::HitHex(centre, {point.x, point.y, 0}, kHexSide);
}

eng::Vec2 JoystickDriver::Clamp(eng::Vec2 n) const {
    n.x = std::min(std::max(n.x, leftDown.x), rightUp.x);
    n.y = std::min(std::max(n.y, leftDown.y), rightUp.y);
    // std::clamp needs its low bound not above its high one, so xVal and yVal must not be
    // negative.
    if (limitX) n.x = std::clamp(n.x, -xVal, xVal);
    if (limitY) n.y = std::clamp(n.y, -yVal, yVal);
    return n;
}

void JoystickDriver::JoystickExecuted(eng::Joystick* /*script*/, eng::Vec2 amount) {
    HeroManager* manager = HeroManager::Instance.Get();
    const bool still = glm::dot(amount, amount) < eng::Joystick::kZeroSquared;
    if (!manager || !manager->MoveSwitch || still) {
        if (onIdleAction) onIdleAction();
        return;
    }
    eng::SceneObject* mover = Mover.Get();
    const HeroBase* hero = manager->HeroBaseProxy.Get();
    if (!mover || !hero) return;  // no hero yet: nothing to move

    const eng::Vec3 p = mover->GetTransform().Position();
    const float step = Speed * eng::Time::Delta() * hero->spd * kStepFactor;
    eng::Vec2 n{p.x + amount.x * step, p.y + amount.y * step};
    if (GlabolData::InHexCheck) {
        // The hero stays where it was for this frame; it does not slide along the edge.
        if (!InsideHex(GlabolData::MirrorPos, n)) n = {p.x, p.y};
    } else {
        n = Clamp(n);
    }
    const float z = GlabolData::OverrideZ != 0 ? GlabolData::OverrideZ : -1.0f;
    manager->ChangePos({n.x, n.y, z});

    if (manager->CanFlipHero) {
        eng::Vec3 s = mover->GetTransform().LocalScale();
        // Taking the absolute value first keeps repeated reports from flipping the hero back and
        // forth. A purely vertical deflection gives a positive x scale.
        s.x = amount.x < 0 ? -std::fabs(s.x) : std::fabs(s.x);
        mover->GetTransform().SetLocalScale(s);
    }
    if (onMoveAction) onMoveAction();
}

float JoystickDriver::DirectionAngleOf(eng::Vec2 v, float previous) {
    const float length = glm::length(v);
    // Written as a negation so that a NaN length also keeps the previous angle.
    if (!(length > 1e-5f)) return previous;
    const eng::Vec2 n = v / length;
    float a = std::atan2(n.y, n.x) * 180.0f / kHalfTurn;
    // Folds the left half onto the right. Left, about 180, becomes 0 and then -90, the same as
    // right; down-left, -135, becomes 315 and then 225, the same turn as down-right's -135.
    if (a > 90) a = 180 - a;
    if (a < -90) a = 180 - a;
    return a - 90;
}

float JoystickDriver::DirectionAngle() {
    const eng::Joystick* stick = JoystickScript.Get();
    if (stick) lastAngle_ = DirectionAngleOf(stick->LastDeflection(), lastAngle_);
    return lastAngle_;
}
