// Position, rotation and scale of a scene object, local to its parent. The
// game is 2D: rotation is about the z axis only (Euler z, degrees), positions
// keep a z for draw depth. World values are derived from the parent chain
// (translate, rotate, scale per level); angles read back in [0, 360).
#pragma once

#include "engine/scene/Math.h"

namespace eng {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& Owner() const { return owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    float LocalEulerZ() const { return localEulerZ_; }
    void SetLocalEulerZ(float degrees);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const;          // world
    void SetPosition(Vec3 p);       // world; keeps the parent
    float EulerZ() const;           // world rotation, degrees
    void SetEulerZ(float degrees);  // world rotation
    Vec3 LossyScale() const;        // world scale (product of the chain)

    Vec3 Up() const;      // world up (local +y rotated)
    Vec3 Right() const;   // world right (local +x rotated)
    void SetUp(Vec3 up);  // rotates so that Up() points along `up` (zero length: unchanged)

    void Translate(Vec3 delta);  // in world space
    void Rotate(float degrees);  // about own z
    // Rotates the position about a world point around the z axis and the
    // rotation by the same angle.
    void RotateAround(Vec3 point, float degrees);

    Vec3 TransformPoint(Vec3 local) const;         // local -> world
    Vec3 InverseTransformPoint(Vec3 world) const;  // world -> local

    // Parent links live on SceneObject; these are the transform's view of them.
    Transform* Parent() const;
    // Re-parent; keepWorld keeps the world position/rotation/scale, otherwise the
    // local values are kept. A null parent moves the object to its scene's root.
    void SetParent(Transform* parent, bool keepWorld = true);

private:
    SceneObject& owner_;
    Vec3 localPosition_{0, 0, 0};
    float localEulerZ_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace eng
