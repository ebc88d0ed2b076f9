/*
 * Stores only local values and derives world ones by walking up the parent chain on each call.
 * Nothing is cached, so a moved parent shows at once in its children, at a cost that grows with
 * depth. World setters convert into the parent's space and then store the local value. Points go
 * through full matrices, while EulerZ adds angles and LossyScale multiplies factors along the
 * chain.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace eng {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Angles read back in [0, 360), the way rotations are usually compared.
float Normalize(float degrees) {
    // NaN or infinity would otherwise spread to each child's world angle.
    if (!std::isfinite(degrees)) return 0;
    // fmod keeps the sign of its input: -450 becomes -90, and the next line makes it 270.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360.0f, which lies outside the range.
    if (d >= 360.0f) d = 0;
    return d;
}

Vec3 RotateZ(Vec3 v, float degrees) {
    const float r = degrees * kDegToRad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// glm multiplies on the right, so a point is scaled first, then rotated, then translated.
glm::mat4 LocalMatrix(Vec3 position, float eulerZ, Vec3 scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, eulerZ * kDegToRad, glm::vec3(0, 0, 1));
    return glm::scale(m, scale);
}

glm::mat4 WorldMatrix(const Transform& t) {
    glm::mat4 local = LocalMatrix(t.LocalPosition(), t.LocalEulerZ(), t.LocalScale());
    const Transform* parent = t.Parent();
    // The parent's matrix stands on the left because it applies after the local one.
    return parent ? WorldMatrix(*parent) * local : local;
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void Transform::SetLocalPosition(Vec3 p) { localPosition_ = p; }
void Transform::SetLocalEulerZ(float degrees) { localEulerZ_ = Normalize(degrees); }
void Transform::SetLocalScale(Vec3 s) { localScale_ = s; }

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 p) {
    const Transform* parent = Parent();
    if (!parent) {
        localPosition_ = p;
        return;
    }
    const Vec3 local = parent->InverseTransformPoint(p);
    // When the result is not finite the old local position stays.
    if (Finite(local)) localPosition_ = local;  // a zero-scaled parent has no inverse
}

float Transform::EulerZ() const {
    const Transform* parent = Parent();
    return parent ? Normalize(parent->EulerZ() + localEulerZ_) : localEulerZ_;
}

void Transform::SetEulerZ(float degrees) {
    const Transform* parent = Parent();
    // Under a parent at 30 degrees, a world angle of 10 gives -20, stored as 340.
    SetLocalEulerZ(parent ? degrees - parent->EulerZ() : degrees);
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

Vec3 Transform::Up() const { return RotateZ({0, 1, 0}, EulerZ()); }
Vec3 Transform::Right() const { return RotateZ({1, 0, 0}, EulerZ()); }

void Transform::SetUp(Vec3 up) {
    // Only x and y count. Without this test atan2(0, 0) would turn the object to 0.
    if (up.x * up.x + up.y * up.y <= 1e-12f) return;
    // Up at angle a is (-sin a, cos a), hence the swapped arguments: (1, 0) gives -90, read back
    // as 270.
    SetEulerZ(std::atan2(-up.x, up.y) / kDegToRad);
}

void Transform::Translate(Vec3 delta) { SetPosition(Position() + delta); }
void Transform::Rotate(float degrees) { SetLocalEulerZ(localEulerZ_ + degrees); }

void Transform::RotateAround(Vec3 point, float degrees) {
    // The offset is taken before anything moves. Turning the object afterwards leaves its own
    // origin in place, so the two setters don't disturb each other.
    const Vec3 offset = Position() - point;
    SetPosition(point + RotateZ(offset, degrees));
    SetEulerZ(EulerZ() + degrees);
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(WorldMatrix(*this) * glm::vec4(local, 1.0f)); }

// The matrices are affine, so w stays 1 and no division by it is needed.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(WorldMatrix(*this)) * glm::vec4(world, 1.0f));
}

Transform* Transform::Parent() const {
    SceneObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    owner_.SetParent(parent ? &parent->Owner() : nullptr, keepWorld);
}

}  // namespace eng
