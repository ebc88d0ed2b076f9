/*
 * Resets the world rotation in the late frame.
 */
#include "battle/bosses/KeepAngle.h"

#include "engine/scene/Transform.h"

void KeepAngle::OnLateFrame() {
    eng::Transform& t = GetTransform();
    const float z = t.EulerZ();
    // The square covers both signs: a turn under 1e-5 either way is left alone.
    if (z * z >= 1e-10f) t.SetEulerZ(0);
}
