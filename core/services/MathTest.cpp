/*
 * Turns the object around its starting position while drifting it, both scaled by frame time
 * rather than per frame.
 */
#include "core/services/MathTest.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

void MathTest::OnCreate() { origin_ = GetTransform().Position(); }

void MathTest::OnFrame() {
    const float dt = eng::Time::Delta();
    GetTransform().Translate(eng::Vec3(0.1f, 0.1f, 0) * dt);
    GetTransform().RotateAround(origin_, 180.0f * dt);
}
