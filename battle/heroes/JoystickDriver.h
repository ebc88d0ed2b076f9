// JoystickDriver: on the battle's main camera, turns each deflection report of
// the on-screen joystick into a step of the hero. A step is
// amount x Speed x frame time x hero speed x 0.25; inside boss 7's hexagon a
// step that would leave it is dropped whole, otherwise the step is held in
// the allowed rectangle and then in the optional x/y limits. The hero entity
// moves (HeroManager::ChangePos); the hero's scene object follows it.
//
// The joysticks are set by the scene after the camera exists, so the driver
// starts listening to them on its first frame. The engine's stick reports a
// deflection of length 0 to 1 every held frame, so the battle scene sets
// Speed to kSceneSpeed: a full deflection then moves the hero `spd` units a
// second.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

#include <functional>

namespace eng {
class Joystick;
class SceneObject;
}  // namespace eng

class JoystickDriver : public eng::Component {
public:
    using Action = std::function<void()>;

    eng::Ref<eng::Joystick> JoystickScript;
    eng::Ref<eng::Joystick> JoystickScript2;
    eng::Ref<eng::SceneObject> Mover;
    static constexpr float kSceneSpeed = 4;
    float Speed = 250;
    Action onMoveAction;
    Action onIdleAction;
    bool limitX = false;
    float xVal = 2.7f;
    bool limitY = false;
    float yVal = 2.7f;
    eng::Vec2 leftDown{-1e9f, -1e8f};
    eng::Vec2 rightUp{1e8f, 1e8f};

    void SetLimit(eng::Vec2 _leftDown, eng::Vec2 _rightUp);
    void CancleLimit();
    void RegisteEvent(Action _idle, Action _move);
    void SetMoverPos(eng::Vec3 _pos);
    // One deflection report (also (0, 0) on release).
    void JoystickExecuted(eng::Joystick* script, eng::Vec2 amount);

    // The z rotation aiming heroes turn their weapons by, from the joystick's
    // last non-zero deflection: right about -90, up about 0, down about 180,
    // left mirrored onto right. A direction too short to normalise keeps the
    // angle it had (-90 before any deflection).
    float DirectionAngle();
    // The same for one direction; `previous` stands when `v` is too short.
    static float DirectionAngleOf(eng::Vec2 v, float previous = -90.0f);

    // Boss 7's hexagon of side 3 around `centre`, corners up and down.
    static bool InsideHex(eng::Vec3 centre, eng::Vec2 point);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void Listen(eng::Joystick* stick, int& id);
    eng::Vec2 Clamp(eng::Vec2 n) const;

    int listenerId_ = -1;
    int listenerId2_ = -1;
    float lastAngle_ = -90.0f;
};
